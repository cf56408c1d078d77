#pragma once

#include "models/app_lang.h"

#include <QLocale>
#include <QString>

#include <memory>

class QWidget;

namespace tiko {

// The localisation of the current language. It holds no texts: each screen
// keeps its own English and Arabic texts and asks which kind is in scope.
class AppLocalizations {
public:
    virtual ~AppLocalizations() = default;
    virtual AppLang lang() const = 0;
    bool isEnglish() const { return lang() == AppLang::en; }
    // Picks the screen text for this language.
    const QString& pick(const QString& arabic, const QString& english) const
    {
        return isEnglish() ? english : arabic;
    }

    // The localisation in scope for a widget shown by the application.
    static const AppLocalizations& of(const QWidget* widget);
};

// A widget that holds the localisation for everything shown inside it (the
// application's root). AppLocalizations::of finds the nearest one.
class LocalizationsScope {
public:
    virtual ~LocalizationsScope() = default;
    virtual const AppLocalizations& localizations() const = 0;
};

class AppLocalizationsAr final : public AppLocalizations {
public:
    AppLang lang() const override { return AppLang::ar; }
};

class AppLocalizationsEn final : public AppLocalizations {
public:
    AppLang lang() const override { return AppLang::en; }
};

// "ar" and "en" only; any other language fails with an ArgumentError.
std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QString& languageCode);

// Which locales the application serves and how they are loaded.
class AppLocalizationsDelegate {
public:
    static QString canonicalLanguage(const QString& code);
    bool isSupported(const QLocale& locale) const;
    bool isSupported(const QString& languageCode) const;
    std::unique_ptr<AppLocalizations> load(const QString& languageCode) const
    {
        return lookupAppLocalizations(languageCode);
    }
    bool shouldReload() const { return false; }
};

} // namespace tiko
