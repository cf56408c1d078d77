#pragma once

#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace tiko {

// The soft shadow under a raised rounded surface. The blurred picture is made
// once per shape size (for a large shape, once per corner radius) and kept,
// so repaints only copy it.
class SoftShadow {
public:
    SoftShadow(QColor color, double blur, QPointF offset);

    // Material-like shadows for an elevation (1 to 4 or so).
    static SoftShadow forElevation(double elevation, double opacity);

    // Room the shadow takes around the shape.
    QMarginsF margins() const;

    void paint(QPainter& p, const QRectF& shape, double radius);

    // The blurred picture of a shape, shape at (blur, blur) inside it: what
    // paint() draws, and the same blurred as a whole (render).
    QImage picture(const QSizeF& shape, double radius, qreal dpr) const;
    QImage render(const QSizeF& shape, double radius, qreal dpr) const;

private:
    int patchMargin(double radius) const;

    QColor m_color;
    double m_blur;
    QPointF m_offset;
    QImage m_cache;
    QSizeF m_cacheShape;
    double m_cacheRadius = -1;
};

} // namespace tiko
