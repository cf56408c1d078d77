/*
 * Draws a stacked bar chart, a line chart and a colour legend onto a painter supplied by the
 * caller. Both charts make their axis labels first, because the plot rectangle depends on how wide
 * those labels are; then come the grid, the data and the week labels, placed through one shared
 * geometry. That geometry mirrors the axis and the order of weeks for right-to-left languages.
 * Nothing is kept between calls, and the painter's state is restored at the end.
 */
#include "features/progress/progress_charts.h"

#include "core/theme.h"
#include "features/progress/progress_texts.h"
#include "widgets/paint_helpers.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace tiko {

namespace {

// Counts the steps above the baseline, so the loops from 0 to this value inclusive draw five lines
// and need five labels.
constexpr int kGridLines = 4;
constexpr double kBarShare = 0.56; // of a week's slot
constexpr double kDotRadius = 3.5;
constexpr double kLineWidth = 2.5;
constexpr double kSwatch = 12;

bool rightToLeft(const ChartStyle& style)
{
    return isRightToLeft(style.fmt.lang);
}

// The plot inside `box`: room for the value axis on the reading side and
// for the week labels below.
struct Plot {
    QRectF area;
    double slot = 0;
    double axisWidth = 0;
    bool rtl = false;

    // The centre of week `i` (0 the oldest).
    double centre(int i) const
    {
        // The half puts the point in the middle of the slot: with slots of 100, week 0 lies 50
        // from the reading side and week 2 lies 250.
        const double fromStart = slot * (i + 0.5);
        return rtl ? area.right() - fromStart : area.left() + fromStart;
    }
};

Plot plotIn(const QRectF& box, const ChartStyle& style, const QList<QString>& axisLabels, int weeks)
{
    const QFontMetricsF axis(cairoFont(style.textPx, 600));
    // The longest label is not always the widest: "١٠٠" is narrower than "٧٥".
    // Both charts keep room for "100%" at least, so their weeks line up.
    double widest = axis.horizontalAdvance(ProgressTexts::of(style.fmt.lang).percent(style.fmt, 100));
    for (const QString& label : axisLabels)
        widest = std::max(widest, axis.horizontalAdvance(label));
    const double axisWidth = widest + 10;
    const double valueRoom = axis.height() * 1.3; // the totals above the highest bar
    const double labelRoom = axis.height() * 1.5;
    Plot plot;
    plot.rtl = rightToLeft(style);
    plot.axisWidth = axisWidth;
    // The axis takes its width from the reading side alone, so the plot reaches the box's edge on
    // the other side.
    plot.area = box.adjusted(plot.rtl ? 0 : axisWidth, valueRoom, plot.rtl ? -axisWidth : 0, -labelRoom);
    // Without weeks the whole width is one slot, which avoids a division by zero.
    plot.slot = weeks > 0 ? plot.area.width() / weeks : plot.area.width();
    return plot;
}

void drawGrid(QPainter& p, const Plot& plot, const ChartStyle& style, const QList<QString>& labels)
{
    const QFont font = cairoFont(style.textPx, 600);
    const QFontMetricsF metrics(font);
    p.setFont(font);
    for (int i = 0; i <= kGridLines; ++i) {
        const double y = plot.area.bottom() - plot.area.height() * i / kGridLines;
        p.setPen(QPen(i == 0 ? palette::inkMeta : palette::barTrack, 1));
        p.drawLine(QPointF(plot.area.left(), y), QPointF(plot.area.right(), y));
        p.setPen(palette::inkMeta);
        // The axis' column beside the plot, the labels against the plot.
        const double width = plot.axisWidth - 6;
        // The rectangle is centred on the grid line and stays 6 pixels clear of the plot. It lies
        // in the column that was taken off the box for the axis.
        const QRectF label(plot.rtl ? plot.area.right() + 6 : plot.area.left() - plot.axisWidth, y - metrics.height() / 2,
                           width, metrics.height());
        // AlignAbsolute stops Qt from swapping left and right under a right-to-left painter, such
        // as the report's. The side is already chosen here, and a second swap would push the
        // labels away from the plot.
        p.drawText(label, Qt::AlignVCenter | Qt::AlignAbsolute | (plot.rtl ? Qt::AlignLeft : Qt::AlignRight),
                   labels.value(i));
    }
}

void drawWeekLabels(QPainter& p, const Plot& plot, const ProgressFigures& figures, const ChartStyle& style)
{
    const ProgressTexts& t = ProgressTexts::of(style.fmt.lang);
    const QFont font = cairoFont(style.textPx, 600);
    const QFontMetricsF metrics(font);
    p.setFont(font);
    p.setPen(palette::inkSoft);
    for (int i = 0; i < figures.weeks.size(); ++i) {
        const QRectF cell(plot.centre(i) - plot.slot / 2, plot.area.bottom() + 4, plot.slot, metrics.height() * 1.3);
        p.drawText(cell, Qt::AlignHCenter | Qt::AlignTop, t.dayAndMonth(style.fmt, figures.weeks[i].first));
    }
}

} // namespace

QColor subjectColor(Subject subject)
{
    return QColor::fromRgba(color(subject));
}

int weekValue(const WeekFigures& week, WeekMeasure measure, std::optional<Subject> subject)
{
    const SubjectPlay play = subject ? week.of(*subject) : week.total();
    return measure == WeekMeasure::minutes ? play.minutes() : play.stars;
}

int axisTop(int highest)
{
    // Steps of 1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500 ... per grid line.
    for (qint64 power = 1;; power *= 10) {
        // The first round is listed by hand because 5 / 2 is 2 in integers, which would repeat a
        // step instead of giving 2.5.
        const QList<qint64> steps = power == 1 ? QList<qint64>{1, 2, 5}
                                               : QList<qint64>{power, 2 * power, power * 5 / 2, 5 * power};
        // The first step that reaches `highest` wins: for 45, step 10 gives 40 and is too low, so
        // step 20 gives a top of 80. For 0 the result is 4, so callers can divide by the top.
        for (qint64 step : steps)
            if (step * kGridLines >= highest)
                return int(step * kGridLines);
    }
}

void paintWeekBars(QPainter& p, const QRectF& box, const ProgressFigures& figures, WeekMeasure measure,
                   const ChartStyle& style)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    int highest = 0;
    for (const WeekFigures& week : figures.weeks)
        highest = std::max(highest, weekValue(week, measure));
    // The axis is scaled by the weeks' totals, not by single subjects, since the stacked segments
    // share one bar.
    const int top = axisTop(highest);
    QList<QString> labels;
    // The top is a multiple of the number of steps, so this integer division is exact: 80 gives 0,
    // 20, 40, 60, 80.
    for (int i = 0; i <= kGridLines; ++i)
        labels.append(style.fmt.n(top * i / kGridLines));
    const Plot plot = plotIn(box, style, labels, int(figures.weeks.size()));
    drawGrid(p, plot, style, labels);

    const QFont valueFont = cairoFont(style.textPx + 1, 800);
    const QFontMetricsF valueMetrics(valueFont);
    const double barWidth = plot.slot * kBarShare;
    for (int i = 0; i < figures.weeks.size(); ++i) {
        const WeekFigures& week = figures.weeks[i];
        double y = plot.area.bottom();
        for (Subject subject : allSubjects()) {
            const int value = weekValue(week, measure, subject);
            if (value <= 0)
                continue;
            const double h = plot.area.height() * value / top;
            p.fillRect(QRectF(plot.centre(i) - barWidth / 2, y - h, barWidth, h), subjectColor(subject));
            // Moves up to the top of this segment, where the next subject starts and where the
            // total is finally written.
            y -= h;
        }
        const int total = weekValue(week, measure);
        if (total <= 0)
            continue;
        p.setFont(valueFont);
        p.setPen(palette::ink);
        const QRectF above(plot.centre(i) - plot.slot / 2, y - valueMetrics.height() - 2, plot.slot,
                           valueMetrics.height());
        p.drawText(above, Qt::AlignHCenter | Qt::AlignBottom, style.fmt.n(total));
    }
    drawWeekLabels(p, plot, figures, style);
    p.restore();
}

void paintAccuracyLines(QPainter& p, const QRectF& box, const ProgressFigures& figures, const ChartStyle& style)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const ProgressTexts& t = ProgressTexts::of(style.fmt.lang);
    QList<QString> labels;
    // The scale is fixed at 0, 25, 50, 75 and 100 percent, whatever the data.
    for (int i = 0; i <= kGridLines; ++i)
        labels.append(t.percent(style.fmt, 100 * i / kGridLines));
    const Plot plot = plotIn(box, style, labels, int(figures.weeks.size()));
    drawGrid(p, plot, style, labels);

    for (Subject subject : allSubjects()) {
        const QColor colour = subjectColor(subject);
        QPainterPath line;
        bool drawing = false;
        QList<QPointF> dots;
        for (int i = 0; i < figures.weeks.size(); ++i) {
            const std::optional<int> percent = firstTryPercent(figures.weeks[i].of(subject));
            if (!percent) {
                // The next week with answers then begins a new piece of the path instead of being
                // joined across the gap. A week between two gaps shows as a dot alone.
                drawing = false;
                continue;
            }
            const QPointF at(plot.centre(i), plot.area.bottom() - plot.area.height() * *percent / 100.0);
            if (drawing)
                line.lineTo(at);
            else
                line.moveTo(at);
            drawing = true;
            dots.append(at);
        }
        p.setPen(QPen(colour, kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // With a brush set, drawPath would also fill the area enclosed by the line.
        p.setBrush(Qt::NoBrush);
        p.drawPath(line);
        // The dots come after the line, so their white rim separates them from it.
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(colour);
        for (const QPointF& dot : std::as_const(dots))
            p.drawEllipse(dot, kDotRadius + 1, kDotRadius + 1);
    }
    drawWeekLabels(p, plot, figures, style);
    p.restore();
}

void paintSubjectLegend(QPainter& p, const QRectF& box, const ChartStyle& style)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QFont font = cairoFont(style.textPx + 1, 700);
    const QFontMetricsF metrics(font);
    p.setFont(font);
    const bool rtl = rightToLeft(style);
    double x = rtl ? box.right() : box.left();
    const double middle = box.center().y();
    for (Subject subject : allSubjects()) {
        const QString text = label(subject).display(style.fmt.lang);
        const double textWidth = metrics.horizontalAdvance(text);
        const double swatchAt = rtl ? x - kSwatch : x;
        p.setPen(Qt::NoPen);
        p.setBrush(subjectColor(subject));
        p.drawRoundedRect(QRectF(swatchAt, middle - kSwatch / 2, kSwatch, kSwatch), 3, 3);
        // The text lies on the far side of the swatch in reading order. Going right to left, its
        // width must be subtracted too, because rectangles are placed by their left edge.
        const double textAt = rtl ? swatchAt - 6 - textWidth : swatchAt + kSwatch + 6;
        p.setPen(palette::ink);
        p.drawText(QRectF(textAt, box.top(), textWidth + 2, box.height()), Qt::AlignVCenter | Qt::AlignHCenter, text);
        const double step = kSwatch + 6 + textWidth + 20;
        x += rtl ? -step : step;
    }
    p.restore();
}

} // namespace tiko
