/*
 * Connects the change signals of the language provider and of both digit-format providers to plain
 * callbacks; the shorter overload passes one function for both roles.
 */
#include "widgets/language_watch.h"

#include "core/providers/providers.h"

namespace tiko {

void followLanguageAndDigits(ProviderContainer& container, QObject* owner, const std::function<void()>& onLanguage,
                             const std::function<void()>& onDigits)
{
    // Connecting calls nothing by itself, so the caller sets its first texts.
    QObject::connect(&container.read(uiLangProvider()), &NotifierBase::changed, owner, onLanguage);
    for (AppLang lang : {AppLang::ar, AppLang::en})
        QObject::connect(&container.read(numFmtProvider(), lang), &NotifierBase::changed, owner, onDigits);
}

void followLanguageAndDigits(ProviderContainer& container, QObject* owner, const std::function<void()>& onChange)
{
    followLanguageAndDigits(container, owner, onChange, onChange);
}

} // namespace tiko
