/*
 * Scales a centred row of stars along an elastic curve. pop() starts the animation, and both its
 * frames and the widget's resizes run place(); with no animation running the row stands at full
 * size.
 */
#include "features/lesson/star_pop.h"

#include "widgets/star_row.h"

namespace tiko {

namespace {
// Room for the overshoot of the elastic curve.
constexpr double kRoom = 1.3;
} // namespace

StarPop::StarPop(FrameClock& clock, int stars, double size, QWidget* parent)
    : QWidget(parent), m_row(new StarRow(stars, size, this)), m_size(size),
      m_pop(clock, kPopMs, QEasingCurve(QEasingCurve::OutElastic))
{
    m_pop.setOnFrame([this] { place(); });
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize StarPop::sizeHint() const
{
    // Measures a separate full-size row, because the star size of m_row changes during the pop and
    // the layout should not move with it.
    StarRow probe(3, m_size);
    return (QSizeF(probe.sizeHint()) * kRoom).toSize();
}

double StarPop::scale() const
{
    return m_pop.isRunning() ? m_pop.value() : 1.0;
}

void StarPop::pop()
{
    m_pop.start();
    place();
}

void StarPop::resizeEvent(QResizeEvent*)
{
    place();
}

void StarPop::place()
{
    const double s = std::max(0.0, scale());
    // Size first: the hint read next must be that of the new star size, or the row would sit off
    // centre.
    m_row->setStarSize(m_size * s);
    const QSize hint = m_row->sizeHint();
    m_row->setGeometry(QRect(QPoint((width() - hint.width()) / 2, (height() - hint.height()) / 2), hint));
}

} // namespace tiko
