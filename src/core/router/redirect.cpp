#include "core/router/redirect.h"

namespace tiko {

namespace {

// The grown-ups' screens: open whoever plays, or nobody. A parent who has
// just deleted the last child keeps the dashboard and the voice studio, and
// leaves them for onboarding.
bool isParentsRoute(const QString& location)
{
    return location == QLatin1String("/parents") || location == QLatin1String("/voice-studio");
}

} // namespace

std::optional<QString> redirectFor(const QString& location, const ProfilesState& state)
{
    if (!state.profiles.isEmpty()) {
        const bool hasActive = state.active().has_value();
        if (location == QLatin1String("/"))
            return hasActive ? QStringLiteral("/home") : QStringLiteral("/profiles");
        const bool openWithoutChild = location == QLatin1String("/profiles")
            || location == QLatin1String("/onboarding") || isParentsRoute(location);
        if (!hasActive && !openWithoutChild)
            return QStringLiteral("/profiles");
        return std::nullopt;
    }
    if (location != QLatin1String("/onboarding") && !isParentsRoute(location))
        return QStringLiteral("/onboarding");
    return std::nullopt;
}

} // namespace tiko
