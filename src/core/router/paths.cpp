#include "core/router/paths.h"

namespace tiko::paths {

QString start()
{
    return QStringLiteral("/");
}

QString profiles()
{
    return QStringLiteral("/profiles");
}

QString onboarding()
{
    return QStringLiteral("/onboarding");
}

QString home()
{
    return QStringLiteral("/home");
}

QString rewards()
{
    return QStringLiteral("/rewards");
}

QString parents()
{
    return QStringLiteral("/parents");
}

QString voiceStudio()
{
    return QStringLiteral("/voice-studio");
}

QString subject(Subject subject)
{
    return QStringLiteral("/subject/") + name(subject);
}

QString lesson(Subject subject, const QString& lessonId)
{
    return QStringLiteral("/lesson/") + name(subject) + QLatin1Char('/') + lessonId;
}

bool isMap(const QString& location)
{
    return location.startsWith(QStringLiteral("/subject/"));
}

bool isParents(const QString& location)
{
    return location == parents() || location == voiceStudio();
}

} // namespace tiko::paths
