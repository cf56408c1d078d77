/*
 * Turns mouse and key events into calls of one stored action, with a ripple as feedback. Mouse
 * events go through the tap gesture against the subclass's shape, while keys lead straight to the
 * action.
 */
#include "widgets/tappable.h"

#include "widgets/accessibility.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace tiko {

Tappable::Tappable(FrameClock& clock, QWidget* parent) : QWidget(parent), m_clock(clock), m_ripple(clock, this)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setAccessibleRole(this, QAccessible::Grouping);
}

void Tappable::setOnTap(std::function<void()> onTap)
{
    m_onTap = std::move(onTap);
    setFocusPolicy(m_onTap ? Qt::StrongFocus : Qt::NoFocus);
    setAccessibleRole(this, m_onTap ? QAccessible::Button : QAccessible::Grouping);
    setCursor(m_onTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (!m_onTap) {
        // A press under way must not end as a tap once the action is gone, so the gesture and its
        // ripple are both let go.
        m_tap.cancel();
        m_ripple.release();
    }
    update();
}

void Tappable::mousePressEvent(QMouseEvent* event)
{
    if (m_tap.press(event, isTappable() && tapShape().contains(event->position())))
        m_ripple.press(event->position());
}

void Tappable::mouseReleaseEvent(QMouseEvent* event)
{
    // Read before release() clears the flag: a press dragged outside gives no tap but still has a
    // ripple to end.
    const bool wasPressed = m_tap.isPressed();
    const bool tapped = m_tap.release(event, tapShape().contains(event->position()));
    if (wasPressed)
        m_ripple.release();
    if (tapped)
        tap();
}

void Tappable::keyPressEvent(QKeyEvent* event)
{
    if (!isTappable() || !activatesByKey(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    m_ripple.flash(tapShape().boundingRect().center());
    event->accept();
    tap();
}

void Tappable::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void Tappable::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

// Calls a copy of the action, so the function object stays alive even if the action replaces
// m_onTap or destroys this widget.
void Tappable::tap()
{
    // The action may close the screen this surface is on; it runs last.
    if (auto action = m_onTap)
        action();
}

} // namespace tiko
