#include "widgets/tappable.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace tiko {

Tappable::Tappable(FrameClock& clock, QWidget* parent) : QWidget(parent), m_clock(clock), m_ripple(clock, this)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void Tappable::setOnTap(std::function<void()> onTap)
{
    m_onTap = std::move(onTap);
    setFocusPolicy(m_onTap ? Qt::StrongFocus : Qt::NoFocus);
    setCursor(m_onTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (!m_onTap) {
        m_pressed = false;
        m_ripple.release();
    }
    update();
}

void Tappable::mousePressEvent(QMouseEvent* event)
{
    if (!isTappable() || event->button() != Qt::LeftButton || !tapShape().contains(event->position())) {
        event->ignore();
        return;
    }
    m_pressed = true;
    m_ripple.press(event->position());
    event->accept();
}

void Tappable::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressed) {
        event->ignore();
        return;
    }
    m_pressed = false;
    m_ripple.release();
    event->accept();
    if (tapShape().contains(event->position()))
        tap();
}

void Tappable::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool activates
        = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select;
    if (!isTappable() || !activates || event->isAutoRepeat()) {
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

void Tappable::tap()
{
    // The action may close the screen this surface is on; it runs last.
    if (auto action = m_onTap)
        action();
}

} // namespace tiko
