#pragma once

#include "models/profile.h"

#include <QDate>
#include <QString>

#include <optional>

namespace tiko {

// Where a location must go instead, given the profiles, or nothing to stay:
// without profiles only onboarding, the parents' area and the voice studio
// are open; without an active child, those and the picker. An active child
// whose play time for `today` is up is sent home (the rest screen) from the
// maps and the rewards; a lesson on screen is played to its end, and the
// parents' area stays open. Without a day no limit applies.
std::optional<QString> redirectFor(const QString& location, const ProfilesState& state, QDate today = {});

} // namespace tiko
