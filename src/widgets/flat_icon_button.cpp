/*
 * Paints a round button in layers, back to front: a faint disc under the pointer, the ripple, the
 * icon, then the focus ring.
 */
#include "widgets/flat_icon_button.h"

#include "widgets/focus_ring.h"
#include "widgets/paint_helpers.h"

#include <QPainter>

namespace tiko {

FlatIconButton::FlatIconButton(FrameClock& clock, Icon icon, QColor color, QWidget* parent)
    : Tappable(clock, parent), m_icon(icon), m_color(std::move(color))
{
    setFixedSize(kSide, kSide);
}

QPainterPath FlatIconButton::tapShape() const
{
    QPainterPath shape;
    shape.addEllipse(QRectF(rect()));
    return shape;
}

void FlatIconButton::paintIconInto(QPainter& p, const QRectF& box) const
{
    // Keeps the icon's share of the button at any box width: a box 72 wide gives k = 2 and an icon
    // 48 across.
    const double k = box.width() / kSide;
    const QRectF icon(box.center() - QPointF(kIconSize * k / 2, kIconSize * k / 2),
                      QSizeF(kIconSize * k, kIconSize * k));
    paintIcon(p, m_icon, icon, m_color, layoutDirection());
}

void FlatIconButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (isHovered() && isTappable()) {
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(m_color, 0.10));
        p.drawEllipse(QRectF(rect()));
    }
    paintRipple(p, m_color);
    paintIconInto(p, QRectF(rect()));
    // Half the side as corner radius turns the rounded ring into a circle.
    if (showsFocus(this))
        paintFocusRing(p, QRectF(rect()), kSide / 2.0);
}

} // namespace tiko
