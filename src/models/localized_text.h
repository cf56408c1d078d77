#pragma once

#include "models/app_lang.h"

#include <QHashFunctions>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace tiko {

// A text in both languages, with optional spoken forms. Every word the child
// sees or hears is one of these or comes from one.
struct LocalizedText {
    std::optional<QString> ar;
    std::optional<QString> en;
    std::optional<QString> say;   // Arabic to speak instead of `ar`
    std::optional<QString> sayEn; // English to speak instead of `en`
    // The Arabic said to a girl where it differs from `ar` (said to a boy);
    // English needs no second form. (Its initialiser lets the four-field
    // brace forms written before it stay as they are.)
    std::optional<QString> arGirl = std::nullopt;
    // Arabic to speak instead of `arGirl` (a girl's `say`).
    std::optional<QString> sayGirl = std::nullopt;

    static LocalizedText both(const QString& text) { return {text, text, {}, {}}; }
    static LocalizedText of(const QString& arText, const QString& enText)
    {
        return {arText, enText, {}, {}};
    }
    static LocalizedText of(const QString& arBoy, const QString& arGirlText, const QString& enText)
    {
        return {arBoy, enText, {}, {}, arGirlText};
    }

    // Authored forms: null or absent is empty, a string is both languages, an
    // object gives "ar" and "en" (and "arGirl", which needs an "ar" beside
    // it), any other value its JSON text form.
    static LocalizedText fromJson(const QJsonValue& value);
    static std::optional<LocalizedText> maybe(const QJsonValue& value);

    // In the given language, else the other one, else "". Only an absent field
    // falls back: an empty Arabic text stays empty.
    QString display(AppLang lang) const;
    // `en`, else `ar`, else "".
    QString toString() const;
    bool isEmpty() const { return !ar && !en && !say && !sayEn; }

    // The text as it is spoken: `say` / `sayEn` in place of `ar` / `en`.
    LocalizedText forSpeech() const;
    // The text as said to a girl: `arGirl` in place of `ar` and `sayGirl` in
    // place of `say` when there is a girl's form (`say` spoke the other form,
    // so it goes); else the text itself.
    LocalizedText forGirl() const;

    // Spoken and girl's forms take no part in equality.
    friend bool operator==(const LocalizedText& a, const LocalizedText& b)
    {
        return a.ar == b.ar && a.en == b.en;
    }
};

size_t qHash(const LocalizedText& text, size_t seed = 0) noexcept;

} // namespace tiko

template <>
struct std::hash<tiko::LocalizedText> {
    size_t operator()(const tiko::LocalizedText& t) const noexcept { return tiko::qHash(t); }
};
