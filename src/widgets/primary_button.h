#pragma once

#include "platform/animation/animated_value.h"
#include "widgets/icons.h"
#include "widgets/ripple.h"
#include "widgets/soft_shadow.h"

#include <QAbstractButton>

#include <optional>

namespace tiko {

// The raised button of the application: purple with white text in Cairo 22
// extra bold, corner radius 24, at least 64 × 64, 28 / 12 px inner spacing,
// elevation 3. Clicked by mouse, touch, Space or Enter; an icon, when given,
// stands before the text in reading order.
//
// The widget adds the shadow's margin around the button's surface.
class PrimaryButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kMinSide = 64;
    static constexpr int kPadH = 28;
    static constexpr int kPadV = 12;
    static constexpr int kFontPx = 22;
    static constexpr int kWeight = 800;
    static constexpr double kRadius = 24;
    static constexpr int kIconSize = 26;
    static constexpr int kChangeMs = 200;

    PrimaryButton(FrameClock& clock, const QString& text, QWidget* parent = nullptr);

    void setLeadingIcon(std::optional<Icon> icon);
    std::optional<Icon> leadingIcon() const { return m_icon; }
    // Other colours for other roles (a red "delete", a white "cancel").
    void setColors(const QColor& background, const QColor& foreground);
    QColor background() const { return m_background.target(); }

    QRectF surfaceRect() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    QColor fillNow() const;

    SoftShadow m_shadow;
    Ripple m_ripple;
    AnimatedValue<QColor> m_background;
    QColor m_foreground = Qt::white;
    std::optional<Icon> m_icon;
};

} // namespace tiko
