#pragma once

#include "models/tiko_mood.h"
#include "widgets/tiko_outfit.h"

#include <QPointF>
#include <QSizeF>

class QPainter;

namespace tiko {

// Tiko drawn as vectors, in a given mood and outfit at phase `t` of her
// 2400 ms cycle. It stands in for the mascot picture when that cannot be
// loaded, and it is what the picture itself is rendered from, so the two
// look alike.
class TikoPainter {
public:
    // Width : height of the figure's box.
    static constexpr double kAspect = 653.0 / 916.0;

    TikoPainter(double t, TikoMood mood, TikoOutfit outfit);

    // Paints the figure in the box (0, 0, size); it may reach slightly
    // outside the box when she jumps.
    void paint(QPainter& p, const QSizeF& size) const;

    // Whether a painter made for the next frame draws anything different.
    bool shouldRepaint(const TikoPainter& previous) const;

    double t() const { return m_t; }
    TikoMood mood() const { return m_mood; }
    const TikoOutfit& outfit() const { return m_outfit; }

private:
    double m_t;
    TikoMood m_mood;
    TikoOutfit m_outfit;
};

// A bow of size `x` centred on its knot at `at`.
void paintBow(QPainter& p, const QPointF& at, double x, const QColor& color);
// A filled five-pointed star of outer radius `r`, its first point straight up.
void paintStar(QPainter& p, const QPointF& at, double r, const QColor& color);

} // namespace tiko
