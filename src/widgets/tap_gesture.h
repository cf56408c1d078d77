#pragma once

class QKeyEvent;
class QMouseEvent;

namespace tiko {

// A tap by mouse or touch (touch arrives as mouse events): a left-button
// press inside the target, then a release inside it. Widgets feed their
// mouse events through it and act when `release` says so.
class TapGesture {
public:
    // Takes a left-button press inside the target; ignores any other.
    bool press(QMouseEvent* event, bool inside);
    // True when the release ends a press taken here and lies inside.
    bool release(QMouseEvent* event, bool inside);
    void cancel() { m_pressed = false; }
    bool isPressed() const { return m_pressed; }

private:
    bool m_pressed = false;
};

// Space, Enter or Select pressed (not repeated): what a tap is from the keyboard.
bool activatesByKey(const QKeyEvent* event);

} // namespace tiko
