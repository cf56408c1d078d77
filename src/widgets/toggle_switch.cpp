/*
 * Draws a pill switch whose knob and track colour both follow one animated value, m_knob, running
 * from 0 (off) to 1 (on). A change of the check state only sets that value's target; its frames
 * then ask for repaints, and paintEvent reads how far it has come. The geometry is worked out from
 * the widget's rectangle on each call, so a resize leaves nothing to bring up to date.
 */
#include "widgets/toggle_switch.h"

#include "core/theme.h"
#include "widgets/focus_ring.h"
#include "widgets/paint_helpers.h"

#include <QKeyEvent>
#include <QPainter>

namespace tiko {

namespace {
constexpr double kFocusPad = 4;
constexpr double kKnobInset = 4;
} // namespace

ToggleSwitch::ToggleSwitch(FrameClock& clock, QWidget* parent) : QAbstractButton(parent), m_knob(clock, kGlideMs, 0.0)
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_knob.setOnFrame([this] { update(); });
}

QSize ToggleSwitch::sizeHint() const
{
    return QSize(int(kTrackW + 2 * kFocusPad), int(kTrackH + 2 * kFocusPad));
}

QRectF ToggleSwitch::trackRect() const
{
    const QRectF r(rect());
    return QRectF(r.center().x() - kTrackW / 2.0, r.center().y() - kTrackH / 2.0, kTrackW, kTrackH);
}

QRectF ToggleSwitch::knobRect() const
{
    const QRectF track = trackRect();
    // The knob is 36 - 2 * 4 = 28 wide and travels 64 - 8 - 28 = 28, so its left edge goes from 4
    // to 32 inside the track and a gap of 4 stays at both ends.
    const double d = kTrackH - 2 * kKnobInset;
    const double travel = track.width() - 2 * kKnobInset - d;
    double along = travel * m_knob.value();
    if (layoutDirection() == Qt::RightToLeft)
        along = travel - along;
    return QRectF(track.left() + kKnobInset + along, track.top() + kKnobInset, d, d);
}

void ToggleSwitch::nextCheckState()
{
    QAbstractButton::nextCheckState();
    // Must follow the base call, which is what flips isChecked().
    m_knob.setTarget(isChecked() ? 1.0 : 0.0);
}

void ToggleSwitch::checkStateSet()
{
    m_knob.setTarget(isChecked() ? 1.0 : 0.0);
    QAbstractButton::checkStateSet();
}

void ToggleSwitch::keyPressEvent(QKeyEvent* event)
{
    // Repeats of a held key go to the base class, so holding Return does not flip the switch back
    // and forth.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void ToggleSwitch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track = trackRect();
    const QColor on = isEnabled() ? palette::accent : palette::accent.lighter(150);
    p.setPen(Qt::NoPen);
    p.setBrush(mixed(palette::switchOff, on, m_knob.value()));
    p.drawRoundedRect(track, kTrackH / 2.0, kTrackH / 2.0);
    const QRectF knob = knobRect();
    p.setBrush(QColor(0, 0, 0, 30));
    p.drawEllipse(knob.translated(0, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(knob);
    if (showsFocus(this))
        paintFocusRing(p, track.adjusted(-kFocusPad, -kFocusPad, kFocusPad, kFocusPad), kTrackH / 2.0 + kFocusPad);
}

} // namespace tiko
