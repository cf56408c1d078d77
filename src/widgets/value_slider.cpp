/*
 * Keeps a number inside a fixed range and lets mouse and keys move it. Both kinds of input end in
 * setValue(), which clamps, repaints and emits valueChanged; the end of a drag and each handled
 * key also emit released. Painting goes the other way, from the value through share() to the
 * knob's place. valueAt() and knobRect() mirror right-to-left layouts in the same way and have to
 * stay inverses, or the knob would leave the pointer.
 */
#include "widgets/value_slider.h"

#include "core/theme.h"
#include "widgets/focus_ring.h"
#include "widgets/paint_helpers.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace tiko {

namespace {
constexpr int kPageSteps = 4;
} // namespace

// The bounds may come in either order. The default step is a twentieth of the range, so 0.5 for 0
// to 10.
ValueSlider::ValueSlider(double minimum, double maximum, QWidget* parent)
    : QWidget(parent), m_min(std::min(minimum, maximum)), m_max(std::max(minimum, maximum)), m_value(m_min),
      m_step((m_max - m_min) / 20.0)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ValueSlider::setValue(double value)
{
    const double v = std::clamp(value, m_min, m_max);
    // Compared after clamping, so dragging on past an end emits nothing more.
    if (v == m_value)
        return;
    m_value = v;
    update();
    emit valueChanged(m_value);
}

void ValueSlider::setStep(double step)
{
    if (step > 0)
        m_step = step;
}

double ValueSlider::share() const
{
    // An empty range would divide by zero; its knob rests at the start.
    return m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0.0;
}

// With a width of 330 the track runs from 15 to 315: x = 90 gives k = 75 / 300 = 0.25, which in a
// range of 0 to 10 is 2.5, or 7.5 right-to-left. The result is not rounded to the step.
double ValueSlider::valueAt(double x) const
{
    // At least 1, so a widget no wider than its knob does not divide by zero.
    const double span = std::max(1.0, trackRight() - trackLeft());
    double k = std::clamp((x - trackLeft()) / span, 0.0, 1.0);
    if (layoutDirection() == Qt::RightToLeft)
        k = 1 - k;
    return m_min + k * (m_max - m_min);
}

QRectF ValueSlider::knobRect() const
{
    double k = share();
    if (layoutDirection() == Qt::RightToLeft)
        k = 1 - k;
    const double x = trackLeft() + k * (trackRight() - trackLeft());
    return QRectF(x - kKnob / 2, height() / 2.0 - kKnob / 2, kKnob, kKnob);
}

void ValueSlider::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double y = height() / 2.0 - kTrack / 2;
    const QRectF track(trackLeft(), y, trackRight() - trackLeft(), kTrack);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::sliderRest);
    p.drawRoundedRect(track, kTrack / 2, kTrack / 2);
    const QRectF knob = knobRect();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QRectF filled = rtl ? QRectF(QPointF(knob.center().x(), y), QPointF(track.right(), y + kTrack))
                              : QRectF(QPointF(track.left(), y), QPointF(knob.center().x(), y + kTrack));
    p.setBrush(isEnabled() ? palette::accent : palette::sliderRest.darker(120));
    p.drawRoundedRect(filled, kTrack / 2, kTrack / 2);
    p.setBrush(QColor(0, 0, 0, 35));
    p.drawEllipse(knob.translated(0, 1.5));
    p.setBrush(Qt::white);
    p.setPen(QPen(isEnabled() ? palette::accent : palette::sliderRest.darker(120), 4));
    // The pen is 4 wide and centred on the outline, so an inset of 2 keeps the ring inside the
    // knob's rectangle.
    p.drawEllipse(knob.adjusted(2, 2, -2, -2));
    if (showsFocus(this))
        paintFocusRing(p, knob.adjusted(-5, -5, 5, 5), kKnob / 2 + 5);
}

void ValueSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_dragging = true;
    setValue(valueAt(event->position().x()));
    event->accept();
}

void ValueSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        event->ignore();
        return;
    }
    setValue(valueAt(event->position().x()));
}

void ValueSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        event->ignore();
        return;
    }
    m_dragging = false;
    setValue(valueAt(event->position().x()));
    emit released(m_value);
}

void ValueSlider::keyPressEvent(QKeyEvent* event)
{
    // Left means "less" in left-to-right text and "more" in right-to-left.
    const double forward = layoutDirection() == Qt::RightToLeft ? -1 : 1;
    double next = m_value;
    switch (event->key()) {
    case Qt::Key_Right: next += forward * m_step; break;
    case Qt::Key_Left: next -= forward * m_step; break;
    case Qt::Key_Up: next += m_step; break;
    case Qt::Key_Down: next -= m_step; break;
    case Qt::Key_PageUp: next += kPageSteps * m_step; break;
    case Qt::Key_PageDown: next -= kPageSteps * m_step; break;
    case Qt::Key_Home: next = m_min; break;
    case Qt::Key_End: next = m_max; break;
    default: QWidget::keyPressEvent(event); return;
    }
    setValue(next);
    // Sent even when the value was already at its end and did not move.
    emit released(m_value);
    event->accept();
}

} // namespace tiko
