#pragma once

#include "core/app_api.h"
#include "core/number_format.h"
#include "features/world_map/map_stops.h"
#include "models/app_lang.h"
#include "platform/animation/animated_value.h"
#include "widgets/soft_shadow.h"
#include "widgets/tap_gesture.h"

#include <QColor>
#include <QWidget>

#include <functional>

namespace tiko {

class PromptText;
class StarRow;

// One stop of the world map: a round badge with the lesson's picture (a lock
// while the lesson is closed), its stars below and its title under them. The
// next lesson to play is larger with an amber ring; size and ring glide over
// 300 ms when that changes.
//
// The whole stop takes taps (press and release on it, touch included); the
// map cancels a press that turns into a drag. Enter or Space taps it too; a
// locked stop then tells a screen reader that it is locked.
class TIKO_APP_API LessonNode final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 128;
    static constexpr double kNextDiameter = 96;
    static constexpr double kDiameter = 84;
    static constexpr double kNextBorder = 6;
    static constexpr double kBorder = 4;
    static constexpr int kChangeMs = 300;
    static constexpr double kEmojiPx = 40;
    static constexpr double kLockPx = 36;
    static constexpr double kStarPx = 22;
    static constexpr double kTitlePx = 14;
    // Colours are defined in the library, so that its users can import them.

    LessonNode(FrameClock& clock, QColor subjectColor, const MapStop& stop, QWidget* parent = nullptr);

    const MapStop& stop() const { return m_stop; }
    // A new state for the same place of the path (stars earned, opened).
    void setStop(const MapStop& stop);
    void setLang(AppLang lang, const NumFmt& fmt);
    // What a screen reader hears: "Count to 10, 2 of 3 stars", or locked.
    QString spokenName() const;
    void setOnTap(std::function<void()> onTap) { m_onTap = std::move(onTap); }
    // Forgets the press under way, so its release taps nothing.
    void cancelPress() { m_tap.cancel(); }

    // What the badge is heading for (the glide may still be on its way).
    double diameter() const { return m_diameter.target(); }
    double borderWidth() const { return m_borderWidth.target(); }
    QColor borderColor() const { return m_borderColor.target(); }
    QColor fillColor() const;
    QRectF circleRect() const;
    const StarRow* starRow() const { return m_stars; }
    QString titleText() const;
    QColor titleColor() const;

    // Every stop is this high, whatever its state.
    static int stopHeight();
    QSize sizeHint() const override { return QSize(kWidth, stopHeight()); }
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // Keyboard focus arrived: the map scrolls the stop into view.
    void focused();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void applyStop(bool glide);
    void refreshTitle();
    void tap();

    QColor m_subjectColor;
    MapStop m_stop;
    AppLang m_lang = AppLang::ar;
    NumFmt m_fmt{AppLang::ar, true};
    AnimatedValue<double> m_diameter;
    AnimatedValue<double> m_borderWidth;
    AnimatedValue<QColor> m_borderColor;
    SoftShadow m_shadow;
    StarRow* m_stars;
    PromptText* m_title;
    std::function<void()> m_onTap;
    TapGesture m_tap;
};

} // namespace tiko
