/*
 * Turns a location into a screen on a stack whose last entry is the one shown. A navigation first
 * follows the redirect to a location that stays, then builds the screen of the first matching
 * route, and only then changes the stack, so one that fails leaves the current screen in place.
 * The stack works without a view; when the view is first asked for, it picks up the top screen.
 */
#include "core/router/router.h"

#include <QDebug>
#include <QStackedWidget>
#include <QUrl>

namespace tiko {

namespace {
// Two locations that redirect to each other would otherwise keep resolve running forever.
constexpr int kMaxRedirects = 10;

// The path without query or fragment.
QString pathOf(const QString& location)
{
    QString path = location.section(QLatin1Char('?'), 0, 0).section(QLatin1Char('#'), 0, 0);
    return path.isEmpty() ? QStringLiteral("/") : path;
}
} // namespace

// Navigates at once, so the redirect and the route builders must be usable already. The first
// locationChanged is emitted before a caller can connect to it.
Router::Router(QList<Route> routes, Redirect redirect, QObject* parent)
    : QObject(parent), m_routes(std::move(routes)), m_redirect(std::move(redirect))
{
    go(QStringLiteral("/"));
}

Router::~Router()
{
    // A screen that was never placed in the view may have no parent to delete it. One already
    // destroyed with its view reads as null here, and deleting null does nothing.
    for (const Entry& e : std::as_const(m_stack))
        delete e.screen.data();
}

std::optional<RouteMatch> Router::match(const QString& pattern, const QString& location)
{
    // Empty parts are dropped, so "/home/" matches "/home". For "/lesson/:subject/:lessonId", the
    // location "/lesson/math/g1-count" also has three parts and gives subject "math" and lessonId
    // "g1-count". Decoding comes after the split, so an encoded slash stays inside its parameter.
    const QStringList want = pattern.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QStringList have = pathOf(location).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (want.size() != have.size())
        return std::nullopt;
    RouteMatch m{pattern, pathOf(location), {}};
    for (int i = 0; i < want.size(); ++i) {
        if (want[i].startsWith(QLatin1Char(':')))
            m.params.insert(want[i].mid(1), QUrl::fromPercentEncoding(have[i].toUtf8()));
        else if (want[i] != have[i])
            return std::nullopt;
    }
    return m;
}

QStackedWidget* Router::view()
{
    if (!m_view) {
        m_view = new QStackedWidget;
        m_view->setObjectName(QStringLiteral("RouterView"));
        showTop();
    }
    return m_view;
}

QString Router::location() const
{
    return m_stack.isEmpty() ? QString() : m_stack.last().location;
}

QStringList Router::stack() const
{
    QStringList out;
    for (const Entry& e : m_stack)
        out.append(e.location);
    return out;
}

QWidget* Router::currentScreen() const
{
    return m_stack.isEmpty() ? nullptr : m_stack.last().screen.data();
}

std::optional<QString> Router::resolve(const QString& location) const
{
    QString at = pathOf(location);
    for (int i = 0; i < kMaxRedirects; ++i) {
        const std::optional<QString> next = m_redirect ? m_redirect(at) : std::nullopt;
        // A redirect to the location itself counts as staying, not as a loop.
        if (!next || pathOf(*next) == at)
            return at;
        at = pathOf(*next);
    }
    qWarning().noquote() << "Navigation failed: redirect loop at " + location;
    return std::nullopt;
}

QWidget* Router::buildScreen(const QString& location)
{
    for (const Route& route : std::as_const(m_routes)) {
        if (const std::optional<RouteMatch> m = match(route.pattern, location)) {
            QWidget* screen = route.build(*m);
            screen->setObjectName(QStringLiteral("screen:") + route.pattern);
            return screen;
        }
    }
    qWarning().noquote() << "Navigation failed: no screen for " + location;
    return nullptr;
}

void Router::go(const QString& location)
{
    const std::optional<QString> target = resolve(location);
    if (!target)
        return;
    QWidget* screen = buildScreen(*target);
    // Only the very first navigation goes on without a screen, so that the stack has a location
    // which refresh can later move away from.
    if (!screen && !m_stack.isEmpty())
        return;
    // Deletion waits for the event loop, because the navigation may have been started by a handler
    // of the very screen being replaced.
    for (const Entry& e : std::as_const(m_stack))
        if (e.screen)
            e.screen->deleteLater();
    m_stack = {Entry{*target, screen}};
    showTop();
}

void Router::push(const QString& location)
{
    const std::optional<QString> target = resolve(location);
    if (!target)
        return;
    QWidget* screen = buildScreen(*target);
    if (!screen)
        return;
    m_stack.append(Entry{*target, screen});
    showTop();
}

void Router::pop()
{
    if (m_stack.size() <= 1)
        return;
    const Entry top = m_stack.takeLast();
    if (top.screen)
        top.screen->deleteLater();
    // The screen below may no longer be allowed (the last child was deleted
    // on the screen just left): every navigation passes the redirect.
    const std::optional<QString> target = resolve(location());
    if (target && *target != location()) {
        go(*target);
        return;
    }
    showTop();
}

void Router::refresh()
{
    if (m_stack.isEmpty())
        return;
    const std::optional<QString> target = resolve(location());
    if (target && *target != location())
        go(*target);
}

void Router::showTop()
{
    if (m_view && !m_stack.isEmpty()) {
        if (QWidget* screen = m_stack.last().screen) {
            // A screen joins the view when it is first shown, and the view then becomes its
            // parent. After a pop the screen below is usually there already and must not be added
            // twice.
            if (m_view->indexOf(screen) < 0)
                m_view->addWidget(screen);
            m_view->setCurrentWidget(screen);
        }
    }
    emit locationChanged(location());
}

} // namespace tiko
