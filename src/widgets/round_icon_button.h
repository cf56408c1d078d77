#pragma once

#include "platform/animation/animated_value.h"
#include "widgets/icons.h"
#include "widgets/soft_shadow.h"
#include "widgets/tappable.h"

#include <optional>

namespace tiko {

// A round raised button, 52 × 52, with a navy icon of 28 in its middle and a
// tooltip. The circle is filled with `color` (white when none); changes glide
// over 200 ms. Without an action it shows but does not react.
//
// The widget adds the shadow's margin around the 52 × 52 circle.
class RoundIconButton : public Tappable {
    Q_OBJECT
public:
    static constexpr int kDiameter = 52;
    static constexpr int kIconSize = 28;
    static constexpr int kChangeMs = 200;

    RoundIconButton(FrameClock& clock, Icon icon, QWidget* parent = nullptr);

    Icon icon() const { return m_icon; }
    void setIcon(Icon icon);
    // Also the accessible name; "" when none.
    void setTooltip(const QString& tooltip);
    void setColor(std::optional<QColor> color);
    QColor shownColor() const { return m_fill.value(); }

    QRectF circleRect() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    QPainterPath tapShape() const override;
    void paintEvent(QPaintEvent* event) override;

private:
    SoftShadow m_shadow;
    AnimatedValue<QColor> m_fill;
    Icon m_icon;
};

} // namespace tiko
