#pragma once

#include "models/app_lang.h"

#include <QString>

namespace tiko {

// A noun in the forms that follow a number. Arabic has four: one ("خرزة
// واحدة"), two (the dual alone, "خرزتين"), 3 to 10 (the plural, "٧ خرزات")
// and 11 up (the singular again, "١٢ خرزة"); English two.
struct CountedNoun {
    QString one;      // خرزة
    QString two;      // خرزتين
    QString many;     // خرزات: after 3 to 10
    bool feminine;    // "واحدة" or "واحد" after a single one
    QString enOne;    // bead
    QString enMany;   // beads
};

// The noun as it follows n in Arabic, without the number: the plural after
// 0 and 3 to 10 (and after 103 to 110 ...), the singular after the others
// ("١٠٠ خرزة", "١٠٣ خرزات").
QString arabicAfter(const CountedNoun& noun, qint64 n);

// n with its noun in `lang`, the digits Western (NumFmt::digits maps them
// for display): "خرزة واحدة", "خرزتين", "7 خرزات", "12 خرزة", "102 خرزة";
// "1 bead", "2 beads".
QString counted(const CountedNoun& noun, qint64 n, AppLang lang);

} // namespace tiko
