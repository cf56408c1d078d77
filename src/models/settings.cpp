/*
 * Reads the settings record from JSON, writes it back under the same keys, and makes changed
 * copies. Absent values are filled in on reading, so toJson() writes six keys whatever the input
 * held. Calm mode is the exception: it stays unset through reading, writing and copying until a
 * value is given.
 */
#include "models/settings.h"

#include "models/json_read.h"

namespace tiko {

AppSettings AppSettings::fromJson(const QJsonObject& json)
{
    AppSettings s;
    const QJsonValue lang = json.value(QStringLiteral("lang"));
    // A missing or non-string "lang" is passed on as an empty code, leaving the choice of language
    // to appLangFromCode.
    s.lang = appLangFromCode(lang.isString() ? lang.toString() : QString());
    // The fallbacks here and below repeat the member initialisers in the header; change both
    // together.
    s.arabicDigits = json::optionalBool(json, QStringLiteral("arabicDigits")).value_or(true);
    s.narration = json::optionalBool(json, QStringLiteral("narration")).value_or(true);
    s.sounds = json::optionalBool(json, QStringLiteral("sounds")).value_or(true);
    s.speechRate = json::optionalNumber(json, QStringLiteral("speechRate")).value_or(0.42);
    s.fullScreen = json::optionalBool(json, QStringLiteral("fullScreen")).value_or(true);
    // No fallback here, so that "not chosen" stays distinct from false.
    s.calmMode = json::optionalBool(json, QStringLiteral("calmMode"));
    return s;
}

json::Ordered AppSettings::toJson() const
{
    json::Ordered out = json::Ordered::object({{"lang", name(lang)},
                                               {"arabicDigits", arabicDigits},
                                               {"narration", narration},
                                               {"sounds", sounds},
                                               {"speechRate", speechRate},
                                               {"fullScreen", fullScreen}});
    // Written only once chosen: an absent key keeps following the system.
    if (calmMode)
        out.append(QStringLiteral("calmMode"), *calmMode);
    return out;
}

// An empty argument means "keep the current value". It follows that calmMode, once set, cannot be
// made unset again through this call.
AppSettings AppSettings::copyWith(std::optional<AppLang> newLang, std::optional<bool> newArabicDigits,
                                  std::optional<bool> newNarration, std::optional<bool> newSounds,
                                  std::optional<double> newSpeechRate, std::optional<bool> newFullScreen,
                                  std::optional<bool> newCalmMode) const
{
    AppSettings s = *this;
    if (newLang)
        s.lang = *newLang;
    if (newArabicDigits)
        s.arabicDigits = *newArabicDigits;
    if (newNarration)
        s.narration = *newNarration;
    if (newSounds)
        s.sounds = *newSounds;
    if (newSpeechRate)
        s.speechRate = *newSpeechRate;
    if (newFullScreen)
        s.fullScreen = *newFullScreen;
    if (newCalmMode)
        s.calmMode = *newCalmMode;
    return s;
}

} // namespace tiko
