/*
 * Shifts a child widget sideways around the place its layout gives it. setTrigger() starts the
 * run, and each frame placeChild() adds the current offset() to the resting left edge.
 */
#include "widgets/shake.h"

#include <QEvent>
#include <QHBoxLayout>

#include <cmath>

namespace tiko {

Shake::Shake(FrameClock& clock, QWidget* parent)
    : QWidget(parent), m_run(clock, kDurationMs), m_layout(new QHBoxLayout(this))
{
    const int side = int(kJolt);
    m_layout->setContentsMargins(side, 0, side, 0);
    m_run.setOnFrame([this] { placeChild(); });
}

void Shake::setChild(QWidget* child)
{
    if (child == m_child)
        return;
    // Deleting a widget also takes it out of its layout.
    delete m_child;
    m_child = child;
    if (m_child)
        m_layout->addWidget(m_child);
}

void Shake::setTrigger(int trigger)
{
    if (trigger == m_trigger)
        return;
    m_trigger = trigger;
    m_run.start();
}

double Shake::offset() const
{
    if (!m_run.isRunning())
        return 0;
    const double v = m_run.value();
    // The sign flips with each twelfth of the run: at v = 0.25 the step is 3, which is odd, so the
    // offset is -10 * 0.75 = -7.5.
    const double sign = (int(std::floor(kJolts * v)) % 2 == 0) ? 1.0 : -1.0;
    return kJolt * (1 - v) * sign;
}

bool Shake::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // The layout puts the child back at rest; the jolt goes on top of it.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize)
        placeChild();
    return handled;
}

void Shake::placeChild()
{
    if (!m_child)
        return;
    // Measured from the layout's edge, not from the child's current x, so offsets never add up.
    const QRect rest = m_layout->contentsRect();
    m_child->move(rest.left() + int(std::lround(offset())), m_child->y());
}

} // namespace tiko
