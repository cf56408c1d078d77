#pragma once

#include "core/number_format.h"
#include "models/question.h"
#include "platform/animation/animated_value.h"
#include "widgets/soft_shadow.h"

#include <QMargins>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace tiko {

class DragLayer;
class OptionLabel;

// An answer option as a rounded chip that can be tapped, dragged, or both:
// the pieces of the match and sort activities. A tap is a press and release
// without moving (or Space / Enter with keyboard focus); moving the pressed
// chip further than the drag distance drags it instead.
class PlayChip final : public QWidget {
    Q_OBJECT
public:
    static constexpr double kGhostOpacity = 0.3;

    struct Style {
        double radius = 18;
        double borderWidth = 3;
        QMargins padding{8, 2, 8, 2};
        double labelSize = 24;
        // Room around the rounded box, where its shadow falls.
        QMargins margin{0, 0, 0, 0};
        bool shadow = true;
        int changeMs = 0; // look changes glide over this time
        int height = 0;   // fixed height of the box; 0 fills the widget
    };

    struct Look {
        QColor background;
        QColor label;
        QColor border;
        friend bool operator==(const Look&, const Look&) = default;
    };

    PlayChip(FrameClock& clock, ChoiceOption option, NumFmt fmt, Style style, QWidget* parent = nullptr);

    void setLook(const Look& look);
    const Look& look() const { return m_look; }
    // The look on screen now (it lags behind while gliding).
    QColor shownBackground() const { return m_background.value(); }
    QColor shownBorder() const { return m_border.value(); }

    void setStyle(const Style& style);
    const Style& style() const { return m_style; }
    void setFmt(const NumFmt& fmt);

    // No action: taps do nothing and the chip takes no focus.
    void setOnTap(std::function<void()> onTap);
    // Lets the chip be dragged through `layer` carrying `data`; null stops it.
    void setDrag(DragLayer* layer, int data, double imageOpacity);
    bool isDraggable() const;

    // The chip left behind while its picture is dragged.
    void setGhost(bool ghost);
    bool isGhost() const { return m_ghost; }

    // Taps as if the child did.
    void tap();

    // The rounded box, inside the margin.
    QRectF boxRect() const;
    const ChoiceOption& option() const { return m_option; }
    // The option as words, in the chip's format; its accessible name unless
    // the game names its state too.
    QString text() const;
    OptionLabel* label() const { return m_label; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildLabel();
    void placeLabel();
    void updateCursor();

    ChoiceOption m_option;
    NumFmt m_fmt;
    Style m_style;
    SoftShadow m_shadow;
    OptionLabel* m_label = nullptr;
    Look m_look;
    AnimatedValue<QColor> m_background;
    AnimatedValue<QColor> m_border;
    std::function<void()> m_onTap;

    QPointer<DragLayer> m_layer;
    int m_data = -1;
    double m_imageOpacity = 1.0;
    bool m_ghost = false;
    bool m_pressed = false;
    bool m_dragging = false;
    QPoint m_pressAt;
};

} // namespace tiko
