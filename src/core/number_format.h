#pragma once

#include "models/app_lang.h"
#include "models/localized_text.h"

#include <QString>

namespace tiko {

// Formats what the child sees for one language: Arabic-Indic digits in
// Arabic when the parents chose them, sums of money in words.
struct NumFmt {
    AppLang lang = AppLang::ar;
    bool arabicDigits = true;

    // The text with 0-9 mapped to ٠-٩ (Arabic with Arabic digits only).
    QString digits(const QString& text) const;
    QString n(qint64 value) const { return digits(QString::number(value)); }
    // The other way: ٠-٩ mapped to 0-9, whatever the language.
    static QString westernDigits(const QString& text);
    // The text in this language by the display rule, digits mapped.
    QString text(const LocalizedText& text) const { return digits(text.display(lang)); }
    // An amount in piasters, in words: "2 pounds 50 pt", "٢ جنيه و ٥٠ قرش".
    QString money(qint64 piasters) const;

    friend bool operator==(const NumFmt&, const NumFmt&) = default;
};

} // namespace tiko
