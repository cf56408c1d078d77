/*
 * Combines the state of a widget and of its native window into one yes or no. A single event
 * filter sits on both; the events that can alter the answer lead to refresh(), which works it out
 * anew and calls back only when it differs from the last one. follow() moves the filter along when
 * the widget lands in another window.
 */
#include "widgets/visibility_watch.h"

#include "platform/window_cover.h"

#include <QDynamicPropertyChangeEvent>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace tiko {

VisibilityWatch::VisibilityWatch(QWidget* widget, std::function<void(bool)> onChange)
    : m_widget(widget), m_onChange(std::move(onChange))
{
    widget->installEventFilter(this);
    follow(widget->window()->windowHandle());
    // A widget already in view calls onChange from inside this constructor; a hidden one matches
    // the initial false and stays quiet.
    refresh();
}

void VisibilityWatch::follow(QWindow* window)
{
    if (window == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (window) {
        window->installEventFilter(this);
        WindowCover::watch(window);
    }
}

bool VisibilityWatch::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ParentChange:
        // The top-level window has its native window by the time its
        // children are shown, and may be another one after a move.
        if (watched == m_widget) {
            follow(m_widget->window()->windowHandle());
            refresh();
        }
        break;
    case QEvent::Expose:
        if (watched == m_window) {
            WindowCover::watch(m_window); // a window made anew is asked again
            refresh();
        }
        break;
    case QEvent::WindowStateChange:
        if (watched == m_window)
            refresh();
        break;
    case QEvent::DynamicPropertyChange:
        if (watched == m_window
            && static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == WindowCover::kProperty)
            refresh();
        break;
    default: break;
    }
    // The filter only listens, so each event still reaches its target.
    return false;
}

void VisibilityWatch::refresh()
{
    const bool seen = m_widget->isVisible() && m_window && m_window->isExposed()
        && !(m_window->windowStates() & Qt::WindowMinimized) && !WindowCover::isCovered(m_window);
    if (seen == m_seen)
        return;
    // Stored before the call, so that onChange already finds the new answer in isSeen().
    m_seen = seen;
    m_onChange(seen);
}

} // namespace tiko
