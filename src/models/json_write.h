#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <initializer_list>
#include <utility>
#include <variant>

namespace tiko::json {

// A JSON value that keeps the order of its object keys as written, for
// records whose stored form has a fixed key order (Qt's JSON sorts keys).
class Ordered {
public:
    using Member = std::pair<QString, Ordered>;

    Ordered() = default; // null
    Ordered(bool value) : m_value(value) {}
    Ordered(int value) : m_value(qint64(value)) {}
    Ordered(qint64 value) : m_value(value) {}
    Ordered(double value) : m_value(value) {}
    Ordered(const QString& value) : m_value(value) {}
    Ordered(const char* value) : m_value(QString::fromUtf8(value)) {}

    static Ordered object(QList<Member> members);
    static Ordered array(QList<Ordered> items);

    void append(QString key, Ordered value); // to an object
    void append(Ordered item);                // to an array

    // Compact UTF-8 JSON text. Reals always carry a fraction ("1.0").
    QByteArray toJson() const;

private:
    struct Object {
        QList<Member> members;
    };
    struct Array {
        QList<Ordered> items;
    };
    void write(QByteArray& out) const;

    std::variant<std::monostate, bool, qint64, double, QString, Object, Array> m_value;
};

// A JSON string literal, quotes included.
QByteArray quoted(const QString& text);

} // namespace tiko::json
