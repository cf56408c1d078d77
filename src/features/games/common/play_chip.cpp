/*
 * Draws an answer option as a rounded box with a child label on top, and turns mouse and key input
 * into a tap or a drag. A press inside the box arms the chip; moving far enough with a drag layer
 * set hands the gesture to that layer, and otherwise the release decides whether it was a tap. The
 * pressed and dragging flags carry this from event to event, and Escape or hiding clears both.
 * Box, label and hit area all derive from boxRect(), so they stay in step when the style changes.
 */
#include "features/games/common/play_chip.h"

#include "core/theme.h"
#include "features/games/common/drag_layer.h"
#include "features/games/common/option_label.h"
#include "widgets/accessibility.h"
#include "widgets/focus_ring.h"
#include "widgets/paint_helpers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace tiko {

namespace {

SoftShadow chipShadow()
{
    return SoftShadow(palette::quietBorder, 4, QPointF(0, 2));
}

const PlayChip::Look kPlain{Qt::white, palette::ink, palette::lavender};

} // namespace

PlayChip::PlayChip(FrameClock& clock, ChoiceOption option, NumFmt fmt, Style style, QWidget* parent)
    : QWidget(parent), m_option(std::move(option)), m_fmt(fmt), m_style(style),
      m_shadow(chipShadow()), m_look(kPlain), m_background(clock, style.changeMs, kPlain.background),
      m_border(clock, style.changeMs, kPlain.border)
{
    setFocusPolicy(Qt::NoFocus);
    setAccessibleRole(this, QAccessible::StaticText);
    // Both colours start at the plain look and repaint the chip on their frames, which is how a
    // glide becomes visible.
    m_background.setOnFrame([this] { update(); });
    m_border.setOnFrame([this] { update(); });
    buildLabel();
    setAccessibleName(text());
}

QString PlayChip::text() const
{
    return OptionLabel::textOf(m_option, m_fmt);
}

void PlayChip::buildLabel()
{
    // The first call finds a null pointer, which delete accepts. Later calls replace the label, so
    // a pointer obtained from label() before must be fetched again. The new label takes over the
    // current colour and ghost state.
    delete m_label;
    m_label = new OptionLabel(m_option, m_fmt, m_style.labelSize, m_look.label, this);
    m_label->setOpacity(m_ghost ? kGhostOpacity : 1.0);
    m_label->show();
    placeLabel();
}

void PlayChip::setLook(const Look& look)
{
    // Compares with the look being glided to, not the colours on screen, so repeating a look in
    // mid-glide changes nothing.
    if (look == m_look)
        return;
    m_look = look;
    m_background.setTarget(look.background);
    m_border.setTarget(look.border);
    // The label takes its new colour at once; only background and border glide.
    m_label->setColor(look.label);
    update();
}

void PlayChip::setStyle(const Style& style)
{
    const bool newLabel = style.labelSize != m_style.labelSize;
    // Stored before the label is rebuilt, because buildLabel() reads the size and the placement
    // from it.
    m_style = style;
    if (newLabel)
        buildLabel();
    placeLabel();
    updateGeometry();
    update();
}

void PlayChip::setFmt(const NumFmt& fmt)
{
    m_fmt = fmt;
    m_label->setFmt(fmt);
    // This replaces whatever accessible name was set from outside, so a game that adds its state
    // to the name has to set it again afterwards.
    setAccessibleName(text());
    updateGeometry();
}

void PlayChip::setOnTap(std::function<void()> onTap)
{
    m_onTap = std::move(onTap);
    setFocusPolicy(m_onTap ? Qt::StrongFocus : Qt::NoFocus);
    setAccessibleRole(this, m_onTap ? QAccessible::Button : QAccessible::StaticText);
    updateCursor();
}

void PlayChip::setDrag(DragLayer* layer, int data, double imageOpacity)
{
    // The running drag is cancelled while the old layer is still at hand; the next assignment
    // drops it.
    if (!layer && m_dragging && m_layer)
        m_layer->cancel();
    m_layer = layer;
    m_data = data;
    m_imageOpacity = imageOpacity;
    if (!layer)
        m_dragging = false;
    updateCursor();
}

bool PlayChip::isDraggable() const
{
    return !m_layer.isNull();
}

void PlayChip::updateCursor()
{
    if (m_layer)
        setCursor(Qt::OpenHandCursor);
    else if (m_onTap)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void PlayChip::setGhost(bool ghost)
{
    if (ghost == m_ghost)
        return;
    m_ghost = ghost;
    m_label->setOpacity(ghost ? kGhostOpacity : 1.0);
    update();
}

// Calls a copy of the action, which stays valid even if the action replaces m_onTap or destroys
// this chip.
void PlayChip::tap()
{
    // The action may rebuild the activity; it runs last.
    if (auto action = m_onTap)
        action();
}

QRectF PlayChip::boxRect() const
{
    QRectF box = QRectF(rect()).marginsRemoved(QMarginsF(m_style.margin));
    // A fixed height is centred in the room inside the margin: height 40 in a room of 60 starts at
    // 10 and ends at 50. With less room than that, the box fills what there is.
    if (m_style.height > 0 && box.height() > m_style.height) {
        box.setTop(box.center().y() - m_style.height / 2.0);
        box.setHeight(m_style.height);
    }
    return box;
}

QSize PlayChip::sizeHint() const
{
    const QSize label = m_label->sizeHint();
    const QMargins& pad = m_style.padding;
    const QMargins& m = m_style.margin;
    // The border is rounded up to whole pixels and counted for both sides, so a width of 2.5 adds
    // 6.
    const int border = int(std::ceil(m_style.borderWidth)) * 2;
    const int boxH = m_style.height > 0 ? m_style.height : label.height() + pad.top() + pad.bottom() + border;
    return {label.width() + pad.left() + pad.right() + border + m.left() + m.right(), boxH + m.top() + m.bottom()};
}

QSize PlayChip::minimumSizeHint() const
{
    const QMargins& m = m_style.margin;
    const int boxH = m_style.height > 0 ? m_style.height : 24;
    return {40 + m.left() + m.right(), boxH + m.top() + m.bottom()};
}

void PlayChip::resizeEvent(QResizeEvent*)
{
    placeLabel();
}

void PlayChip::placeLabel()
{
    if (!m_label)
        return;
    const double b = m_style.borderWidth;
    const QRectF inner = boxRect().adjusted(b, b, -b, -b).marginsRemoved(QMarginsF(m_style.padding));
    m_label->setGeometry(inner.toAlignedRect());
}

void PlayChip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // This fades only what the chip paints itself. The label is a widget of its own and gets the
    // same opacity separately.
    p.setOpacity(m_ghost ? kGhostOpacity : 1.0);
    const QRectF box = boxRect();
    // Capped at half the height, so a low box gets fully round ends: radius 18 at height 30
    // becomes 15.
    const double r = std::min(m_style.radius, box.height() / 2);
    if (m_style.shadow)
        m_shadow.paint(p, box, r);
    p.setPen(Qt::NoPen);
    p.setBrush(m_background.value());
    p.drawRoundedRect(box, r, r);
    if (m_style.borderWidth > 0) {
        // A pen is centred on its path, so the path moves in by half the width to keep the whole
        // stroke inside the box. The radius shrinks equally to keep the outer curve on r.
        const double half = m_style.borderWidth / 2;
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(m_border.value(), m_style.borderWidth));
        p.drawRoundedRect(box.adjusted(half, half, -half, -half), r - half, r - half);
    }
    if (showsFocus(this))
        paintFocusRing(p, box.adjusted(-2, -2, 2, 2), r + 2);
}

void PlayChip::mousePressEvent(QMouseEvent* event)
{
    const bool active = m_onTap || m_layer;
    // Presses in the margin, or on a chip with neither action nor layer, are ignored and pass on
    // to the parent.
    if (!active || event->button() != Qt::LeftButton || !boxRect().contains(event->position())) {
        event->ignore();
        return;
    }
    if (m_layer)
        m_layer->finishReturn();
    m_pressed = true;
    m_dragging = false;
    m_pressAt = event->position().toPoint();
    event->accept();
}

void PlayChip::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed) {
        event->ignore();
        return;
    }
    event->accept();
    if (m_dragging) {
        if (m_layer)
            m_layer->moveTo(event->globalPosition());
        return;
    }
    const QPoint moved = event->position().toPoint() - m_pressAt;
    // Without a layer no distance starts a drag, so a release back inside the box still taps. With
    // a drag distance of 10, moving 6 across and 4 down is enough.
    if (!m_layer || moved.manhattanLength() < QApplication::startDragDistance())
        return;
    m_dragging = true;
    // The picture keeps the point where the chip was pressed under the pointer.
    m_layer->begin(this, m_data, m_pressAt, event->globalPosition(), m_imageOpacity,
                   [self = QPointer<PlayChip>(this)](bool ghost) {
                       // The guarded pointer lets the layer call back after the chip is gone.
                       if (self)
                           self->setGhost(ghost);
                   });
}

void PlayChip::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressed || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    // The flags are reset before release() or tap() runs, and no member is used after the tap,
    // since its action may destroy the chip.
    m_pressed = false;
    if (m_dragging) {
        m_dragging = false;
        if (m_layer)
            m_layer->release(event->globalPosition());
        return;
    }
    if (boxRect().contains(event->position()))
        tap();
}

void PlayChip::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool activates
        = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select;
    if (key == Qt::Key_Escape && m_dragging && m_layer) {
        // With the press cleared too, the mouse release that follows is ignored instead of
        // counting as a tap.
        m_dragging = false;
        m_pressed = false;
        m_layer->cancel();
        event->accept();
        return;
    }
    // A held key taps once, as its repeats go to the base class along with every key not handled
    // here.
    if (!m_onTap || !activates || event->isAutoRepeat()) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    tap();
}

void PlayChip::hideEvent(QHideEvent* event)
{
    // A chip that disappears in mid-drag sends its picture home.
    if (m_dragging && m_layer)
        m_layer->cancel();
    m_dragging = false;
    m_pressed = false;
    QWidget::hideEvent(event);
}

} // namespace tiko
