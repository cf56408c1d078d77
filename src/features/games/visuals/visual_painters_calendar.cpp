/*
 * Draws one month as a page with a title band, weekday heads, week rules and dates, ringing the
 * marked days. paintBox works from the page's border down to the heads and leaves the weeks to
 * paintDates. Each column comes from headRect, which turns a weekday into a position for the
 * reading direction; dateRect builds on it, so a date stands under its own head in both
 * directions. Heights and type sizes follow the page height, while columns share the full width.
 */
#include "features/games/visuals/visual_painters.h"

#include "content/calendar.h"
#include "features/games/visuals/visual_painting.h"

#include <QFontMetricsF>
#include <QPainter>

namespace tiko {

namespace {

using namespace painting;

// Lengths as fractions of the page height H.
constexpr double kPageRadius = 0.04;
constexpr double kPageBorder = 0.008;
constexpr double kTitleBand = 0.16;
constexpr double kTitleSize = 0.085;
constexpr double kHeadRow = 0.1;
constexpr double kHeadSize = 0.05;
constexpr double kHeadFill = 0.9; // of the column, the widest head at most
constexpr double kBottomMargin = 0.02;
// The longest case is a month of 31 days that starts in the last column: 6 empty slots and 31
// dates make 37, more than the 35 that five rows hold.
constexpr int kDateRows = 6; // every month fits in six weeks
constexpr double kDateSize = 0.062;
constexpr double kRingOfRow = 0.4;
constexpr double kRingWidth = 0.012;
constexpr double kRuleOpacity = 0.25;
// Weekdays are counted from Saturday as 0, which makes Friday the last.
constexpr int kFriday = 6;

double columnWidth(const QSizeF& size)
{
    return size.width() / calendar::kDaysInWeek;
}

double rowHeight(const QSizeF& size)
{
    // The bands and the margin leave 0.72 of the height, so a row is 0.12 of it. The height is
    // shared among six rows even when the month needs fewer, so rows keep their size from month to
    // month.
    return (1 - kTitleBand - kHeadRow - kBottomMargin) * size.height() / kDateRows;
}

Qt::LayoutDirection directionOf(const NumFmt& fmt)
{
    return isRightToLeft(fmt.lang) ? Qt::RightToLeft : Qt::LeftToRight;
}

} // namespace

QString CalendarPainter::title() const
{
    return m_fmt.text(calendar::monthName(m_page.month)) + QLatin1Char(' ') + m_fmt.digits(QString::number(m_page.year));
}

QRectF CalendarPainter::headRect(const QSizeF& size, int weekday) const
{
    // Saturday opens the week at the reading start: the right in Arabic.
    const int column = directionOf(m_fmt) == Qt::RightToLeft ? calendar::kDaysInWeek - 1 - weekday : weekday;
    return QRectF(column * columnWidth(size), kTitleBand * size.height(), columnWidth(size), kHeadRow * size.height());
}

QRectF CalendarPainter::dateRect(const QSizeF& size, int day) const
{
    const int first = calendar::weekdayOf(m_page.year, m_page.month, 1);
    // Slots count cells from the first column of the first week, and the weekday of the 1st is the
    // number of empty ones before it. If that is 3, the 10th is in slot 12: weekday 5, second row.
    const int slot = first + day - 1;
    const QRectF head = headRect(size, slot % calendar::kDaysInWeek);
    return QRectF(head.left(), head.bottom() + (slot / calendar::kDaysInWeek) * rowHeight(size), head.width(),
                  rowHeight(size));
}

void CalendarPainter::paintBox(QPainter& painter, const QSizeF& size) const
{
    if (m_page.month < 1 || m_page.month > 12)
        return; // no such month to draw
    const double h = size.height();
    const double border = kPageBorder * h;
    // A stroke is centred on its outline, so the page is drawn in by half the border; otherwise
    // the outer half would fall outside the box.
    const QRectF page = QRectF(QPointF(0, 0), size).adjusted(border / 2, border / 2, -border / 2, -border / 2);
    painter.setPen(QPen(withAlpha(kViolet, 0.6), border));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(page, kPageRadius * h, kPageRadius * h);

    // The title band, rounded at the top like the page.
    const QRectF band(page.left(), page.top(), page.width(), kTitleBand * h);
    // The whole page shape is filled again but clipped to the band, which gives rounded top
    // corners and a straight lower edge. The restore lifts the clip before anything below the band
    // is drawn.
    painter.save();
    painter.setClipRect(band);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kViolet);
    painter.drawRoundedRect(page, kPageRadius * h, kPageRadius * h);
    painter.restore();
    drawInRect(painter, title(), textFont(kTitleSize * h, QFont::Black), Qt::white, band, directionOf(m_fmt));

    // The heads share one size: the largest at which the widest fits its column.
    QFont headFont = textFont(kHeadSize * h, QFont::Bold);
    double widest = 0;
    for (int d = 0; d < calendar::kDaysInWeek; ++d)
        widest = qMax(widest, textSize(m_fmt.text(calendar::weekdayHead(d)), headFont).width());
    // Text width follows the font size, so one measure is enough. If the widest head takes 60 in a
    // column of 50, the limit is 45 and the size is cut to three quarters.
    if (widest > kHeadFill * columnWidth(size))
        headFont = textFont(kHeadSize * h * kHeadFill * columnWidth(size) / widest, QFont::Bold);
    for (int d = 0; d < calendar::kDaysInWeek; ++d)
        drawInRect(painter, m_fmt.text(calendar::weekdayHead(d)), headFont, d == kFriday ? kPink : kViolet,
                   headRect(size, d), directionOf(m_fmt));
    // This is the lower edge of the heads, where dateRect starts the first week.
    const double rule = (kTitleBand + kHeadRow) * h;
    painter.setPen(QPen(withAlpha(kGrey, kRuleOpacity * 2), kPageBorder * h / 2));
    painter.drawLine(QPointF(page.left(), rule), QPointF(page.right(), rule));
    paintDates(painter, size);
}

void CalendarPainter::paintDates(QPainter& p, const QSizeF& size) const
{
    const double h = size.height();
    const int length = calendar::daysInMonth(m_page.year, m_page.month);
    // Light rules between the weeks.
    p.setPen(QPen(withAlpha(kGrey, kRuleOpacity), kPageBorder * h / 2));
    // Starts at 1 because the stronger rule under the heads already marks the top of the first
    // week.
    for (int row = 1; row < kDateRows; ++row) {
        const double y = (kTitleBand + kHeadRow) * h + row * rowHeight(size);
        p.drawLine(QPointF(0.02 * size.width(), y), QPointF(0.98 * size.width(), y));
    }
    const QFont font = textFont(kDateSize * h, QFont::Bold);
    for (int day = 1; day <= length; ++day) {
        const QRectF cell = dateRect(size, day);
        // The ring goes down before the number, so its tinted fill lies under the digits. It is
        // 0.8 of a row high, so rings in neighbouring weeks stay apart.
        if (m_page.marked.contains(day)) {
            const double r = kRingOfRow * rowHeight(size);
            p.setPen(QPen(kGold, kRingWidth * h));
            p.setBrush(withAlpha(kGold, 0.25));
            p.drawEllipse(cell.center(), r * 1.15, r);
        }
        // Friday is found from the date itself, not from the column, which differs between reading
        // directions.
        const bool friday = calendar::weekdayOf(m_page.year, m_page.month, day) == kFriday;
        drawInRect(p, m_fmt.n(day), font, friday ? kPink : kNavy, cell, Qt::LeftToRight);
    }
}

bool CalendarPainter::shouldRepaint(const VisualPainter& old) const
{
    const auto* before = dynamic_cast<const CalendarPainter*>(&old);
    // The cast gives null when the old painter is of another kind, and that counts as a change.
    return !before || !(before->m_page == m_page) || !(before->m_fmt == m_fmt);
}

} // namespace tiko
