#pragma once

#include "platform/animation/loop_animation.h"
#include "widgets/emoji_cache.h"
#include "widgets/tiko_mood.h"
#include "widgets/tiko_outfit.h"
#include "widgets/visibility_watch.h"

#include <QMarginsF>
#include <QPixmap>
#include <QWidget>

#include <optional>

namespace tiko {

class TikoPicture;

// The mascot width that fits `height`: height / 1.25, at most 160; none when
// that is below 60 (the screen is too small and leaves her out).
std::optional<double> tikoSizeFor(double height);

// How the whole figure moves at phase `t` of a cycle: down by `dy` pixels,
// turned by `rot` radians clockwise, scaled by `s`, about her feet.
struct TikoMotion {
    double dy = 0;
    double rot = 0;
    double s = 1;
};
TikoMotion tikoMotionFor(TikoMood mood, double t, double size);

// Tiko on screen: her glow, the figure (the mascot picture, or the vector
// figure when there is none), the outfit's emoji and the mood's decorations,
// kept gently moving on a 2400 ms cycle while she can be seen (shown, in a
// window that is exposed, not minimised and not covered).
//
// Her box is `size` wide and 1.25 × `size` high. The widget is larger than
// the box by overflowFor(size) so that hops, the thought bubble and the worn
// emoji, which leave the box, are never cut; boxRect() is where the box sits.
// Each frame repaints this widget's rectangle only.
class TikoCharacter final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCycleMs = 2400;
    static constexpr double kDefaultSize = 190;

    TikoCharacter(FrameClock& clock, const TikoPicture& picture, QWidget* parent = nullptr);
    TikoCharacter(FrameClock& clock, const TikoPicture& picture, TikoMood mood, int outfit, double size,
                  QWidget* parent = nullptr);

    TikoMood mood() const { return m_mood; }
    // Takes effect on the next frame, without a transition.
    void setMood(TikoMood mood);
    // The outfit number, clamped to the outfit table.
    int outfit() const { return m_outfit; }
    void setOutfit(int outfit);
    double mascotSize() const { return m_size; }
    void setMascotSize(double size);

    // The current phase of the cycle; setPhase() moves it (pictures of one
    // pose are taken that way).
    double phase() const { return m_cycle.value(); }
    void setPhase(double t) { m_cycle.seek(t); }
    bool isAnimating() const { return m_cycle.isTicking(); }

    bool drawsPicture() const;
    QRectF boxRect() const;
    static QMarginsF overflowFor(double size);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintGlow(QPainter& p, const QRectF& box);
    void paintFigure(QPainter& p, const QRectF& box, const TikoMotion& motion, double t);
    void paintPicture(QPainter& p, const QRectF& figure);
    void paintOutfitEmoji(QPainter& p, const QRectF& box, const TikoMotion& motion);
    void paintDecorations(QPainter& p, const QRectF& box, double t);
    QPixmap renderGlow(qreal dpr) const;
    const QPixmap& scaledPicture(const QSizeF& figure);

    LoopAnimation m_cycle;
    const TikoPicture& m_picture;
    TikoMood m_mood = TikoMood::idle;
    int m_outfit = 0;
    double m_size = kDefaultSize;
    // What stays the same from frame to frame is drawn once.
    QPixmap m_pictureCache; // the picture at the figure's size on screen
    QPixmap m_glowCache;
    int m_glowOutfit = -1;
    EmojiCache m_emoji;
    VisibilityWatch m_seen; // she moves only while she can be seen
};

} // namespace tiko
