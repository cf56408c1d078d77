/*
 * Draws a circle of ink that grows from a press point, driven by two animations: one sets the
 * radius, the other lowers the opacity after the release. m_shown stays set from the press until
 * the fade ends, which lets paint() go on drawing after m_held is cleared.
 */
#include "widgets/ripple.h"

#include <QPainter>
#include <QWidget>

#include <cmath>

namespace tiko {

namespace {
constexpr double kInkOpacity = 0.18;

// The radius needed to cover the whole box: a 30 × 40 box pressed on one corner gives 50, its
// diagonal.
double farthestCorner(const QRectF& box, const QPointF& from)
{
    double best = 0;
    for (const QPointF& c : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
        best = std::max(best, std::hypot(c.x() - from.x(), c.y() - from.y()));
    return best;
}
} // namespace

Ripple::Ripple(FrameClock& clock, QWidget* widget)
    : m_spread(clock, kSpreadMs, QEasingCurve(QEasingCurve::OutCubic)),
      m_fade(clock, kFadeMs, QEasingCurve(QEasingCurve::Linear))
{
    m_spread.setOnFrame([widget] { widget->update(); });
    m_fade.setOnFrame([widget] { widget->update(); });
    m_fade.setOnFinished([this] { m_shown = false; });
}

void Ripple::press(const QPointF& at)
{
    m_centre = at;
    m_held = true;
    m_shown = true;
    // A fade left from an earlier release could otherwise run out during this press and clear
    // m_shown.
    m_fade.stop();
    m_spread.start();
}

void Ripple::release()
{
    // A release without a press must not start a fade.
    if (!m_held)
        return;
    m_held = false;
    m_fade.start();
}

void Ripple::flash(const QPointF& centre)
{
    press(centre);
    release();
}

void Ripple::paint(QPainter& p, const QPainterPath& shape, const QColor& ink) const
{
    if (!m_shown)
        return;
    const double fade = m_held ? 1.0 : 1.0 - m_fade.value();
    if (fade <= 0)
        return;
    // The lower bound of 15 % makes the ink visible from the first frame.
    const double radius = farthestCorner(shape.boundingRect(), m_centre) * std::max(0.15, m_spread.value());
    QColor color = ink;
    color.setAlphaF(float(kInkOpacity * fade * ink.alphaF()));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipPath(shape, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(m_centre, radius, radius);
    p.restore();
}

} // namespace tiko
