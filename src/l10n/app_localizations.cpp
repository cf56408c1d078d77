/*
 * Reduces a language code to its current base form, decides whether it is Arabic or English, and
 * finds the localisation that applies to a widget. Support checks and the lookup share
 * canonicalLanguage, so they agree on which codes are accepted.
 */
#include "l10n/app_localizations.h"

#include "models/errors.h"

#include <QWidget>

namespace tiko {

QString AppLocalizationsDelegate::canonicalLanguage(const QString& code)
{
    // Deprecated ISO 639 codes and their current replacements.
    static const QHash<QString, QString> replaced{
        {QStringLiteral("iw"), QStringLiteral("he")}, {QStringLiteral("in"), QStringLiteral("id")},
        {QStringLiteral("ji"), QStringLiteral("yi")}, {QStringLiteral("jw"), QStringLiteral("jv")},
        {QStringLiteral("mo"), QStringLiteral("ro")}, {QStringLiteral("sh"), QStringLiteral("sr")},
        {QStringLiteral("tl"), QStringLiteral("fil")},
    };
    // Region and script are cut at the first underscore or hyphen: "iw_IL" becomes "iw" and then
    // "he", while "en-US" becomes "en", which is not in the table and is returned as it is.
    const QString lower = code.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
    return replaced.value(lower, lower);
}

bool AppLocalizationsDelegate::isSupported(const QString& languageCode) const
{
    const QString lang = canonicalLanguage(languageCode);
    return lang == QLatin1String("ar") || lang == QLatin1String("en");
}

bool AppLocalizationsDelegate::isSupported(const QLocale& locale) const
{
    return isSupported(locale.name());
}

std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QString& languageCode)
{
    const QString lang = AppLocalizationsDelegate::canonicalLanguage(languageCode);
    if (lang == QLatin1String("ar"))
        return std::make_unique<AppLocalizationsAr>();
    if (lang == QLatin1String("en"))
        return std::make_unique<AppLocalizationsEn>();
    throw ArgumentError(QStringLiteral("AppLocalizations.delegate failed to load unsupported locale \"%1\". "
                                       "The application speaks only Arabic (\"ar\") and English (\"en\").")
                            .arg(languageCode));
}

const AppLocalizations& AppLocalizations::of(const QWidget* widget)
{
    // The search starts at the widget itself, so a scope finds its own localisation. A null widget
    // skips the loop and gets the default below.
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (const auto* scope = dynamic_cast<const LocalizationsScope*>(w))
            return scope->localizations();
    // Widgets built outside the root (tests, detached dialogs) follow the
    // application's current default language.
    static const AppLocalizationsAr ar;
    // Static, because callers receive a reference that must outlive this call.
    static const AppLocalizationsEn en;
    if (QLocale().language() == QLocale::English)
        return en;
    // Any default language other than English, French for instance, ends up as Arabic.
    return ar;
}

} // namespace tiko
