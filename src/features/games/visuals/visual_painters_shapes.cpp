/*
 * Paints two kinds of picture: a single filled shape in the middle of a box, and a rectangle with
 * its lengths written on all four sides. Both work out their geometry from the box size at each
 * paint and keep nothing between paints. The shape goes through a path that is filled and then
 * stroked; the rectangle is scaled from its lengths, drawn, and its final position then places the
 * labels. The repaint checks compare the fields that the drawing reads, so a field added to a
 * painter has to be added to its check too.
 */
#include "features/games/visuals/visual_painters.h"

#include "features/games/visuals/visual_painting.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace tiko {

namespace {

using namespace painting;

// Shapes, as multiples of r = 0.42 of the box's shorter side.
constexpr double kShapeRadius = 0.42;
constexpr double kShapeFillOpacity = 0.85;
// In the painter's own units, so the outline does not grow with the box as the shape does.
constexpr double kShapeOutline = 5;
constexpr double kSquareSide = 1.6;
constexpr double kRectangleWidth = 2.4;
constexpr double kRectangleHeight = 1.3;
constexpr double kOvalWidth = 2.3;
constexpr double kOvalHeight = 1.4;

// Labelled rectangle.
constexpr double kRectWidthShare = 0.7;
constexpr double kRectHeightShare = 0.6;
constexpr double kRectFillOpacity = 0.25;
constexpr double kRectOutline = 5;
constexpr double kLabelSize = 0.1;
constexpr int kLabelWeight = 800;
// Distances from the rectangle's edge to a label's centre, in font sizes: with a font of 30 a
// label sits 24 above or below and 48 to the side.
constexpr double kLabelAbove = 0.8;
constexpr double kLabelBeside = 1.6;

// Corner i at i × 360° / n − 90°: the first corner points straight up.
QPainterPath regularPolygon(QPointF c, double r, int corners)
{
    QPainterPath path;
    for (int i = 0; i < corners; ++i) {
        // The y axis points down, so −90° is up and growing angles run clockwise: a triangle gets
        // corners at −90°, 30° and 150°.
        const double a = qDegreesToRadians(i * 360.0 / corners - 90);
        const QPointF corner(c.x() + r * qCos(a), c.y() + r * qSin(a));
        if (i == 0)
            path.moveTo(corner);
        else
            path.lineTo(corner);
    }
    // Draws the last side back to the first corner; without it the outline would stay open there.
    path.closeSubpath();
    return path;
}

QRectF centredRect(QPointF c, double width, double height)
{
    return QRectF(c.x() - width / 2, c.y() - height / 2, width, height);
}

// A kind with no case here gives an empty path, which paints nothing.
QPainterPath shapePath(ShapeKind kind, QPointF c, double r)
{
    QPainterPath path;
    switch (kind) {
    case ShapeKind::circle: path.addEllipse(c, r, r); break;
    case ShapeKind::triangle: return regularPolygon(c, r, 3);
    case ShapeKind::square: path.addRect(centredRect(c, kSquareSide * r, kSquareSide * r)); break;
    // In a 300 by 200 box r is 84, which makes this rectangle 201.6 by 109.2.
    case ShapeKind::rectangle: path.addRect(centredRect(c, kRectangleWidth * r, kRectangleHeight * r)); break;
    case ShapeKind::pentagon: return regularPolygon(c, r, 5);
    case ShapeKind::hexagon: return regularPolygon(c, r, 6);
    case ShapeKind::oval: path.addEllipse(centredRect(c, kOvalWidth * r, kOvalHeight * r)); break;
    }
    return path;
}

} // namespace

// ---- Shape -----------------------------------------------------------------

void ShapePainter::paintBox(QPainter& painter, const QSizeF& size) const
{
    const QPointF c(size.width() / 2, size.height() / 2);
    const QPainterPath path = shapePath(m_kind, c, kShapeRadius * qMin(size.width(), size.height()));
    // The fill comes first because the pen straddles the path: the inner half of the outline has
    // to lie over the fill.
    painter.fillPath(path, withAlpha(kPink, kShapeFillOpacity));
    painter.strokePath(path, QPen(kNavy, kShapeOutline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

bool ShapePainter::shouldRepaint(const VisualPainter& old) const
{
    // The cast gives null when the old picture was of another type, and that counts as a change.
    const auto* before = dynamic_cast<const ShapePainter*>(&old);
    return !before || before->m_kind != m_kind;
}

// ---- Labelled rectangle ----------------------------------------------------

QString RectanglePainter::sideLabel(int centimetres) const
{
    const QString unit = m_lang == AppLang::ar ? QStringLiteral("سم") : QStringLiteral("cm");
    return m_fmt.n(centimetres) + QLatin1Char(' ') + unit;
}

void RectanglePainter::paintBox(QPainter& painter, const QSizeF& size) const
{
    // With no larger room offered, the side labels are kept inside the box itself.
    paintBoxInRoom(painter, size, QRectF(QPointF(0, 0), size));
}

// The room is in the same coordinates as the box, whose top-left corner is (0, 0); a room reaching
// beyond the box has a negative left edge.
void RectanglePainter::paintBoxInRoom(QPainter& painter, const QSizeF& size, const QRectF& room) const
{
    if (m_width <= 0 || m_height <= 0)
        return; // a side of no length has nothing to draw
    // Units per centimetre. The smaller ratio wins, so both sides fit and keep their proportion: 8
    // by 4 in a 400 by 300 box gives min(280 / 8, 180 / 4) = 35, a rectangle of 280 by 140.
    const double k = qMin(kRectWidthShare * size.width() / m_width, kRectHeightShare * size.height() / m_height);
    const QRectF rect = centredRect(QPointF(size.width() / 2, size.height() / 2), m_width * k, m_height * k);
    painter.setBrush(withAlpha(kGreen, kRectFillOpacity));
    painter.setPen(QPen(kGreen, kRectOutline, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(rect);
    paintLabels(painter, room, rect, kLabelSize * size.height());
}

void RectanglePainter::paintLabels(QPainter& p, const QRectF& room, const QRectF& rect, double fontPx) const
{
    const QFont font = textFont(fontPx, kLabelWeight);
    const Qt::LayoutDirection direction = isRightToLeft(m_lang) ? Qt::RightToLeft : Qt::LeftToRight;
    const QString width = sideLabel(m_width);
    const QString height = sideLabel(m_height);
    const double cx = rect.center().x();
    const double cy = rect.center().y();
    drawCentred(p, width, font, kNavy, QPointF(cx, rect.top() - kLabelAbove * fontPx), direction);
    drawCentred(p, width, font, kNavy, QPointF(cx, rect.bottom() + kLabelAbove * fontPx), direction);
    // Beside a long rectangle the side labels reach past the box; where the
    // space offered ends there too they move in just enough to stay whole.
    const double half = textSize(height, font).width() / 2;
    // Take a rectangle starting at 60, a font of 30 and a label 70 wide. The wish is 60 − 48 = 12;
    // a room starting at 0 moves it to 35, while one starting at −50 leaves it at 12.
    const double left = qMax(rect.left() - kLabelBeside * fontPx, room.left() + half);
    const double right = qMin(rect.right() + kLabelBeside * fontPx, room.right() - half);
    drawCentred(p, height, font, kNavy, QPointF(left, cy), direction);
    drawCentred(p, height, font, kNavy, QPointF(right, cy), direction);
}

bool RectanglePainter::shouldRepaint(const VisualPainter& old) const
{
    const auto* before = dynamic_cast<const RectanglePainter*>(&old);
    return !before || before->m_width != m_width || before->m_height != m_height || !(before->m_fmt == m_fmt)
        || before->m_lang != m_lang;
}

} // namespace tiko
