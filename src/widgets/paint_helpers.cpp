/*
 * Stateless painting helpers: the application font, colour arithmetic, arc paths, and a way to
 * draw a large area strip by strip.
 */
#include "widgets/paint_helpers.h"

#include "core/theme.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace tiko {

QFont cairoFont(double pixelSize, int weight)
{
    return appFont(pixelSize, weight);
}

QColor withOpacity(const QColor& color, double opacity)
{
    QColor c = color;
    c.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return c;
}

// Blends every channel linearly, alpha included: black with a 0.25 share of white gives 0.25 in
// red, green and blue.
QColor mixed(const QColor& color, const QColor& other, double share)
{
    const double k = std::clamp(share, 0.0, 1.0);
    return QColor::fromRgbF(
        float(color.redF() * (1 - k) + other.redF() * k), float(color.greenF() * (1 - k) + other.greenF() * k),
        float(color.blueF() * (1 - k) + other.blueF() * k), float(color.alphaF() * (1 - k) + other.alphaF() * k));
}

QPainterPath arcPath(const QRectF& box, double fromDeg, double toDeg)
{
    // Qt counts angles counter-clockwise on screen, hence the sign change.
    QPainterPath path;
    // Without this move, arcTo would first draw a line from the path's origin to the arc's start.
    path.arcMoveTo(box, -fromDeg);
    path.arcTo(box, -fromDeg, -(toDeg - fromDeg));
    return path;
}

void paintInBands(QPainter& p, const QRect& area, const std::function<void()>& paint)
{
    constexpr int kBandDeviceRows = 64;
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    // At a pixel ratio of 2 a band is 32 logical rows; the lower bound of 1 keeps the loop
    // advancing.
    const int rows = std::max(1, int(kBandDeviceRows / dpr));
    const bool clipped = p.hasClipping();
    const QRegion clip = p.clipRegion();
    for (int y = area.top(); y <= area.bottom(); y += rows) {
        const QRect band(area.left(), y, area.width(), std::min(rows, area.bottom() + 1 - y));
        // Each band is cut from the caller's own clip, so banding never paints outside it.
        if (clipped)
            p.setClipRegion(clip.intersected(band));
        else
            p.setClipRect(band);
        paint();
    }
    if (clipped)
        p.setClipRegion(clip);
    else
        p.setClipping(false);
}

} // namespace tiko
