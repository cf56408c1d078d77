/*
 * Draws fractions, bar charts and base-ten blocks, with the top-left corner of the box at the
 * origin. Positions are fractions of the box, while outlines and the bars' corner radius are fixed
 * lengths. A fraction becomes a bar or a pie by its denominator, and the pie itself is a function
 * in the painting namespace that takes any circle. The chart's grid, bars and labels are separate
 * passes that each work out the plot's measures again from the same constants, so a change to that
 * arithmetic must be made in all of them.
 */
#include "features/games/visuals/visual_painters.h"

#include "features/games/visuals/visual_painting.h"

#include <QPainter>
#include <QPainterPath>

namespace tiko {

namespace {

using namespace painting;

// Fraction
constexpr double kPartOutline = 3;
constexpr double kBarLeft = 0.02;
constexpr double kBarTop = 0.2;
constexpr double kBarsWidth = 0.96;
constexpr double kBarHeight = 0.6;
constexpr double kPieOfBox = 0.92;

// Bar chart: the value axis always runs from 0 to 10.
constexpr int kScaleTop = 10;
constexpr double kPlotLeft = 0.1;
constexpr double kPlotRightMargin = 0.02;
constexpr double kBaseline = 0.8;
constexpr double kPlotTopMargin = 0.04;
constexpr double kGridOpacity = 0.35;
constexpr double kGridLabelSize = 0.06;
constexpr double kBarInset = 0.2;
constexpr double kBarOfSlot = 0.6;
constexpr double kBarRadius = 6;
constexpr double kEmojiSize = 0.11;
constexpr double kEmojiBelow = 0.1;

// Base-ten blocks, in cube sizes.
constexpr double kRodStep = 1.6;
constexpr double kOnesGap = 0.6;
constexpr double kOneStep = 1.3;
constexpr double kCubeOutline = 1.5;
constexpr double kCubeOutlineOpacity = 0.6;

const QColor& barColor(int index)
{
    static const QColor colors[] = {kViolet, kPink, kGreen, kGold};
    // Colours repeat after four, so the fifth bar looks like the first.
    return colors[index % 4];
}

// A bar standing on its baseline: top corners rounded, bottom ones square.
QPainterPath barPath(const QRectF& bar, double radius)
{
    // Half the width keeps the two corner arcs from crossing, and the height keeps them above the
    // baseline: a bar 20 wide and 4 high gets radius 4, not 6.
    const double r = qMin(qMin(radius, bar.width() / 2), bar.height());
    QPainterPath path;
    path.moveTo(bar.bottomLeft());
    path.lineTo(bar.left(), bar.top() + r);
    // Runs clockwise from 9 o'clock to 12, starting just where the left side ended; the second arc
    // goes on from 12 to 3.
    path.arcTo(QRectF(bar.left(), bar.top(), 2 * r, 2 * r), 180, -90);
    path.lineTo(bar.right() - r, bar.top());
    path.arcTo(QRectF(bar.right() - 2 * r, bar.top(), 2 * r, 2 * r), 90, -90);
    path.lineTo(bar.bottomRight());
    path.closeSubpath();
    return path;
}

void paintCube(QPainter& p, QPointF topLeft, double size, const QColor& fill)
{
    p.setBrush(fill);
    p.setPen(QPen(withAlpha(kNavy, kCubeOutlineOpacity), kCubeOutline));
    // The stroke is centred on the edge, so touching cubes in a rod share a single line.
    p.drawRect(QRectF(topLeft, QSizeF(size, size)));
}

} // namespace

// Fills the first parts clockwise from the top. The filled count is only compared with each index,
// so one above the number of parts fills the whole pie and a negative one fills nothing.
void painting::paintPie(QPainter& p, const QRectF& circle, int filled, int parts)
{
    p.setPen(QPen(kNavy, kPartOutline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (parts == 1) {
        // One part is the whole disc; a sector would draw a stray radius.
        p.setBrush(filled > 0 ? kPink : QColor(Qt::white));
        p.drawEllipse(circle);
        return;
    }
    // With four parts the sweep is 90 degrees: part 0 runs from 90 down to 0, the upper right
    // quarter, and part 1 starts at 0.
    const double sweep = 360.0 / parts;
    for (int i = 0; i < parts; ++i) {
        QPainterPath sector;
        sector.moveTo(circle.center());
        // Qt counts angles anticlockwise from 3 o'clock; the parts run
        // clockwise from 12.
        sector.arcTo(circle, -(i * sweep - 90), -sweep);
        sector.closeSubpath();
        p.setBrush(i < filled ? kPink : QColor(Qt::white));
        p.drawPath(sector);
    }
}

// ---- Fraction --------------------------------------------------------------

void FractionPainter::paintBox(QPainter& painter, const QSizeF& size) const
{
    // Beyond this test the denominator is at least 1, so the range in filledParts is never
    // reversed.
    if (m_denominator < 1)
        return; // no whole to cut
    // The same limit is in ratioFor, which gives the bar its wider box; the two must change
    // together.
    if (m_denominator > 4)
        paintBar(painter, size);
    else
        paintPie(painter, size);
}

bool FractionPainter::shouldRepaint(const VisualPainter& old) const
{
    const auto* before = dynamic_cast<const FractionPainter*>(&old);
    return !before || before->m_numerator != m_numerator || before->m_denominator != m_denominator;
}

int FractionPainter::filledParts() const
{
    // An improper fraction such as 7/5 fills all five parts, and a negative numerator fills none.
    return qBound(0, m_numerator, m_denominator);
}

void FractionPainter::paintBar(QPainter& p, const QSizeF& size) const
{
    const double partWidth = kBarsWidth * size.width() / m_denominator;
    // Neighbouring parts share an edge and their strokes fall on each other, so a divider is no
    // thicker than the outline.
    p.setPen(QPen(kNavy, kPartOutline, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (int i = 0; i < m_denominator; ++i) {
        p.setBrush(i < filledParts() ? kPink : QColor(Qt::white));
        p.drawRect(QRectF(kBarLeft * size.width() + i * partWidth, kBarTop * size.height(), partWidth,
                          kBarHeight * size.height()));
    }
}

void FractionPainter::paintPie(QPainter& p, const QSizeF& size) const
{
    const double d = kPieOfBox * qMin(size.width(), size.height());
    // The namespace is needed: a plain paintPie would find the member function, which takes other
    // arguments.
    painting::paintPie(p, QRectF(size.width() / 2 - d / 2, size.height() / 2 - d / 2, d, d), filledParts(), m_denominator);
}

// ---- Bar chart -------------------------------------------------------------

void BarChartPainter::paintBox(QPainter& painter, const QSizeF& size) const
{
    // The grid comes first so that the bars cover its lines.
    paintGrid(painter, size);
    paintBars(painter, size);
    paintLabels(painter, size);
}

bool BarChartPainter::shouldRepaint(const VisualPainter& old) const
{
    const auto* before = dynamic_cast<const BarChartPainter*>(&old);
    return !before || before->m_bars != m_bars || !(before->m_fmt == m_fmt);
}

void BarChartPainter::paintGrid(QPainter& p, const QSizeF& size) const
{
    const double a = kPlotLeft * size.width();
    const double plot = size.width() - a - kPlotRightMargin * size.width();
    const double y0 = kBaseline * size.height();
    // The height of one unit on the scale. In a box 200 high the baseline is at 160 and a unit is
    // 15.2, so the line for 5 is at 84. paintBars must use the same unit for its bars to meet
    // these lines.
    const double u = (y0 - kPlotTopMargin * size.height()) / kScaleTop;
    p.setPen(QPen(withAlpha(kGrey, kGridOpacity), 1));
    for (int v = 0; v <= kScaleTop; ++v)
        p.drawLine(QPointF(a, y0 - v * u), QPointF(a + plot, y0 - v * u));
    const QFont font = textFont(kGridLabelSize * size.height(), QFont::Bold);
    // Lines are drawn for every value but numbers only for the even ones, centred in the margin
    // left of the plot.
    for (int v = 0; v <= kScaleTop; v += 2)
        drawCentred(p, m_fmt.digits(QString::number(v)), font, kNavy, QPointF(0.5 * a, y0 - v * u), Qt::LeftToRight);
}

void BarChartPainter::paintBars(QPainter& p, const QSizeF& size) const
{
    if (m_bars.isEmpty())
        return;
    const double a = kPlotLeft * size.width();
    // Each bar gets an equal slot. In a box 300 wide the plot starts at 30 and is 264 wide, so
    // three bars have slots of 88, and each bar is 52.8 wide with 17.6 free on both sides.
    const double slot = (size.width() - a - kPlotRightMargin * size.width()) / m_bars.size();
    const double y0 = kBaseline * size.height();
    const double u = (y0 - kPlotTopMargin * size.height()) / kScaleTop;
    p.setPen(Qt::NoPen);
    for (int j = 0; j < m_bars.size(); ++j) {
        // Negative values count as 0, and such a bar is skipped while its slot, colour and label
        // stay in place. Values are not capped, so one above 10 would rise past the top grid line.
        const double height = qMax(0, m_bars[j].value) * u;
        if (height <= 0)
            continue;
        p.setBrush(barColor(j));
        p.drawPath(barPath(QRectF(a + j * slot + kBarInset * slot, y0 - height, kBarOfSlot * slot, height), kBarRadius));
    }
}

void BarChartPainter::paintLabels(QPainter& p, const QSizeF& size) const
{
    if (m_bars.isEmpty())
        return;
    const double a = kPlotLeft * size.width();
    const double slot = (size.width() - a - kPlotRightMargin * size.width()) / m_bars.size();
    const QFont font = emojiFont(kEmojiSize * size.height());
    // The emoji are centred at 0.9 of the height, midway between the baseline and the bottom of
    // the box.
    const double y = (kBaseline + kEmojiBelow) * size.height();
    for (int j = 0; j < m_bars.size(); ++j)
        drawCentred(p, m_bars[j].emoji, font, kNavy, QPointF(a + (j + 0.5) * slot, y), Qt::LeftToRight);
}

// ---- Base-ten blocks -------------------------------------------------------

void BaseTenPainter::paintBox(QPainter& painter, const QSizeF& size) const
{
    // The cube size is the smaller of two limits: ten cubes in 0.8 of the height, or the whole row
    // in the width. The 2 covers the left margin and the gap before the ones, and keeps the
    // divisor above zero when both counts are 0. Two tens and three ones need 9.1 cubes, so a box
    // of 320 by 200 allows 35.2 by width but 16 by height, and 16 is used.
    const double s =
        qMin(0.8 * size.height() / 10, size.width() / (kRodStep * m_tens + kOneStep * m_ones + 2));
    const double y0 = (size.height() - 10 * s) / 2;
    double x = s;
    for (int t = 0; t < m_tens; ++t) {
        for (int k = 0; k < 10; ++k)
            paintCube(painter, QPointF(x, y0 + k * s), s, kSky);
        x += kRodStep * s;
    }
    // This adds to the space already left after the last rod, so the ones start 1.2 cubes from its
    // edge.
    x += kOnesGap * s;
    for (int o = 0; o < m_ones; ++o) {
        // Nine cubes down is the level of a rod's lowest cube, so rods and ones stand on one line.
        paintCube(painter, QPointF(x, y0 + 9 * s), s, kGold);
        x += kOneStep * s;
    }
}

bool BaseTenPainter::shouldRepaint(const VisualPainter& old) const
{
    const auto* before = dynamic_cast<const BaseTenPainter*>(&old);
    // The constructor raises negative counts to 0, so -1 and 0 compare as equal, just as they draw
    // alike.
    return !before || before->m_tens != m_tens || before->m_ones != m_ones;
}

} // namespace tiko
