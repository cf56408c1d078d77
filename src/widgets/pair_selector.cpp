/*
 * Handles input, state and geometry for a choice between two options. Mouse and keys both end in
 * setCurrentIndex, which stores the choice, sends the marker gliding and then emits the signal;
 * each frame of the glide asks for a repaint. Rectangles are worked out from the present size and
 * layout direction on every call, so nothing cached can go stale.
 */
#include "widgets/pair_selector.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace tiko {

PairSelector::PairSelector(FrameClock& clock, const QString& first, const QString& second, QWidget* parent)
    : QWidget(parent), m_marker(clock, kGlideMs, 0.0), m_options{first, second}
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    m_marker.setOnFrame([this] { update(); });
}

void PairSelector::setCurrentIndex(int index)
{
    // Anything but 0 counts as 1. Choosing the current option again returns early: no glide, no
    // signal.
    index = index == 0 ? 0 : 1;
    if (index == m_current)
        return;
    m_current = index;
    m_marker.setTarget(double(index));
    setAccessibleDescription(m_options[m_current]);
    update();
    // Emitted last, so a slot that reads currentIndex() already gets the new value.
    emit currentIndexChanged(index);
}

void PairSelector::setOptionText(int index, const QString& text)
{
    m_options[index == 0 ? 0 : 1] = text;
    setAccessibleDescription(m_options[m_current]);
    updateGeometry();
    update();
}

QRectF PairSelector::optionRect(int index) const
{
    const QRectF area = optionArea();
    const double half = area.width() / 2;
    // The inequality acts as an exclusive or: right-to-left text swaps the halves, putting option
    // 0 on the right.
    const bool first = (index == 0) != (layoutDirection() == Qt::RightToLeft);
    return QRectF(first ? area.left() : area.left() + half, area.top(), half, area.height());
}

QRectF PairSelector::markerRect() const
{
    const QRectF a = optionRect(0);
    const QRectF b = optionRect(1);
    const double t = markerPosition();
    // Right to left, b lies left of a and the marker moves leftwards: 200 px wide, a at 100 and b
    // at 0, t = 0.25 gives 75.
    return QRectF(a.left() + (b.left() - a.left()) * t, a.top(), a.width(), a.height());
}

void PairSelector::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // One press picks one option, even when picking it flips the layout.
    for (int i = 0; i < 2; ++i) {
        if (optionRect(i).contains(event->position())) {
            setCurrentIndex(i);
            break;
        }
    }
    event->accept();
}

void PairSelector::keyPressEvent(QKeyEvent* event)
{
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    switch (event->key()) {
    case Qt::Key_Left: setCurrentIndex(rtl ? 1 : 0); break;
    case Qt::Key_Right: setCurrentIndex(rtl ? 0 : 1); break;
    case Qt::Key_Home: setCurrentIndex(0); break;
    case Qt::Key_End: setCurrentIndex(1); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: setCurrentIndex(1 - m_current); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void PairSelector::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::FontChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace tiko
