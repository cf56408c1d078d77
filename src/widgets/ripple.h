#pragma once

#include "platform/animation/animation.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>

class QPainter;
class QWidget;

namespace tiko {

// The ink ripple of a tappable surface: a circle that spreads from the touch
// point while held, then fades. The owner forwards presses and releases and
// paints it clipped to its shape.
class Ripple {
public:
    static constexpr int kSpreadMs = 320;
    static constexpr int kFadeMs = 260;

    // `widget` is repainted on every frame of the ripple.
    Ripple(FrameClock& clock, QWidget* widget);

    void press(const QPointF& at);
    void release();
    // A tap from the keyboard: a full ripple from the centre.
    void flash(const QPointF& centre);

    bool isActive() const { return m_held || m_fade.isRunning(); }

    void paint(QPainter& p, const QPainterPath& shape, const QColor& ink) const;

private:
    Animation m_spread;
    Animation m_fade;
    QPointF m_centre;
    bool m_held = false;
    bool m_shown = false;
};

} // namespace tiko
