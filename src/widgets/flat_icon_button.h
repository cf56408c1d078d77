#pragma once

#include "widgets/icons.h"
#include "widgets/tappable.h"

namespace tiko {

// A compact icon button without a surface of its own: the icon in a colour,
// a round ripple when tapped. The speech bubble's replay button is one.
class FlatIconButton : public Tappable {
    Q_OBJECT
public:
    static constexpr int kSide = 36;
    static constexpr int kIconSize = 24;

    FlatIconButton(FrameClock& clock, Icon icon, QColor color, QWidget* parent = nullptr);

    Icon icon() const { return m_icon; }
    const QColor& color() const { return m_color; }
    // Draws just the icon, as it looks at rest, into `box`.
    void paintIconInto(QPainter& p, const QRectF& box) const;

    QSize sizeHint() const override { return QSize(kSide, kSide); }

protected:
    QPainterPath tapShape() const override;
    void paintEvent(QPaintEvent* event) override;

private:
    Icon m_icon;
    QColor m_color;
};

} // namespace tiko
