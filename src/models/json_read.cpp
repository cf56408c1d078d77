/*
 * Reads typed values from JSON with errors that name the key, and recovers the written key order
 * that QJsonObject loses. The "require" readers look keys up through present(), the "optional"
 * ones test with absent(), and both report a mismatch through wrongType(). Key order takes a
 * separate pass over the raw bytes: KeyOrderWalker moves one position forward through the text,
 * recursing from value() into object() and array(), and files each object's keys under a path
 * built with pointerStep(). That pass reports no errors, so the text should go through
 * parseDocument first.
 */
#include "models/json_read.h"

#include "models/errors.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>

#include <cmath>
#include <limits>

namespace tiko::json {

QString typeName(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return QStringLiteral("bool");
    case QJsonValue::Double: return QStringLiteral("number");
    case QJsonValue::String: return QStringLiteral("string");
    case QJsonValue::Array: return QStringLiteral("array");
    case QJsonValue::Object: return QStringLiteral("object");
    case QJsonValue::Undefined: break;
    }
    // Undefined is what looking up a missing key gives; it is named apart from a written null.
    return QStringLiteral("nothing");
}

namespace {

// Being noreturn, it lets the readers convert the value right after their check. A text under
// "count" gives: "count" must be a number, not string.
[[noreturn]] void wrongType(const QString& key, const QString& expected, const QJsonValue& got)
{
    // One arg() call fills all the places at once, so a key that itself contains "%2" is not
    // filled in again.
    throw TypeError(QStringLiteral("\"%1\" must be a %2, not %3").arg(key, expected, typeName(got)));
}

// A key holding null counts as present here, so the required readers report it as a wrong type,
// not as missing.
QJsonValue present(const QJsonObject& object, const QString& key, const QString& expected)
{
    const auto it = object.constFind(key);
    if (it == object.constEnd())
        throw TypeError(QStringLiteral("Missing \"%1\" (a %2)").arg(key, expected));
    return it.value();
}

bool absent(const QJsonValue& value) { return value.isUndefined() || value.isNull(); }

} // namespace

QString requireString(const QJsonObject& object, const QString& key)
{
    const QJsonValue v = present(object, key, QStringLiteral("string"));
    // toString() gives an empty text for any other type, so without this check a wrong value would
    // pass as an empty one. The other readers check first for the same reason.
    if (!v.isString())
        wrongType(key, QStringLiteral("string"), v);
    return v.toString();
}

double requireNumber(const QJsonObject& object, const QString& key)
{
    const QJsonValue v = present(object, key, QStringLiteral("number"));
    if (!v.isDouble())
        wrongType(key, QStringLiteral("number"), v);
    return v.toDouble();
}

QJsonArray requireArray(const QJsonObject& object, const QString& key)
{
    const QJsonValue v = present(object, key, QStringLiteral("array"));
    if (!v.isArray())
        wrongType(key, QStringLiteral("array"), v);
    return v.toArray();
}

std::optional<QString> optionalString(const QJsonObject& object, const QString& key)
{
    const QJsonValue v = object.value(key);
    if (absent(v))
        return std::nullopt;
    if (!v.isString())
        wrongType(key, QStringLiteral("string"), v);
    return v.toString();
}

std::optional<double> optionalNumber(const QJsonObject& object, const QString& key)
{
    const QJsonValue v = object.value(key);
    if (absent(v))
        return std::nullopt;
    if (!v.isDouble())
        wrongType(key, QStringLiteral("number"), v);
    return v.toDouble();
}

std::optional<bool> optionalBool(const QJsonObject& object, const QString& key)
{
    const QJsonValue v = object.value(key);
    if (absent(v))
        return std::nullopt;
    if (!v.isBool())
        wrongType(key, QStringLiteral("boolean"), v);
    return v.toBool();
}

std::optional<QJsonArray> optionalArray(const QJsonObject& object, const QString& key)
{
    const QJsonValue v = object.value(key);
    if (absent(v))
        return std::nullopt;
    if (!v.isArray())
        wrongType(key, QStringLiteral("array"), v);
    return v.toArray();
}

std::optional<QJsonObject> optionalObject(const QJsonObject& object, const QString& key)
{
    const QJsonValue v = object.value(key);
    if (absent(v))
        return std::nullopt;
    if (!v.isObject())
        wrongType(key, QStringLiteral("object"), v);
    return v.toObject();
}

// The index in the message counts from 0. A null element fails as well.
QJsonObject requireObjectElement(const QJsonValue& value, const QString& what, int index)
{
    if (!value.isObject())
        throw TypeError(QStringLiteral("Element %1 of \"%2\" must be an object, not %3")
                            .arg(index)
                            .arg(what, typeName(value)));
    return value.toObject();
}

int truncateToInt(double value)
{
    // NaN fails both range comparisons below, and casting it to int is undefined.
    if (std::isnan(value))
        return 0;
    const double t = std::trunc(value);
    // The limits are compared as doubles before the cast, because casting a number that does not
    // fit is undefined. 3e9 gives 2147483647, and -4.9 passes both checks and gives -4.
    if (t >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (t <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(t);
}

QJsonValue parseDocument(const QByteArray& text)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        throw FormatError(QStringLiteral("Invalid JSON at offset %1: %2")
                              .arg(error.offset)
                              .arg(error.errorString()));
    if (doc.isObject())
        return doc.object();
    if (doc.isArray())
        return doc.array();
    return QJsonValue();
}

QString pointerStep(const QString& parent, const QString& key)
{
    QString step = key;
    // "~" must be replaced first, or the "~" of a fresh "~1" would be escaped again. Under "/x",
    // the key "a/b~c" gives "/x/a~1b~0c".
    step.replace(QLatin1Char('~'), QLatin1String("~0")).replace(QLatin1Char('/'), QLatin1String("~1"));
    return parent + QLatin1Char('/') + step;
}

namespace {

// Walks text the JSON parser has accepted; every read is bounds-checked, so
// text it has not seen ends the walk early instead of reading past the end.
class KeyOrderWalker {
public:
    explicit KeyOrderWalker(const QByteArray& text) : m_text(text) {}

    // The result of value() is dropped: if the walk ends early, the orders gathered so far are
    // still returned. The map is moved out, so a walker serves one walk.
    QHash<QString, QStringList> walk()
    {
        value(QString(), 0);
        return std::move(m_orders);
    }

private:
    static constexpr int kMaxDepth = 1100; // beyond the parser's own limit

    // The end of the text reads as '\0', which value() treats as failure.
    char peek() const { return m_pos < m_text.size() ? m_text.at(m_pos) : '\0'; }
    void skipSpace()
    {
        while (m_pos < m_text.size() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++m_pos;
    }

    // Consumes one value and leaves m_pos just after it. False travels up through every level and
    // ends the walk.
    bool value(const QString& at, int depth)
    {
        skipSpace();
        // Nesting is recursion here, so this bound keeps deep text from exhausting the stack.
        if (depth > kMaxDepth)
            return false;
        switch (peek()) {
        case '{': return object(at, depth);
        case '[': return array(at, depth);
        case '"': return string().has_value();
        case '\0': return false;
        default:
            // Numbers, true, false and null are skipped up to the next delimiter without being
            // checked, since they hold no keys.
            while (m_pos < m_text.size() && !QByteArrayView(",]} \t\n\r").contains(peek()))
                ++m_pos;
            return true;
        }
    }

    bool object(const QString& at, int depth)
    {
        ++m_pos; // '{'
        // Kept aside until the members are walked: they add to the map.
        QStringList keys;
        // The set answers whether a key was seen; the list keeps the order.
        QSet<QString> seen;
        const bool whole = items('}', [&] {
            skipSpace();
            const std::optional<QString> key = string();
            if (!key)
                return false;
            if (!seen.contains(*key)) {
                seen.insert(*key);
                keys.append(*key);
            }
            skipSpace();
            if (peek() != ':')
                return false;
            ++m_pos;
            return value(pointerStep(at, *key), depth + 1);
        });
        // An empty object gets an entry too, with an empty list. When a key is written twice with
        // an object each time, both share one path and the later order replaces the earlier.
        m_orders.insert(at, keys);
        return whole;
    }

    bool array(const QString& at, int depth)
    {
        ++m_pos; // '['
        int index = 0;
        // Elements are numbered from 0 whatever their type, so in [5,{}] the object's path ends in
        // "/1".
        return items(']', [&] { return value(at + QLatin1Char('/') + QString::number(index++), depth + 1); });
    }

    // The comma-separated items of an object or array, up to `close`.
    template <class Item>
    bool items(char close, Item item)
    {
        skipSpace();
        // The empty case is settled first, because the loop below starts by reading an item.
        if (peek() == close) {
            ++m_pos;
            return true;
        }
        for (;;) {
            if (!item())
                return false;
            skipSpace();
            if (peek() == ',') {
                ++m_pos;
                continue;
            }
            if (peek() != close)
                return false;
            ++m_pos;
            return true;
        }
    }

    std::optional<QString> string()
    {
        if (peek() != '"')
            return std::nullopt;
        ++m_pos;
        QString out;
        qsizetype run = m_pos;
        // Plain bytes are decoded in whole runs, so a multi-byte character is not split. For a\nb
        // it adds "a", the escape adds a line feed, and a new run starts at "b".
        const auto flush = [&] { out += QString::fromUtf8(m_text.constData() + run, m_pos - run); };
        while (m_pos < m_text.size()) {
            const char c = m_text.at(m_pos);
            if (c == '"') {
                flush();
                ++m_pos;
                return out;
            }
            if (c != '\\') {
                ++m_pos;
                continue;
            }
            flush();
            if (m_pos + 1 >= m_text.size())
                return std::nullopt;
            const char e = m_text.at(m_pos + 1);
            // Stepping over both characters keeps an escaped quote from being taken for the
            // closing one.
            m_pos += 2;
            switch (e) {
            case 'b': out += QLatin1Char('\b'); break;
            case 'f': out += QLatin1Char('\f'); break;
            case 'n': out += QLatin1Char('\n'); break;
            case 'r': out += QLatin1Char('\r'); break;
            case 't': out += QLatin1Char('\t'); break;
            case 'u': {
                bool ok = false;
                const ushort unit = m_text.mid(m_pos, 4).toUShort(&ok, 16);
                // mid() returns fewer than four digits near the end, and those may still convert,
                // so the length is checked as well.
                if (!ok || m_pos + 4 > m_text.size())
                    return std::nullopt;
                out += QChar(unit); // the halves of a pair arrive one by one
                m_pos += 4;
                break;
            }
            default: out += QLatin1Char(e); break; // \" \\ \/
            }
            run = m_pos;
        }
        return std::nullopt;
    }

    // A reference, not a copy: the text must outlive the walker.
    const QByteArray& m_text;
    qsizetype m_pos = 0;
    QHash<QString, QStringList> m_orders;
};

} // namespace

// {"b":1,"a":[{"z":0}]} gives "" with b, a and "/a/0" with z; the array itself has no entry.
QHash<QString, QStringList> keyOrder(const QByteArray& text)
{
    return KeyOrderWalker(text).walk();
}

} // namespace tiko::json
