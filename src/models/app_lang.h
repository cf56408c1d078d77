#pragma once

#include <QString>

namespace tiko {

// The two interface languages, in this order. The name is the language code,
// used as locale, in stored settings and as the key of number formatting.
enum class AppLang { ar, en };

QString name(AppLang lang);
// "en" is English; anything else, an absent value included, is Arabic.
AppLang appLangFromCode(const QString& code);
inline bool isRightToLeft(AppLang lang) { return lang == AppLang::ar; }

} // namespace tiko
