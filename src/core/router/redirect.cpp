#include "core/router/redirect.h"

#include "core/router/paths.h"

namespace tiko {

// A parent who has just deleted the last child keeps the dashboard and the
// voice studio, and leaves them for onboarding.
std::optional<QString> redirectFor(const QString& location, const ProfilesState& state, QDate today)
{
    if (!state.profiles.isEmpty()) {
        const std::optional<Profile> active = state.active();
        const bool hasActive = active.has_value();
        if (location == paths::start())
            return hasActive ? paths::home() : paths::profiles();
        const bool openWithoutChild
            = location == paths::profiles() || location == paths::onboarding() || paths::isParents(location);
        if (!hasActive && !openWithoutChild)
            return paths::profiles();
        const bool resting = hasActive && today.isValid() && active->limit.isUp(today);
        if (resting && (paths::isMap(location) || location == paths::rewards()))
            return paths::home();
        return std::nullopt;
    }
    if (location != paths::onboarding() && !paths::isParents(location))
        return paths::onboarding();
    return std::nullopt;
}

} // namespace tiko
