#pragma once

#include "platform/animation/animation.h"

#include <QColor>
#include <QPointF>

namespace tiko {

inline double lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}
inline QPointF lerp(const QPointF& a, const QPointF& b, double t)
{
    return a + (b - a) * t;
}
inline QColor lerp(const QColor& a, const QColor& b, double t)
{
    const QColor x = a.toRgb();
    const QColor y = b.toRgb();
    return QColor::fromRgbF(float(lerp(x.redF(), y.redF(), t)), float(lerp(x.greenF(), y.greenF(), t)),
                            float(lerp(x.blueF(), y.blueF(), t)), float(lerp(x.alphaF(), y.alphaF(), t)));
}

// A value that glides to each new target over a fixed time: colours,
// elevations, a thumb's place. The glide starts from wherever the value is,
// so a change in mid-glide turns smoothly.
template <class T> class AnimatedValue {
public:
    AnimatedValue(FrameClock& clock, int durationMs, T initial,
                  QEasingCurve curve = QEasingCurve(QEasingCurve::InOutQuad))
        : m_animation(clock, durationMs, std::move(curve)), m_from(initial), m_to(initial)
    {
    }

    void setOnFrame(std::function<void()> onFrame) { m_animation.setOnFrame(std::move(onFrame)); }

    const T& target() const { return m_to; }
    T value() const { return lerp(m_from, m_to, m_animation.value()); }
    bool isRunning() const { return m_animation.isRunning(); }

    void setTarget(const T& target)
    {
        if (target == m_to)
            return;
        m_from = value();
        m_to = target;
        m_animation.start();
    }

    // Goes there without a glide.
    void jumpTo(const T& target)
    {
        m_animation.finish();
        m_from = target;
        m_to = target;
    }

private:
    Animation m_animation;
    T m_from;
    T m_to;
};

} // namespace tiko
