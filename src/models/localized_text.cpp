#include "models/localized_text.h"

#include "models/errors.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace tiko {

namespace {

std::optional<QString> languageField(const QJsonObject& object, const QString& key)
{
    const QJsonValue v = object.value(key);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isString())
        throw TypeError(QStringLiteral("Text field \"%1\" must be a string or null").arg(key));
    return v.toString();
}

// What a non-text JSON value reads as when an author puts it where a text goes.
QString scalarText(const QJsonValue& value)
{
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.isDouble()) {
        const double d = value.toDouble();
        // Whole numbers read as integers, so 7 and "7" give equal texts. The
        // size is checked first: a huge number does not fit the integer.
        if (qAbs(d) < 1e15 && d == static_cast<double>(static_cast<qint64>(d)))
            return QString::number(static_cast<qint64>(d));
        // As written: the shortest text that reads back as the same number
        // (0.3, not 0.29999999999999999).
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    return {};
}

} // namespace

LocalizedText LocalizedText::fromJson(const QJsonValue& value)
{
    if (value.isUndefined() || value.isNull())
        return {};
    if (value.isString())
        return both(value.toString());
    if (value.isObject()) {
        const QJsonObject o = value.toObject();
        LocalizedText text{languageField(o, QStringLiteral("ar")), languageField(o, QStringLiteral("en")), {}, {}, {}};
        text.arGirl = languageField(o, QStringLiteral("arGirl"));
        // A girl's form replaces the Arabic one: alone it would leave a boy
        // with the English text.
        if (text.arGirl && !text.ar)
            throw FormatError(QStringLiteral("Text field \"arGirl\" needs an \"ar\" beside it"));
        return text;
    }
    return both(scalarText(value));
}

std::optional<LocalizedText> LocalizedText::maybe(const QJsonValue& value)
{
    if (value.isNull() || value.isUndefined())
        return std::nullopt;
    return fromJson(value);
}

QString LocalizedText::display(AppLang lang) const
{
    const auto& first = lang == AppLang::ar ? ar : en;
    const auto& second = lang == AppLang::ar ? en : ar;
    if (first)
        return *first;
    if (second)
        return *second;
    return {};
}

QString LocalizedText::toString() const
{
    return display(AppLang::en);
}

LocalizedText LocalizedText::forSpeech() const
{
    if (!say && !sayEn && !sayGirl)
        return *this;
    return {say ? say : ar, sayEn ? sayEn : en, {}, {}, sayGirl ? sayGirl : arGirl};
}

LocalizedText LocalizedText::forGirl() const
{
    if (!arGirl)
        return *this;
    return {arGirl, en, sayGirl, sayEn, {}};
}

size_t qHash(const LocalizedText& text, size_t seed) noexcept
{
    // An absent field hashes apart from the empty text, matching equality.
    const auto part = [](const std::optional<QString>& s, size_t seed) {
        return s ? ::qHash(*s, seed) : ::qHash(0x5a17, seed);
    };
    return part(text.en, part(text.ar, seed));
}

} // namespace tiko
