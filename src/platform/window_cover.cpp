#include "platform/window_cover.h"

#include <QGuiApplication>
#include <QVariant>
#include <QWindow>

#ifdef TIKO_HAVE_XCB
#include <QAbstractNativeEventFilter>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace tiko {

namespace {

#ifdef TIKO_HAVE_XCB

constexpr const char* kWatchedId = "tikoCoverWatchedId";

// Turns the X server's visibility notifications into the windows' states.
// Qt itself ignores these events, so they are only read here, never eaten.
class CoverFilter final : public QObject, public QAbstractNativeEventFilter {
public:
    static constexpr const char* kName = "tikoWindowCoverFilter";

    explicit CoverFilter(QObject* parent) : QObject(parent) { setObjectName(QLatin1String(kName)); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_VISIBILITY_NOTIFY)
            return false;
        const auto* notify = reinterpret_cast<const xcb_visibility_notify_event_t*>(event);
        for (QWindow* window : QGuiApplication::topLevelWindows())
            if (window->handle() && xcb_window_t(window->winId()) == notify->window)
                WindowCover::setCovered(window, notify->state == XCB_VISIBILITY_FULLY_OBSCURED);
        return false;
    }
};

xcb_connection_t* x11Connection()
{
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

void installFilter()
{
    if (qGuiApp->findChild<QObject*>(QLatin1String(CoverFilter::kName), Qt::FindDirectChildrenOnly))
        return;
    // Owned by the application, so it goes (and uninstalls itself) with it.
    qGuiApp->installNativeEventFilter(new CoverFilter(qGuiApp));
}

// Adds the visibility notifications to the events Qt already asked for on
// this window; the server keeps one event mask per window and client.
bool askForVisibility(xcb_connection_t* connection, xcb_window_t id)
{
    xcb_get_window_attributes_reply_t* reply
        = xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr);
    if (!reply)
        return false;
    const uint32_t mask = reply->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
    const bool had = reply->your_event_mask & XCB_EVENT_MASK_VISIBILITY_CHANGE;
    std::free(reply);
    if (!had) {
        xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
    }
    return true;
}

#endif

} // namespace

void WindowCover::watch(QWindow* window)
{
#ifdef TIKO_HAVE_XCB
    if (!window || !window->handle())
        return;
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    // A window made anew gets a new id, and needs asking again.
    const auto id = qulonglong(window->winId());
    if (window->property(kWatchedId).toULongLong() == id)
        return;
    installFilter();
    if (askForVisibility(connection, xcb_window_t(id)))
        window->setProperty(kWatchedId, id);
#else
    Q_UNUSED(window);
#endif
}

bool WindowCover::isCovered(const QWindow* window)
{
    return window && window->property(kProperty).toBool();
}

void WindowCover::setCovered(QWindow* window, bool covered)
{
    if (!window || isCovered(window) == covered)
        return;
    window->setProperty(kProperty, covered);
}

} // namespace tiko
