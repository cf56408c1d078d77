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

    // In Arabic, the text with every digit in the chosen style: 0-9 become
    // ٠-٩ with Arabic digits, ٠-٩ become 0-9 with Western ones, so digits
    // written into Arabic sentences follow the setting too. A digit inside a
    // Latin word ("H2O") stays as written. Other languages: unchanged.
    QString digits(const QString& text) const;
    QString n(qint64 value) const { return digits(QString::number(value)); }
    // The other way: ٠-٩ mapped to 0-9, whatever the language.
    static QString westernDigits(const QString& text);
    // The text in this language by the display rule, digits mapped.
    QString text(const LocalizedText& text) const { return digits(text.display(lang)); }
    // An amount in piasters, in words, counted as the language counts:
    // "2 pounds 50 piasters", "1 pound", "جنيهين و ٥٠ قرش", "٥ قروش".
    QString money(qint64 piasters) const;

    friend bool operator==(const NumFmt&, const NumFmt&) = default;
};

} // namespace tiko
