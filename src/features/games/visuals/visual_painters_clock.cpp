#include "features/games/visuals/visual_painters.h"

#include "features/games/visuals/visual_painting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace tiko {

namespace {

using namespace painting;

// Lengths as fractions of the face radius R.
constexpr double kFaceOfBox = 0.95;
constexpr double kRingWidth = 0.07;
constexpr double kMajorTickFrom = 0.8;
constexpr double kMinorTickFrom = 0.86;
constexpr double kTickTo = 0.9;
constexpr double kMajorTickWidth = 0.025;
constexpr double kMinorTickWidth = 0.012;
constexpr double kMajorTickOpacity = 0.8;
constexpr double kMinorTickOpacity = 0.3;
constexpr double kNumeralSize = 0.17;
constexpr double kNumeralDistance = 0.64;
constexpr int kNumeralWeight = 800;
constexpr double kHourHandShare = 0.6; // of the minute hand, as on a school clock
constexpr double kHourHandWidth = 0.08;
constexpr double kMinuteHandLongest = 0.75;
constexpr double kMinuteHandWidth = 0.045;
constexpr double kHandClearance = 0.03; // between a hand's tip and a numeral
constexpr double kHubRadius = 0.06;

// The point at `distance` from `c` in the direction `degrees`, clockwise from
// the positive x axis on screen (so -90 is straight up).
QPointF polar(QPointF c, double distance, double degrees)
{
    const double a = qDegreesToRadians(degrees);
    return {c.x() + distance * qCos(a), c.y() + distance * qSin(a)};
}

void strokeLine(QPainter& p, QPointF from, QPointF to, const QColor& color, double width, Qt::PenCapStyle cap)
{
    p.setPen(QPen(color, width, Qt::SolidLine, cap));
    p.drawLine(from, to);
}

} // namespace

void ClockPainter::paintBox(QPainter& painter, const QSizeF& size) const
{
    const QPointF c(size.width() / 2, size.height() / 2);
    const double r = kFaceOfBox * qMin(size.width(), size.height()) / 2;
    paintFace(painter, c, r);
    paintTicks(painter, c, r);
    paintNumerals(painter, c, r);
    paintHands(painter, c, r);
}

bool ClockPainter::shouldRepaint(const VisualPainter& old) const
{
    const auto* before = dynamic_cast<const ClockPainter*>(&old);
    return !before || before->m_hour != m_hour || before->m_minute != m_minute || !(before->m_fmt == m_fmt);
}

void ClockPainter::paintFace(QPainter& p, QPointF c, double r) const
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kViolet, kRingWidth * r));
    p.drawEllipse(c, r, r);
}

void ClockPainter::paintTicks(QPainter& p, QPointF c, double r) const
{
    for (int i = 0; i < 60; ++i) {
        const bool major = i % 5 == 0;
        const double angle = i * 6.0 - 90;
        strokeLine(p, polar(c, (major ? kMajorTickFrom : kMinorTickFrom) * r, angle), polar(c, kTickTo * r, angle),
                   withAlpha(kNavy, major ? kMajorTickOpacity : kMinorTickOpacity),
                   (major ? kMajorTickWidth : kMinorTickWidth) * r, Qt::FlatCap);
    }
}

void ClockPainter::paintNumerals(QPainter& p, QPointF c, double r) const
{
    const QFont font = textFont(kNumeralSize * r, kNumeralWeight);
    for (int k = 1; k <= 12; ++k)
        drawCentred(p, m_fmt.digits(QString::number(k)), font, kNavy, polar(c, kNumeralDistance * r, k * 30.0 - 90),
                    Qt::LeftToRight);
}

double ClockPainter::minuteHandLength(double r) const
{
    // The numerals sit as drawCentred puts them: their line box centred on
    // the anchor. The nearest point of any numeral's glyphs bounds the hand
    // whichever way it points, its round cap included.
    const QFontMetricsF fm(textFont(kNumeralSize * r, kNumeralWeight));
    double nearest = kMinuteHandLongest * r;
    for (int k = 1; k <= 12; ++k) {
        const QString numeral = m_fmt.digits(QString::number(k));
        const QPointF anchor = polar(QPointF(0, 0), kNumeralDistance * r, k * 30.0 - 90);
        const QPointF baseline(anchor.x() - fm.horizontalAdvance(numeral) / 2, anchor.y() - fm.height() / 2 + fm.ascent());
        const QRectF ink = fm.tightBoundingRect(numeral).translated(baseline);
        const double dx = std::max({ink.left(), -ink.right(), 0.0});
        const double dy = std::max({ink.top(), -ink.bottom(), 0.0});
        nearest = std::min(nearest, std::hypot(dx, dy));
    }
    return std::max(0.0, nearest - (kMinuteHandWidth / 2 + kHandClearance) * r);
}

double ClockPainter::hourHandLength(double r) const
{
    return kHourHandShare * minuteHandLength(r);
}

void ClockPainter::paintHands(QPainter& p, QPointF c, double r) const
{
    // The hour hand creeps on with the minutes, so at half past it sits
    // between two numerals as on a real clock.
    const double hourAngle = ((m_hour % 12) + m_minute / 60.0) * 30 - 90;
    const double minuteAngle = m_minute * 6.0 - 90;
    const double minuteLength = minuteHandLength(r);
    strokeLine(p, c, polar(c, kHourHandShare * minuteLength, hourAngle), kNavy, kHourHandWidth * r, Qt::RoundCap);
    strokeLine(p, c, polar(c, minuteLength, minuteAngle), kPink, kMinuteHandWidth * r, Qt::RoundCap);
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    p.drawEllipse(c, kHubRadius * r, kHubRadius * r);
}

} // namespace tiko
