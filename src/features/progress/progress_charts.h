#pragma once

#include "core/number_format.h"
#include "models/progress_figures.h"

#include <QColor>
#include <QRectF>

class QPainter;

namespace tiko {

// The progress charts, drawn on any painter: the page's widgets and the
// printed report use the same ones. Sizes are in the painter's pixels; the
// weeks run in the reading direction of `fmt.lang` (the latest last).

enum class WeekMeasure { minutes, stars };

struct ChartStyle {
    NumFmt fmt;
    double textPx = 13; // axis labels; values are drawn a little larger
};

QColor subjectColor(Subject subject);

// Stacked bars of the week's minutes or stars, one colour per subject, with
// the week's total above each bar and the week's Saturday below.
void paintWeekBars(QPainter& p, const QRectF& box, const ProgressFigures& figures, WeekMeasure measure,
                   const ChartStyle& style);

// One line per subject of the share right at the first try, 0 to 100 %; a
// week without answers leaves a gap in the line.
void paintAccuracyLines(QPainter& p, const QRectF& box, const ProgressFigures& figures, const ChartStyle& style);

// A swatch and the name of each subject, in one row from the reading side.
void paintSubjectLegend(QPainter& p, const QRectF& box, const ChartStyle& style);

// The week's value of one subject, or of all when `subject` is none.
int weekValue(const WeekFigures& week, WeekMeasure measure, std::optional<Subject> subject = std::nullopt);

// The top of the value axis for `highest`: four grid lines a round step
// apart (1, 2, 5, 10, 20, 25, 50, 100 ...), so they fall on whole numbers.
int axisTop(int highest);

} // namespace tiko
