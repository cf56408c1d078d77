/*
 * Turns mouse events into taps with one flag: press sets it, and release or cancel clears it, so a
 * release counts only after an accepted press.
 */
#include "widgets/tap_gesture.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace tiko {

bool TapGesture::press(QMouseEvent* event, bool inside)
{
    if (event->button() != Qt::LeftButton || !inside) {
        event->ignore();
        return false;
    }
    m_pressed = true;
    event->accept();
    return true;
}

bool TapGesture::release(QMouseEvent* event, bool inside)
{
    if (!m_pressed) {
        event->ignore();
        return false;
    }
    // Cleared even when the release lies outside, so one press gives at most one tap.
    m_pressed = false;
    event->accept();
    return inside;
}

bool activatesByKey(const QKeyEvent* event)
{
    const int key = event->key();
    const bool activates
        = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select;
    return activates && !event->isAutoRepeat();
}

} // namespace tiko
