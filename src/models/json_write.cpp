/*
 * Builds JSON values that keep their keys in the order added, and writes them as compact UTF-8.
 * Objects and arrays hold further values in lists, so a record is a tree. toJson() starts one
 * buffer, and write() picks the form for the held type and calls itself for nested values, adding
 * to that same buffer. Keys and texts both go through quoted().
 */
#include "models/json_write.h"

#include <QLocale>

#include <cmath>

namespace tiko::json {

Ordered Ordered::object(QList<Member> members)
{
    Ordered o;
    o.m_value = Object{std::move(members)};
    return o;
}

Ordered Ordered::array(QList<Ordered> items)
{
    Ordered a;
    a.m_value = Array{std::move(items)};
    return a;
}

void Ordered::append(QString key, Ordered value)
{
    // A value of another kind is replaced, its content lost, so a default null can be filled
    // directly. Keys are not compared: one added twice is written twice.
    if (!std::holds_alternative<Object>(m_value))
        m_value = Object{};
    std::get<Object>(m_value).members.append({std::move(key), std::move(value)});
}

void Ordered::append(Ordered item)
{
    if (!std::holds_alternative<Array>(m_value))
        m_value = Array{};
    std::get<Array>(m_value).items.append(std::move(item));
}

// Characters outside ASCII stay as raw UTF-8 bytes; only quotes, backslashes and control
// characters are escaped.
QByteArray quoted(const QString& text)
{
    QByteArray out;
    out.reserve(text.size() + 2);
    out.append('"');
    const QByteArray utf8 = text.toUtf8();
    for (const char c : utf8) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the control test
        // below, breaking up UTF-8 characters.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
        case '\b': out.append("\\b"); break;
        case '\f': out.append("\\f"); break;
        default:
            if (u < 0x20)
                out.append(QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0')).toLatin1());
            else
                out.append(c);
        }
    }
    out.append('"');
    return out;
}

QByteArray Ordered::toJson() const
{
    QByteArray out;
    write(out);
    return out;
}

void Ordered::write(QByteArray& out) const
{
    // One overload per type the variant can hold; a new alternative needs its own.
    struct Writer {
        QByteArray& out;
        void operator()(std::monostate) const { out.append("null"); }
        void operator()(bool b) const { out.append(b ? "true" : "false"); }
        void operator()(qint64 i) const { out.append(QByteArray::number(i)); }
        void operator()(double d) const
        {
            if (!std::isfinite(d)) {
                out.append("null"); // JSON has no infinities
                return;
            }
            QByteArray text = QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
            // The shortest form of 1.0 is "1", which would read as an integer, so it becomes
            // "1.0". A text with an exponent, such as "1e+30", is left alone.
            if (!text.contains('.') && !text.contains('e'))
                text.append(".0");
            out.append(text);
        }
        void operator()(const QString& s) const { out.append(quoted(s)); }
        void operator()(const Object& o) const
        {
            out.append('{');
            for (qsizetype i = 0; i < o.members.size(); ++i) {
                if (i)
                    out.append(',');
                out.append(quoted(o.members[i].first));
                out.append(':');
                o.members[i].second.write(out);
            }
            out.append('}');
        }
        void operator()(const Array& a) const
        {
            out.append('[');
            for (qsizetype i = 0; i < a.items.size(); ++i) {
                if (i)
                    out.append(',');
                a.items[i].write(out);
            }
            out.append(']');
        }
    };
    std::visit(Writer{out}, m_value);
}

} // namespace tiko::json
