/*
 * Builds the table that ties each path to a function making its screen, and puts that table in the
 * container. Each function returns a new widget without a parent, so its caller has to take
 * ownership. The functions hold the container by reference, so it must outlive the list and its
 * copies. Values in a path reach the screens through the match.
 */
#include "routes.h"

#include "core/providers/provider_container.h"
#include "core/providers/providers.h"
#include "core/router/paths.h"
#include "features/home/home_screen.h"
#include "features/lesson/lesson_screen.h"
#include "features/onboarding/onboarding_screen.h"
#include "features/onboarding/profiles_screen.h"
#include "features/parents/parents_screen.h"
#include "features/progress/progress_screen.h"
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
    return new QWidget;
}

} // namespace

QList<Route> appRoutes(ProviderContainer& container)
{
    return {
        {paths::start(), emptyPage},
        {paths::profiles(),
         [&container](const RouteMatch&) -> QWidget* { return new ProfilesScreen(container); }},
        {paths::onboarding(),
         [&container](const RouteMatch&) -> QWidget* { return new OnboardingScreen(container); }},
        {paths::home(), [&container](const RouteMatch&) -> QWidget* { return new HomeScreen(container); }},
        {paths::rewards(),
         [&container](const RouteMatch&) -> QWidget* { return new RewardsScreen(container); }},
        {paths::parents(),
         [&container](const RouteMatch&) -> QWidget* { return new ParentsScreen(container); }},
        {paths::voiceStudio(),
         [&container](const RouteMatch&) -> QWidget* { return new VoiceStudioScreen(container); }},
        {QStringLiteral("/progress/:childId"),
         [&container](const RouteMatch& m) -> QWidget* {
             // The name looked up must be spelled as after the colon in the pattern, or the screen
             // gets no child.
             return new ProgressScreen(container, m.params.value(QStringLiteral("childId")));
         }},
        {QStringLiteral("/subject/:subject"),
         [&container](const RouteMatch& m) -> QWidget* {
             // The path carries the subject as text: for "/subject/x" the screen gets what
             // subjectFromName makes of "x".
             return new WorldMapScreen(container, subjectFromName(m.params.value(QStringLiteral("subject"))));
         }},
        {QStringLiteral("/lesson/:subject/:lessonId"),
         [&container](const RouteMatch& m) -> QWidget* {
             return new LessonScreen(container, subjectFromName(m.params.value(QStringLiteral("subject"))),
                                     m.params.value(QStringLiteral("lessonId")));
         }},
    };
}

void installAppRoutes(ProviderContainer& container)
{
    // The lambda captures nothing: it builds the list from the container it is handed, and the
    // screens are bound to that one.
    container.overrideWith(routesProvider(),
                           [](ProviderContainer& c) { return std::make_shared<QList<Route>>(appRoutes(c)); });
}

} // namespace tiko
