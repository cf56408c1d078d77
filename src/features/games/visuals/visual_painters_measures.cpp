#include "features/games/visuals/visual_painters.h"

#include "features/games/visuals/visual_painting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QSet>

namespace tiko {

namespace {

using namespace painting;

// Fraction pair, as fractions of the box height H (the box is 2 H wide).
constexpr double kPairPie = 0.6;
constexpr double kPairPieTop = 0.04;
constexpr double kPairDigits = 0.11;
constexpr double kPairBarWidth = 0.012;
constexpr double kPairGap = 0.03;
constexpr int kPairWeight = 800;

// Area grid, as fractions of one square.
constexpr double kCellFillOpacity = 0.55;
constexpr double kGridLine = 0.03;
constexpr double kGridOpacity = 0.55;
constexpr double kFigureLine = 0.08;

// Thermometer, as fractions of the box height H.
constexpr double kTubeCentre = 0.3; // of the box width
constexpr double kTubeWidth = 0.085;
constexpr double kBoreWidth = 0.034;
constexpr double kTubeTop = 0.045;
constexpr double kScaleTop = 0.1;     // the highest mark
constexpr double kScaleBottom = 0.74; // the lowest mark
constexpr double kBulbCentre = 0.86;
constexpr double kBulbRadius = 0.075;
constexpr double kTickGap = 0.012;
constexpr double kMinorTick = 0.035;
constexpr double kMajorTick = 0.065;
constexpr double kTickWidth = 0.005;
constexpr double kLabelSize = 0.05;
constexpr double kLabelGap = 0.02;
constexpr double kUnitSize = 0.045;
constexpr double kGlassBorder = 0.008;

} // namespace

// ---- Two fractions side by side --------------------------------------------

QRectF FractionPairPainter::firstPie(const QSizeF& size) const
{
    const double h = size.height();
    const double d = kPairPie * h;
    // Each whole in its own half of the box; the first at the reading start.
    const double half = size.width() / 2;
    const double left = m_direction == Qt::RightToLeft ? half : 0;
    return QRectF(left + (half - d) / 2, kPairPieTop * h, d, d);
}

QRectF FractionPairPainter::secondPie(const QSizeF& size) const
{
    const QRectF first = firstPie(size);
    const double half = size.width() / 2;
    return first.translated(m_direction == Qt::RightToLeft ? -half : half, 0);
}

void FractionPairPainter::paintBox(QPainter& painter, const QSizeF& size) const
{
    if (m_first.denominator < 1 || m_second.denominator < 1)
        return; // no whole to cut
    const double fontPx = kPairDigits * size.height();
    paintHalf(painter, firstPie(size), m_first, fontPx);
    paintHalf(painter, secondPie(size), m_second, fontPx);
}

void FractionPairPainter::paintHalf(QPainter& p, const QRectF& pie, const Fraction& fraction, double fontPx) const
{
    paintPie(p, pie, qBound(0, fraction.numerator, fraction.denominator), fraction.denominator);
    // The fraction written as in a book: the numerator over a bar over the
    // denominator, whatever the reading direction.
    const QFont font = textFont(fontPx, kPairWeight);
    const QFontMetricsF metrics(font);
    const QString top = m_fmt.n(fraction.numerator);
    const QString bottom = m_fmt.n(fraction.denominator);
    // Placed by their ink, not their line boxes: Cairo's lines are tall.
    const QRectF topInk = metrics.tightBoundingRect(top);
    const QRectF bottomInk = metrics.tightBoundingRect(bottom);
    const double gap = kPairGap * pie.height() / kPairPie;
    const double barY = pie.bottom() + 2 * gap + topInk.height();
    const double x = pie.center().x();
    p.setFont(font);
    p.setPen(kNavy);
    p.drawText(QPointF(x - topInk.center().x(), barY - gap - topInk.bottom()), top);
    p.drawText(QPointF(x - bottomInk.center().x(), barY + gap - bottomInk.top()), bottom);
    const double width = qMax(topInk.width(), bottomInk.width()) + 0.3 * fontPx;
    p.setPen(QPen(kNavy, kPairBarWidth * pie.height() / kPairPie, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x - width / 2, barY), QPointF(x + width / 2, barY));
}

bool FractionPairPainter::shouldRepaint(const VisualPainter& old) const
{
    const auto* before = dynamic_cast<const FractionPairPainter*>(&old);
    return !before || !(before->m_first == m_first) || !(before->m_second == m_second) || !(before->m_fmt == m_fmt)
        || before->m_direction != m_direction;
}

// ---- Area on a squared grid ------------------------------------------------

QRectF AreaPainter::cellRect(const QSizeF& size, int cell) const
{
    const double side = size.width() / m_columns;
    return QRectF((cell % m_columns) * side, (cell / m_columns) * side, side, side);
}

void AreaPainter::paintBox(QPainter& painter, const QSizeF& size) const
{
    const double side = size.width() / m_columns;
    const QSet<int> filled(m_cells.begin(), m_cells.end());
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(kSky, kCellFillOpacity));
    for (int cell : m_cells)
        if (cell >= 0 && cell < m_columns * m_rows)
            painter.drawRect(cellRect(size, cell));

    // Every grid line, inset half a line so the outer ones show whole.
    const double line = qMax(1.0, kGridLine * side);
    painter.setPen(QPen(withAlpha(kGrey, kGridOpacity), line, Qt::SolidLine, Qt::SquareCap));
    const double inset = line / 2;
    for (int c = 0; c <= m_columns; ++c) {
        const double x = qBound(inset, c * side, size.width() - inset);
        painter.drawLine(QPointF(x, inset), QPointF(x, size.height() - inset));
    }
    for (int r = 0; r <= m_rows; ++r) {
        const double y = qBound(inset, r * side, size.height() - inset);
        painter.drawLine(QPointF(inset, y), QPointF(size.width() - inset, y));
    }

    // The figure's outline: each side of a filled square that no filled
    // neighbour shares.
    painter.setPen(QPen(kNavy, kFigureLine * side, Qt::SolidLine, Qt::RoundCap));
    for (int cell : m_cells) {
        const QRectF r = cellRect(size, cell);
        const int column = cell % m_columns;
        if (column == 0 || !filled.contains(cell - 1))
            painter.drawLine(r.topLeft(), r.bottomLeft());
        if (column == m_columns - 1 || !filled.contains(cell + 1))
            painter.drawLine(r.topRight(), r.bottomRight());
        if (!filled.contains(cell - m_columns))
            painter.drawLine(r.topLeft(), r.topRight());
        if (!filled.contains(cell + m_columns))
            painter.drawLine(r.bottomLeft(), r.bottomRight());
    }
}

bool AreaPainter::shouldRepaint(const VisualPainter& old) const
{
    const auto* before = dynamic_cast<const AreaPainter*>(&old);
    return !before || before->m_columns != m_columns || before->m_rows != m_rows || before->m_cells != m_cells;
}

// ---- Thermometer -----------------------------------------------------------

double ThermometerPainter::yOf(const QSizeF& size, int degrees) const
{
    const double span = qMax(1, m_scale.max - m_scale.min);
    const double share = double(degrees - m_scale.min) / span;
    return (kScaleBottom - share * (kScaleBottom - kScaleTop)) * size.height();
}

double ThermometerPainter::tubeLeft(const QSizeF& size) const
{
    return kTubeCentre * size.width() - kBoreWidth * size.height() / 2;
}

double ThermometerPainter::tubeRight(const QSizeF& size) const
{
    return kTubeCentre * size.width() + kBoreWidth * size.height() / 2;
}

void ThermometerPainter::paintBox(QPainter& painter, const QSizeF& size) const
{
    if (m_scale.max <= m_scale.min || m_scale.step < 1)
        return; // no scale to draw
    const double h = size.height();
    const double cx = kTubeCentre * size.width();
    const QPointF bulb(cx, kBulbCentre * h);

    // The glass: a rounded tube standing on the bulb.
    QPainterPath glass;
    glass.setFillRule(Qt::WindingFill);
    const double tube = kTubeWidth * h;
    glass.addRoundedRect(QRectF(cx - tube / 2, kTubeTop * h, tube, bulb.y() - kTubeTop * h), tube / 2, tube / 2);
    glass.addEllipse(bulb, kBulbRadius * h + (tube - kBoreWidth * h) / 2, kBulbRadius * h + (tube - kBoreWidth * h) / 2);
    glass = glass.simplified();
    painter.fillPath(glass, palette::measures::glass);
    painter.strokePath(glass, QPen(withAlpha(kNavy, 0.7), kGlassBorder * h));

    // The red liquid: the bulb and the column up to the reading.
    const double reading = qBound(m_scale.min, m_scale.reading, m_scale.max);
    QPainterPath column;
    column.setFillRule(Qt::WindingFill);
    column.addRect(QRectF(tubeLeft(size), yOf(size, int(reading)), kBoreWidth * h, bulb.y() - yOf(size, int(reading))));
    column.addEllipse(bulb, kBulbRadius * h, kBulbRadius * h);
    painter.fillPath(column.simplified(), palette::measures::mercury);
    // A glint on the bulb, so it reads as round glass.
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(Qt::white, 0.55));
    painter.drawEllipse(bulb + QPointF(-0.35, -0.35) * kBulbRadius * h, 0.22 * kBulbRadius * h, 0.22 * kBulbRadius * h);
    paintScale(painter, size);
}

void ThermometerPainter::paintScale(QPainter& p, const QSizeF& size) const
{
    const double h = size.height();
    const double from = kTubeCentre * size.width() + kTubeWidth * h / 2 + kTickGap * h;
    const QFont font = textFont(kLabelSize * h, QFont::Bold);
    for (int t = m_scale.min; t <= m_scale.max; t += m_scale.step) {
        const bool major = (t - m_scale.min) % m_scale.labelEvery == 0;
        const double y = yOf(size, t);
        p.setPen(QPen(kNavy, (major ? 1.6 : 1.0) * kTickWidth * h, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(from, y), QPointF(from + (major ? kMajorTick : kMinorTick) * h, y));
        if (major) {
            // Numbers read left to right in every language and start just
            // after the long marks.
            const QString label = m_fmt.n(t);
            const QSizeF textBox = textSize(label, font);
            drawInRect(p, label, font, kNavy,
                       QRectF(QPointF(from + (kMajorTick + kLabelGap) * h, y - textBox.height() / 2), textBox),
                       Qt::LeftToRight);
        }
    }
    // The unit at the top, left of the tube, as printed on a real thermometer.
    const QString unit = QStringLiteral("°C");
    const double room = kTubeCentre * size.width() - kTubeWidth * h / 2;
    drawCentred(p, unit, textFont(kUnitSize * h, QFont::Black), kViolet, QPointF(room / 2, kScaleTop * h),
                Qt::LeftToRight);
}

bool ThermometerPainter::shouldRepaint(const VisualPainter& old) const
{
    const auto* before = dynamic_cast<const ThermometerPainter*>(&old);
    return !before || !(before->m_scale == m_scale) || !(before->m_fmt == m_fmt);
}

} // namespace tiko
