#include "core/router/redirect.h"

namespace tiko {

std::optional<QString> redirectFor(const QString& location, const ProfilesState& state)
{
    if (!state.profiles.isEmpty()) {
        const bool hasActive = state.active().has_value();
        if (location == QLatin1String("/"))
            return hasActive ? QStringLiteral("/home") : QStringLiteral("/profiles");
        static const QStringList openWithoutChild{QStringLiteral("/profiles"), QStringLiteral("/onboarding"),
                                                  QStringLiteral("/parents"), QStringLiteral("/voice-studio")};
        if (!hasActive && !openWithoutChild.contains(location))
            return QStringLiteral("/profiles");
        return std::nullopt;
    }
    if (location != QLatin1String("/onboarding") && location != QLatin1String("/parents"))
        return QStringLiteral("/onboarding");
    return std::nullopt;
}

} // namespace tiko
