#pragma once

#include "models/profile.h"

#include <QString>

#include <optional>

namespace tiko {

// Where a location must go instead, given the profiles, or nothing to stay:
// without profiles only onboarding, the parents' area and the voice studio
// are open; without an active child, those and the picker.
std::optional<QString> redirectFor(const QString& location, const ProfilesState& state);

} // namespace tiko
