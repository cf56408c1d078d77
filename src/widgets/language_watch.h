#pragma once

#include "core/providers/provider_container.h"

#include <QObject>

#include <functional>

namespace tiko {

// A screen's texts follow the interface language and the digits of both
// languages (a number can be shown in either). Calls `onLanguage` on each
// change of the language and `onDigits` on each change of either
// language's digits, for as long as `owner` lives.
void followLanguageAndDigits(ProviderContainer& container, QObject* owner, const std::function<void()>& onLanguage,
                             const std::function<void()>& onDigits);
// One call for both kinds of change.
void followLanguageAndDigits(ProviderContainer& container, QObject* owner, const std::function<void()>& onChange);

} // namespace tiko
