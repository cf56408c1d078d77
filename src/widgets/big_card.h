#pragma once

#include "platform/animation/animated_value.h"
#include "widgets/soft_shadow.h"
#include "widgets/tappable.h"

#include <QMargins>
#include <QPixmap>

#include <functional>

#include <optional>

class QPainter;
class QVBoxLayout;

namespace tiko {

// A large tappable card: a raised rounded surface in `color`, with a 4 px
// border in `borderColor` when one is given (callers mark the selected card
// so), its content inset by `padding` and clipped to the rounded shape. Taps
// ripple and call the action; with none the card is inert. Colour and border
// changes glide over 200 ms.
//
// The shadow lies in a margin around the surface, inside the widget.
class BigCard : public Tappable {
    Q_OBJECT
public:
    static constexpr int kChangeMs = 200;
    static constexpr double kBorderWidth = 4;

    BigCard(FrameClock& clock, QWidget* parent = nullptr);

    // The card takes ownership of `content`; a previous content is deleted.
    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }

    QColor color() const { return m_color.target(); }
    void setColor(const QColor& color);
    std::optional<QColor> borderColor() const { return m_border; }
    void setBorderColor(std::optional<QColor> color);
    void setPadding(const QMargins& padding);
    void setPadding(int padding) { setPadding(QMargins(padding, padding, padding, padding)); }
    double radius() const { return m_radius; }
    void setRadius(double radius);

    // The rounded surface, inside the shadow's margin.
    QRectF surfaceRect() const;
    // The colours on screen now (they lag behind the targets while gliding).
    QColor shownColor() const { return m_color.value(); }
    QColor shownBorderColor() const { return m_borderShown.value(); }

protected:
    QPainterPath tapShape() const override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateMargins();
    void clipContent();
    // A picture of part of the card, drawn once for the colour shown now
    // and drawn anew when the colour, the size or the rounding changes: what
    // moves on the card (a mascot) repaints small parts of it every frame.
    struct Layer {
        QPixmap pixmap;
        QColor color;
        double radius = -1;
    };
    const QPixmap& cachedLayer(Layer& layer, const QColor& color, qreal dpr,
                               const std::function<void(QPainter&, const QColor&)>& paint);

    SoftShadow m_shadow;
    AnimatedValue<QColor> m_color;
    AnimatedValue<QColor> m_borderShown;
    std::optional<QColor> m_border;
    QMargins m_padding{16, 16, 16, 16};
    double m_radius = 24;
    QVBoxLayout* m_layout;
    QWidget* m_content = nullptr;
    Layer m_surfaceLayer; // the shadow and the surface
    Layer m_borderLayer; // apart: it lies above the ripple
};

} // namespace tiko
