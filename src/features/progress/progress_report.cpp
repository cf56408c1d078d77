/*
 * Writes a child's figures to an A4 PDF. A small writer keeps a vertical position that moves down
 * the page as lines, table rows and chart boxes are placed, so the order of calls is the order on
 * paper. Text goes through the writer, while the shared chart functions paint into boxes reserved
 * from the same position. Both work on one painter and mirror themselves for right-to-left
 * languages.
 */
#include "features/progress/progress_report.h"

#include "core/theme.h"
#include "features/progress/progress_charts.h"
#include "features/progress/progress_texts.h"
#include "l10n/counted_texts.h"
#include "widgets/paint_helpers.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace tiko {

namespace {

// Laid out in pixels of 96 to the inch: A4 is 794 by 1123 of them.
constexpr int kDpi = 96;
constexpr double kMargin = 48;
constexpr double kRow = 21;

// Draws lines of text down the page from the reading side.
class PageWriter {
public:
    PageWriter(QPainter& p, const QRectF& page, const NumFmt& fmt)
        : m_p(p), m_page(page), m_y(page.top()), m_rtl(isRightToLeft(fmt.lang))
    {
        // AlignLeading in the methods below resolves through this direction, so text starts on the
        // right for a right-to-left language without a case of its own.
        m_p.setLayoutDirection(m_rtl ? Qt::RightToLeft : Qt::LeftToRight);
    }

    double y() const { return m_y; }
    void skip(double height) { m_y += height; }
    // Reserves a strip of full width at the current position and moves past it. The charts are
    // given their boxes this way, so what follows starts below them.
    QRectF take(double height)
    {
        const QRectF box(m_page.left(), m_y, m_page.width(), height);
        m_y += height;
        return box;
    }

    void line(const QString& text, const QFont& font, const QColor& colour, double gapAfter = 4)
    {
        const double height = QFontMetricsF(font).height();
        m_p.setFont(font);
        m_p.setPen(colour);
        m_p.drawText(take(height), Qt::AlignVCenter | Qt::AlignLeading, text);
        m_y += gapAfter;
    }

    // One row of cells across the page; `shares` of the width in reading
    // order, the first cell aligned to the reading side, the others centred.
    void row(const QStringList& cells, const QList<double>& shares, const QFont& font, const QColor& colour)
    {
        m_p.setFont(font);
        m_p.setPen(colour);
        double from = 0;
        for (int i = 0; i < cells.size(); ++i) {
            // value() yields 0 for a missing share, so a cell beyond the list gets no width. Keep
            // `shares` as long as `cells`.
            const double width = m_page.width() * shares.value(i);
            // `from` is measured from the reading side. On a page from 0 to 700 with shares 0.55
            // and 0.25, the second cell starts at 385 left to right, and covers 140 to 315 right
            // to left.
            const double x = m_rtl ? m_page.right() - from - width : m_page.left() + from;
            const Qt::Alignment align = i == 0 ? Qt::AlignLeading : Qt::AlignHCenter;
            m_p.drawText(QRectF(x, m_y, width, kRow), Qt::AlignVCenter | align, cells[i]);
            from += width;
        }
        m_y += kRow;
    }

    // Leaves the position alone, so the line forms the upper edge of the row drawn next.
    void rule()
    {
        m_p.setPen(QPen(palette::barTrack, 1));
        m_p.drawLine(QPointF(m_page.left(), m_y), QPointF(m_page.right(), m_y));
    }

private:
    QPainter& m_p;
    QRectF m_page;
    double m_y;
    bool m_rtl;
};

QString percentOrDash(const ProgressTexts& t, const NumFmt& fmt, const SubjectPlay& play)
{
    const std::optional<int> percent = firstTryPercent(play);
    return percent ? t.percent(fmt, *percent) : QStringLiteral("–");
}

void weekTable(PageWriter& out, const ProgressFigures& figures, const NumFmt& fmt)
{
    const ProgressTexts& t = ProgressTexts::of(fmt.lang);
    // One week column and six narrower ones, adding up to 1. Three of the six are the total, stars
    // and first-try columns, which leaves three for subjects; another subject needs new shares.
    const QList<double> shares{0.22, 0.13, 0.13, 0.13, 0.13, 0.13, 0.13};
    QStringList header{t.week};
    for (Subject subject : allSubjects())
        header.append(label(subject).display(fmt.lang));
    header << t.total << t.starsChoice << t.firstTry;
    out.row(header, shares, cairoFont(12, 800), palette::inkSubtitle);
    for (const WeekFigures& week : figures.weeks) {
        out.rule();
        QStringList cells{t.dayAndMonth(fmt, week.first)};
        for (Subject subject : allSubjects())
            cells.append(fmt.n(week.of(subject).minutes()));
        // The row's last three cells come from the week's sum over subjects, so the percentage is
        // that of the pooled answers, not a mean of the subjects.
        const SubjectPlay total = week.total();
        cells << fmt.n(total.minutes()) << fmt.n(total.stars) << percentOrDash(t, fmt, total);
        out.row(cells, shares, cairoFont(12, 600), palette::ink);
    }
}

void practiceList(PageWriter& out, const ProgressFigures& figures, const NumFmt& fmt)
{
    const ProgressTexts& t = ProgressTexts::of(fmt.lang);
    out.line(t.needsPractice, cairoFont(17, 800), palette::ink);
    if (figures.needsPractice.isEmpty()) {
        out.line(t.nothingToPractise, cairoFont(13, 600), palette::inkSoft);
        return;
    }
    const QList<double> shares{0.55, 0.25, 0.20};
    for (const PracticeLesson& lesson : figures.needsPractice) {
        const int percent = int(std::lround(lesson.firstTryShare * 100));
        out.row({fmt.text(lesson.title), label(lesson.subject).display(fmt.lang), t.percent(fmt, percent)}, shares,
                cairoFont(13, 600), palette::ink);
    }
}

} // namespace

bool writeProgressReport(const QString& path, const Profile& child, const ProgressFigures& figures,
                         const NumFmt& fmt)
{
    QPdfWriter writer(path);
    writer.setResolution(kDpi);
    // The layout has no margins of its own, so the writer's size is the whole sheet and kMargin
    // below is the single inset. The resolution set above makes that size come out in the pixels
    // the layout counts in.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    const ProgressTexts& t = ProgressTexts::of(fmt.lang);
    writer.setTitle(t.reportTitle + QStringLiteral(" – ") + child.name);
    writer.setCreator(QStringLiteral("Vorad Dade Tiko"));
    QPainter p;
    // Starting to paint fails when the file cannot be opened for writing, and nothing has been
    // drawn by then.
    if (!p.begin(&writer))
        return false;
    const QRectF page = QRectF(0, 0, writer.width(), writer.height()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    PageWriter out(p, page, fmt);
    const ChartStyle style{fmt, 12};

    out.line(t.reportTitle + QStringLiteral(" – ") + child.name, cairoFont(26, 900), palette::ink, 2);
    out.line(t.grade(fmt, child.grade) + QStringLiteral(" – ") + t.madeOn(fmt, figures.today), cairoFont(14, 600),
             palette::inkSubtitle, 10);
    out.line(t.today + QStringLiteral(": ") + minutesCount(fmt, figures.todayPlay.minutes()) + QStringLiteral("   ")
                 + t.thisWeek + QStringLiteral(": ") + minutesCount(fmt, figures.thisWeek.minutes())
                 + t.comma() + starsCount(fmt, figures.thisWeek.stars),
             cairoFont(15, 700), palette::ink, 12);

    out.line(t.minutesChart, cairoFont(17, 800), palette::ink, 2);
    // The heights passed to take() share out one page between legend, charts, table and list, so
    // enlarging one pushes down everything after it.
    paintSubjectLegend(p, out.take(22), style);
    paintWeekBars(p, out.take(210), figures, WeekMeasure::minutes, style);
    out.skip(12);
    out.line(t.accuracyChart, cairoFont(17, 800), palette::ink, 2);
    paintAccuracyLines(p, out.take(170), figures, style);
    out.skip(12);
    out.line(t.weekByWeek + QStringLiteral(" (") + t.minutesNote + QLatin1Char(')'), cairoFont(17, 800), palette::ink,
             2);
    weekTable(out, figures, fmt);
    out.skip(14);
    practiceList(out, figures, fmt);
    // Ending the painter finishes the document, so the result is known here and not when the
    // objects are destroyed.
    return p.end();
}

} // namespace tiko
