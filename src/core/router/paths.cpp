/*
 * Builds the locations that screens navigate to and recognises some of them again. The fixed parts
 * are spelled here and once more in the route patterns, so a path that changes must change in
 * both. A child id is the one value that is percent-encoded on the way out and decoded on the way
 * back.
 */
#include "core/router/paths.h"

#include <QUrl>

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

namespace {
const QString kProgress = QStringLiteral("/progress/");
} // namespace

QString progress(const QString& childId)
{
    return kProgress + QString::fromLatin1(QUrl::toPercentEncoding(childId));
}

QString progressChildId(const QString& location)
{
    if (!location.startsWith(kProgress))
        return QString();
    // The slash check runs on the still encoded text: "/progress/a%2Fb" gives "a/b", while
    // "/progress/a/b" has a second segment and gives "".
    const QString segment = location.mid(kProgress.size());
    if (segment.isEmpty() || segment.contains(QLatin1Char('/')))
        return QString();
    return QUrl::fromPercentEncoding(segment.toUtf8());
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
    return location == parents() || location == voiceStudio() || !progressChildId(location).isEmpty();
}

} // namespace tiko::paths
