#include "core/router/routes.h"

#include "core/providers/provider_container.h"
#include "features/lesson/lesson_screen.h"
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
        {QStringLiteral("/"), emptyPage},
        {QStringLiteral("/profiles"), emptyPage},
        {QStringLiteral("/onboarding"), emptyPage},
        {QStringLiteral("/home"), emptyPage},
        {QStringLiteral("/rewards"), emptyPage},
        {QStringLiteral("/parents"), emptyPage},
        {QStringLiteral("/voice-studio"), emptyPage},
        {QStringLiteral("/subject/:subject"), emptyPage},
        {QStringLiteral("/lesson/:subject/:lessonId"),
         [&container](const RouteMatch& m) -> QWidget* {
             return new LessonScreen(container, subjectFromName(m.params.value(QStringLiteral("subject"))),
                                     m.params.value(QStringLiteral("lessonId")));
         }},
    };
}

} // namespace tiko
