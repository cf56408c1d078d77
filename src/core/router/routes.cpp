#include "core/router/routes.h"

#include "core/providers/provider_container.h"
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
    Q_UNUSED(container);
    return {
        {QStringLiteral("/"), emptyPage},
        {QStringLiteral("/profiles"), emptyPage},
        {QStringLiteral("/onboarding"), emptyPage},
        {QStringLiteral("/home"), emptyPage},
        {QStringLiteral("/rewards"), emptyPage},
        {QStringLiteral("/parents"), emptyPage},
        {QStringLiteral("/voice-studio"), emptyPage},
        {QStringLiteral("/subject/:subject"), emptyPage},
        {QStringLiteral("/lesson/:subject/:lessonId"), emptyPage},
    };
}

} // namespace tiko
