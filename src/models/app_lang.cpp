/*
 * Converts between the interface language and its stored code, with Arabic as the fallback.
 */
#include "models/app_lang.h"

namespace tiko {

QString name(AppLang lang)
{
    return lang == AppLang::en ? QStringLiteral("en") : QStringLiteral("ar");
}

AppLang appLangFromCode(const QString& code)
{
    return code == QLatin1String("en") ? AppLang::en : AppLang::ar;
}

} // namespace tiko
