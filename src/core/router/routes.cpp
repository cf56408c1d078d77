/*
 * Pairs each path pattern with a function that builds its screen. The router tries the entries in
 * order and hands the builder the parameters it took from the location. Each call makes a new
 * widget without a parent, which the router then shows and deletes. The builders hold the
 * container by reference, so it must outlive the list and every router that copied it.
 */
#include "core/router/routes.h"

#include "core/providers/provider_container.h"
#include "features/home/home_screen.h"
#include "features/lesson/lesson_screen.h"
#include "features/onboarding/onboarding_screen.h"
#include "features/onboarding/profiles_screen.h"
#include "features/parents/parents_screen.h"
#include "features/rewards/rewards_screen.h"
#include "features/voice/voice_studio_screen.h"
#include "features/world_map/world_map_screen.h"
#include "models/subject.h"

#include <QWidget>

namespace tiko {

namespace {

// Paths whose screens are still to come show an empty page.
QWidget* emptyPage(const RouteMatch&)
{
    // The router treats a null screen as a failed navigation, so the placeholder has to be a real
    // widget.
    return new QWidget;
}

} // namespace

QList<Route> appRoutes(ProviderContainer& container)
{
    return {
        {QStringLiteral("/"), emptyPage},
        {QStringLiteral("/profiles"),
         [&container](const RouteMatch&) -> QWidget* { return new ProfilesScreen(container); }},
        {QStringLiteral("/onboarding"),
         [&container](const RouteMatch&) -> QWidget* { return new OnboardingScreen(container); }},
        {QStringLiteral("/home"), [&container](const RouteMatch&) -> QWidget* { return new HomeScreen(container); }},
        {QStringLiteral("/rewards"),
         [&container](const RouteMatch&) -> QWidget* { return new RewardsScreen(container); }},
        {QStringLiteral("/parents"),
         [&container](const RouteMatch&) -> QWidget* { return new ParentsScreen(container); }},
        {QStringLiteral("/voice-studio"),
         [&container](const RouteMatch&) -> QWidget* { return new VoiceStudioScreen(container); }},
        {QStringLiteral("/subject/:subject"),
         [&container](const RouteMatch& m) -> QWidget* {
             // "/subject/math" arrives here with the parameter "math", which paths::subject wrote
             // with name(). The two conversions must stay the inverse of each other.
             return new WorldMapScreen(container, subjectFromName(m.params.value(QStringLiteral("subject"))));
         }},
        {QStringLiteral("/lesson/:subject/:lessonId"),
         [&container](const RouteMatch& m) -> QWidget* {
             // Both parameters are present whenever this runs, because the pattern matches only
             // locations of exactly three parts.
             return new LessonScreen(container, subjectFromName(m.params.value(QStringLiteral("subject"))),
                                     m.params.value(QStringLiteral("lessonId")));
         }},
    };
}

} // namespace tiko
