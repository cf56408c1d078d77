#pragma once

#include "models/app_lang.h"
#include "models/json_write.h"

#include <QJsonObject>

#include <optional>

namespace tiko {

// The one settings record of the installation.
struct AppSettings {
    AppLang lang = AppLang::ar;
    bool arabicDigits = true;
    bool narration = true;
    bool sounds = true;
    double speechRate = 0.42;
    bool fullScreen = true;
    // Calm mode: nothing bounces, shakes, glides or drifts. Unset until a
    // parent chooses; until then the system's own animation setting holds.
    std::optional<bool> calmMode;

    static AppSettings fromJson(const QJsonObject& json);
    json::Ordered toJson() const;

    AppSettings copyWith(std::optional<AppLang> lang = {}, std::optional<bool> arabicDigits = {},
                         std::optional<bool> narration = {}, std::optional<bool> sounds = {},
                         std::optional<double> speechRate = {}, std::optional<bool> fullScreen = {},
                         std::optional<bool> calmMode = {}) const;

    friend bool operator==(const AppSettings&, const AppSettings&) = default;
};

} // namespace tiko
