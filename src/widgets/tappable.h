#pragma once

#include "widgets/ripple.h"
#include "widgets/tap_gesture.h"

#include <QPainterPath>
#include <QWidget>

#include <functional>

namespace tiko {

// The base of the tappable surfaces: a tap is a press and release inside the
// shape (touch arrives as mouse events), or Space / Enter with keyboard focus.
// Without an action the surface shows but takes no focus and does not react.
class Tappable : public QWidget {
    Q_OBJECT
public:
    Tappable(FrameClock& clock, QWidget* parent = nullptr);

    void setOnTap(std::function<void()> onTap);
    bool isTappable() const { return bool(m_onTap); }

protected:
    // Where taps count and the ripple shows, in widget coordinates.
    virtual QPainterPath tapShape() const = 0;

    FrameClock& frameClock() const { return m_clock; }
    bool isHovered() const { return m_hovered; }
    bool isPressed() const { return m_tap.isPressed(); }
    void paintRipple(QPainter& p, const QColor& ink) const { m_ripple.paint(p, tapShape(), ink); }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void tap();

    FrameClock& m_clock;
    Ripple m_ripple;
    std::function<void()> m_onTap;
    bool m_hovered = false;
    TapGesture m_tap;
};

} // namespace tiko
