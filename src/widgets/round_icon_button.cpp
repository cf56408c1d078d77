/*
 * Paints a round button in layers from the shadow up to the focus ring, each placed from
 * circleRect(). The widget is larger than its circle by the shadow's margins, so tapShape() gives
 * the base class the circle alone. setColor() only sets a target; the animation's frames repaint
 * until it is reached.
 */
#include "widgets/round_icon_button.h"

#include "core/theme.h"
#include "widgets/focus_ring.h"
#include "widgets/paint_helpers.h"

#include <QPainter>

namespace tiko {

namespace {
constexpr double kElevation = 2;
constexpr double kShadowOpacity = 0.26;
} // namespace

RoundIconButton::RoundIconButton(FrameClock& clock, Icon icon, QWidget* parent)
    : Tappable(clock, parent), m_shadow(SoftShadow::forElevation(kElevation, kShadowOpacity)),
      m_fill(clock, kChangeMs, Qt::white), m_icon(icon)
{
    m_fill.setOnFrame([this] { update(); });
    // m_shadow is already built here, which sizeHint() needs for its margins.
    setFixedSize(sizeHint());
    setTooltip(QString());
}

void RoundIconButton::setIcon(Icon icon)
{
    m_icon = icon;
    update();
}

void RoundIconButton::setTooltip(const QString& tooltip)
{
    setToolTip(tooltip);
    setAccessibleName(tooltip);
}

void RoundIconButton::setColor(std::optional<QColor> color)
{
    m_fill.setTarget(color.value_or(QColor(Qt::white)));
}

QRectF RoundIconButton::circleRect() const
{
    const QMarginsF m = m_shadow.margins();
    // The circle is off centre because the shadow drops: elevation 2 gives a blur of 5.4 and a
    // drop of 2, so it starts at (5.4, 3.4).
    return QRectF(m.left(), m.top(), kDiameter, kDiameter);
}

QSize RoundIconButton::sizeHint() const
{
    // Margins of 5.4 left and right make 62.8 across, 3.4 and 7.4 make 62.8 down, and toSize()
    // rounds both to 63.
    return QRectF(QPointF(0, 0), QSizeF(kDiameter, kDiameter)).marginsAdded(m_shadow.margins()).size().toSize();
}

QPainterPath RoundIconButton::tapShape() const
{
    QPainterPath shape;
    shape.addEllipse(circleRect());
    return shape;
}

void RoundIconButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF circle = circleRect();
    m_shadow.paint(p, circle, kDiameter / 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(m_fill.value());
    p.drawEllipse(circle);
    if (isHovered() && isTappable()) {
        p.setBrush(withOpacity(palette::ink, 0.05));
        p.drawEllipse(circle);
    }
    paintRipple(p, palette::ink);
    const QRectF iconBox(circle.center() - QPointF(kIconSize / 2.0, kIconSize / 2.0), QSizeF(kIconSize, kIconSize));
    paintIcon(p, m_icon, iconBox, palette::ink, layoutDirection());
    // Both the rectangle and the corner radius grow by 3, so the ring stays concentric with the
    // circle.
    if (showsFocus(this))
        paintFocusRing(p, circle.adjusted(-3, -3, 3, 3), kDiameter / 2.0 + 3);
}

} // namespace tiko
