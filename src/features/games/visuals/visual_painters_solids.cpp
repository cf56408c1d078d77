#include "features/games/visuals/visual_painters.h"

#include "features/games/visuals/visual_painting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace tiko {

namespace {

using namespace painting;

// Lengths as fractions of the box height H.
constexpr double kOutline = 0.012;
constexpr double kHiddenOpacity = 0.45;
constexpr double kShadowOpacity = 0.16;
constexpr double kShadowHeight = 0.07;
// The oblique view: the back of a solid drawn up and to the right of its front.
constexpr double kDepthX = 0.42; // of the depth
constexpr double kDepthY = 0.36;
// Top faces catch the light, right-hand faces lie in shade.
constexpr int kLit = 135;
constexpr int kShaded = 130;
// Round solids: the ellipse of a circle seen from above, as a share of its width.
constexpr double kEllipseFlat = 0.32;
const QColor& kOrange = palette::measures::orange;

QPen outlinePen(double h)
{
    return QPen(kNavy, kOutline * h, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPen hiddenPen(double h)
{
    QPen pen(withAlpha(kNavy, kHiddenOpacity), kOutline * h * 0.8, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin);
    return pen;
}

QPainterPath polygon(std::initializer_list<QPointF> corners)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF& corner : corners) {
        if (first)
            path.moveTo(corner);
        else
            path.lineTo(corner);
        first = false;
    }
    path.closeSubpath();
    return path;
}

void face(QPainter& p, const QPainterPath& path, const QColor& fill, double h)
{
    p.fillPath(path, fill);
    p.strokePath(path, outlinePen(h));
}

// The soft shadow a solid casts on the floor under it.
void shadow(QPainter& p, QPointF centre, double width, double h)
{
    QRadialGradient g(centre, width / 2);
    g.setColorAt(0, withAlpha(kNavy, kShadowOpacity));
    g.setColorAt(1, withAlpha(kNavy, 0));
    p.save();
    p.translate(centre);
    p.scale(1, kShadowHeight * h / (width / 2));
    p.translate(-centre);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, width / 2, width / 2);
    p.restore();
}

// A box w wide, t tall and d deep whose front face has its bottom-left
// corner at `base`: the front, the lit top and the shaded side, and the three
// hidden edges meeting at the back bottom-left corner.
void box(QPainter& p, QPointF base, double w, double t, double d, const QColor& colour, double h)
{
    const QPointF back(kDepthX * d, -kDepthY * d);
    const QPointF fl = base;
    const QPointF fr = base + QPointF(w, 0);
    const QPointF tl = base - QPointF(0, t);
    const QPointF tr = fr - QPointF(0, t);
    const QPointF hidden = fl + back;
    face(p, polygon({fl, fr, tr, tl}), colour, h);
    face(p, polygon({tl, tr, tr + back, tl + back}), colour.lighter(kLit), h);
    face(p, polygon({fr, fr + back, tr + back, tr}), colour.darker(kShaded), h);
    // Seen through the solid, as schoolbooks draw them.
    p.setPen(hiddenPen(h));
    p.drawLine(hidden, fl);
    p.drawLine(hidden, fr + back);
    p.drawLine(hidden, tl + back);
}

// A box centred on `c`, with its shadow.
void centredBox(QPainter& p, QPointF c, double w, double t, double d, const QColor& colour, double h)
{
    const QPointF base(c.x() - (w + kDepthX * d) / 2, c.y() + (t + kDepthY * d) / 2);
    shadow(p, QPointF(c.x(), base.y()), 1.15 * w, h);
    box(p, base, w, t, d, colour, h);
}

// A horizontal gradient over a round side: dark at the edges, lit left of
// the middle.
QLinearGradient roundSide(double left, double right, const QColor& colour)
{
    QLinearGradient g(QPointF(left, 0), QPointF(right, 0));
    g.setColorAt(0, colour.darker(kShaded));
    g.setColorAt(0.35, colour.lighter(kLit));
    g.setColorAt(1, colour.darker(kShaded + 20));
    return g;
}

// The half of an ellipse at the back, dashed.
void hiddenBack(QPainter& p, const QRectF& ellipse, double h)
{
    p.setPen(hiddenPen(h));
    p.setBrush(Qt::NoBrush);
    p.drawArc(ellipse, 0, 180 * 16);
}

void frontArc(QPainterPath& path, const QRectF& ellipse)
{
    path.arcTo(ellipse, 180, 180);
}

void paintSphere(QPainter& p, QPointF c, double r, double h)
{
    shadow(p, QPointF(c.x(), c.y() + r), 1.6 * r, h);
    QRadialGradient g(c + QPointF(-0.35 * r, -0.4 * r), 1.45 * r);
    g.setColorAt(0, kPink.lighter(150));
    g.setColorAt(0.45, kPink);
    g.setColorAt(1, kPink.darker(150));
    p.setPen(outlinePen(h));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    // The equator: its back half hidden.
    const QRectF equator(c.x() - r, c.y() - kEllipseFlat * r, 2 * r, 2 * kEllipseFlat * r);
    hiddenBack(p, equator, h);
    p.setPen(QPen(withAlpha(kNavy, 0.55), kOutline * h * 0.8));
    p.drawArc(equator, 180 * 16, 180 * 16);
}

void paintCylinder(QPainter& p, QPointF c, double w, double t, double h)
{
    const double e = kEllipseFlat * w;
    const QRectF top(c.x() - w / 2, c.y() - t / 2 - e / 2, w, e);
    const QRectF bottom = top.translated(0, t);
    shadow(p, QPointF(c.x(), bottom.bottom()), 1.25 * w, h);
    QPainterPath side;
    side.moveTo(top.left(), top.center().y());
    side.lineTo(bottom.left(), bottom.center().y());
    frontArc(side, bottom);
    side.lineTo(top.right(), top.center().y());
    side.arcTo(top, 0, -180);
    side.closeSubpath();
    p.fillPath(side, roundSide(top.left(), top.right(), kGreen));
    p.strokePath(side, outlinePen(h));
    p.setPen(outlinePen(h));
    p.setBrush(kGreen.lighter(kLit));
    p.drawEllipse(top);
    hiddenBack(p, bottom, h);
}

void paintCone(QPainter& p, QPointF c, double w, double t, double h)
{
    const double e = kEllipseFlat * w;
    const QRectF base(c.x() - w / 2, c.y() + t / 2 - e / 2, w, e);
    const QPointF apex(c.x(), c.y() - t / 2);
    shadow(p, QPointF(c.x(), base.bottom()), 1.25 * w, h);
    QPainterPath side;
    side.moveTo(apex);
    side.lineTo(base.left(), base.center().y());
    frontArc(side, base);
    side.closeSubpath();
    p.fillPath(side, roundSide(base.left(), base.right(), kOrange));
    p.strokePath(side, outlinePen(h));
    hiddenBack(p, base, h);
}

// A square base seen from the front and above, and the apex over its middle.
void paintPyramid(QPainter& p, QPointF c, double a, double t, double h)
{
    const QPointF back(kDepthX * a, -kDepthY * a);
    // From the apex down to the front edge the pyramid is t - back.y / 2 tall.
    const QPointF fl(c.x() - (a + back.x()) / 2, c.y() + (t - back.y() / 2) / 2);
    const QPointF fr = fl + QPointF(a, 0);
    const QPointF bl = fl + back;
    const QPointF br = fr + back;
    const QPointF apex = (fl + br) / 2 - QPointF(0, t);
    shadow(p, QPointF((fl.x() + br.x()) / 2, fl.y()), 1.3 * a + back.x(), h);
    face(p, polygon({fl, fr, apex}), kGold, h);
    face(p, polygon({fr, br, apex}), kGold.darker(kShaded), h);
    p.setPen(hiddenPen(h));
    p.drawLine(bl, fl);
    p.drawLine(bl, br);
    p.drawLine(bl, apex);
}

} // namespace

void SolidPainter::paintBox(QPainter& painter, const QSizeF& size) const
{
    const double h = size.height();
    const QPointF c(size.width() / 2, h / 2);
    switch (m_kind) {
    case SolidKind::cube: centredBox(painter, c, 0.6 * h, 0.6 * h, 0.37 * h, kViolet, h); break;
    case SolidKind::cuboid: centredBox(painter, c, 0.85 * h, 0.46 * h, 0.23 * h, kSky, h); break;
    case SolidKind::sphere: paintSphere(painter, c, 0.38 * h, h); break;
    case SolidKind::cylinder: paintCylinder(painter, c, 0.5 * h, 0.62 * h, h); break;
    case SolidKind::cone: paintCone(painter, c, 0.58 * h, 0.7 * h, h); break;
    case SolidKind::pyramid: paintPyramid(painter, c, 0.62 * h, 0.66 * h, h); break;
    }
}

bool SolidPainter::shouldRepaint(const VisualPainter& old) const
{
    const auto* before = dynamic_cast<const SolidPainter*>(&old);
    return !before || before->m_kind != m_kind;
}

} // namespace tiko
