#pragma once

#include "core/app_api.h"
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QStackedWidget;
class QWidget;

namespace tiko {

// A path matched against a route: the location and its parameters.
struct RouteMatch {
    QString pattern;  // "/lesson/:subject/:lessonId"
    QString location; // "/lesson/math/g1-count"
    QHash<QString, QString> params;
};

// One path of the application and the screen it shows.
struct Route {
    QString pattern;
    std::function<QWidget*(const RouteMatch&)> build;
};

// Shows the screen for the current path. Screens are kept in a stack: go
// replaces the whole stack, push adds on top, pop returns to the one below.
// The redirect is evaluated on every navigation and on every refresh.
class TIKO_APP_API Router final : public QObject {
    Q_OBJECT
public:
    using Redirect = std::function<std::optional<QString>(const QString& location)>;

    Router(QList<Route> routes, Redirect redirect, QObject* parent = nullptr);
    ~Router() override;

    static std::optional<RouteMatch> match(const QString& pattern, const QString& location);

    // The widget that shows the stack; created on first use, owned by
    // whoever it is placed in.
    QStackedWidget* view();

    QString location() const;
    QStringList stack() const;
    QWidget* currentScreen() const;

    void go(const QString& location);
    void push(const QString& location);
    void pop();
    // Re-runs the redirect for the current location (the profiles changed).
    void refresh();

signals:
    void locationChanged(const QString& location);

private:
    struct Entry {
        QString location;
        QPointer<QWidget> screen;
    };
    // Follows redirects to the location that stays; nothing on a loop.
    std::optional<QString> resolve(const QString& location) const;
    QWidget* buildScreen(const QString& location);
    void showTop();

    QList<Route> m_routes;
    Redirect m_redirect;
    QList<Entry> m_stack;
    QPointer<QStackedWidget> m_view;
};

} // namespace tiko
