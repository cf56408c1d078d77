/*
 * Draws a rotating arc over a faint full ring. The visibility watch starts and stops the loop
 * animation, and each of its frames asks for a repaint that reads the loop's value.
 */
#include "widgets/spinner.h"

#include <QPainter>

namespace tiko {

namespace {
constexpr int kTurnMs = 1000;
constexpr double kStroke = 5;
} // namespace

Spinner::Spinner(FrameClock& clock, QColor color, QWidget* parent)
    : QWidget(parent), m_turn(clock, kTurnMs), m_color(std::move(color)),
      m_seen(this, [this](bool seen) { seen ? m_turn.start() : m_turn.stop(); })
{
    setFixedSize(sizeHint());
    setAccessibleName(QStringLiteral("Loading"));
    m_turn.setOnFrame([this] { update(); });
}

void Spinner::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(kStroke, kStroke, -kStroke, -kStroke);
    QPen track(QColor(m_color.red(), m_color.green(), m_color.blue(), 40), kStroke);
    p.setPen(track);
    p.drawEllipse(box);
    QPen arc(m_color, kStroke, Qt::SolidLine, Qt::RoundCap);
    p.setPen(arc);
    // drawArc counts in sixteenths of a degree, anticlockwise when positive, so the minus sign
    // turns the arc clockwise: a value of 0.25 gives -1440, a quarter turn.
    const int start = int(-m_turn.value() * 360 * 16);
    p.drawArc(box, start, 100 * 16);
}

} // namespace tiko
