#include "models/json_read.h"

#include "models/errors.h"

#include <QJsonDocument>
#include <QJsonParseError>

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
    return QStringLiteral("nothing");
}

namespace {

[[noreturn]] void wrongType(const QString& key, const QString& expected, const QJsonValue& got)
{
    throw TypeError(QStringLiteral("\"%1\" must be a %2, not %3").arg(key, expected, typeName(got)));
}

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
    if (std::isnan(value))
        return 0;
    const double t = std::trunc(value);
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

} // namespace tiko::json
