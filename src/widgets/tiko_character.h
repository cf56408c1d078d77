#pragma once

#include "platform/animation/loop_animation.h"
#include "widgets/emoji_cache.h"
#include "models/tiko_mood.h"
#include "widgets/tiko_outfit.h"
#include "widgets/visibility_watch.h"

#include <QImage>
#include <QMarginsF>
#include <QPixmap>
#include <QTransform>
#include <QWidget>

#include <optional>
#include <vector>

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

// How many of the frame clock's frames make one of hers in `mood`: 3 (about
// 21 a second) for the slow sway of idling and thinking, 2 (about 31) for
// talking, hops and cheering.
int frameStrideFor(TikoMood mood);

// Tiko on screen: her glow, the figure (the picture of the outfit she
// wears, or the vector figure in that outfit when it has none), the outfit's emoji and the mood's decorations,
// kept gently moving on a 2400 ms cycle while she can be seen (shown, in a
// window that is exposed, not minimised and not covered).
//
// Her box is `size` wide and 1.25 × `size` high. The widget is larger than
// the box by overflowFor(size) so that hops, the thought bubble and the worn
// emoji, which leave the box, are never cut; boxRect() is where the box sits.
//
// Idling costs little: calm moods take every third frame of the clock and
// lively ones every second (frameStrideFor()); each frame repaints only the
// rectangle of what moves, this frame's and the last one's (movingRect());
// and what stays the same (the scaled picture, the glow, the emoji) is drawn
// once per outfit and size and then only copied, turned and scaled. The
// vector figure, which moves inside as well, is drawn anew every frame.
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
    // She is drawn whole and then faded to `opacity` (0..1), as a locked
    // outfit shows her: the glow does not show through her.
    double opacity() const { return m_opacity; }
    void setOpacity(double opacity);

    // A still Tiko holds her rest pose in her mood and takes no frames (a
    // wardrobe shows the outfits she does not wear that way).
    bool isStill() const { return m_still; }
    void setStill(bool still);

    // The current phase of the cycle; setPhase() moves it (pictures of one
    // pose are taken that way).
    double phase() const { return m_cycle.value(); }
    void setPhase(double t) { m_cycle.seek(t); }
    bool isAnimating() const { return m_cycle.isTicking(); }

    bool drawsPicture() const;
    QRectF boxRect() const;
    static QMarginsF overflowFor(double size);
    // What moves in the pose shown (the phase of the last frame): the
    // figure, the worn emoji and the decorations, in widget pixels (the glow
    // stands still).
    QRect movingRect();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateMotion();
    // One emoji of the mood's decorations, where and how it is drawn.
    struct Decoration {
        QString emoji;
        QPointF topLeft;
        double pixelSize;
        double opacity;
    };

    void paintLayers(QPainter& p, const QRect& area);
    void paintFaded(QPainter& p, const QRect& area);
    void paintGlow(QPainter& p);
    void paintFigure(QPainter& p, const QRectF& box, const TikoMotion& motion, double t);
    void paintPicture(QPainter& p, const QRectF& figure);
    void paintOutfitEmoji(QPainter& p, const QRectF& box, const TikoMotion& motion);
    void paintDecorations(QPainter& p, const QRectF& box, double t);
    std::vector<Decoration> decorationsAt(const QRectF& box, double t) const;
    QTransform figureTransform(const QRectF& box, const TikoMotion& motion) const;
    QRectF figureRect(const QRectF& box) const;
    QPointF outfitEmojiTopRight(const QRectF& box, const TikoMotion& motion) const;
    QPixmap renderGlow(qreal dpr) const;
    const QPixmap& scaledPicture(const QSizeF& figure);
    void repaintMoving();
    void repaintAll();

    LoopAnimation m_cycle;
    const TikoPicture& m_picture;
    TikoMood m_mood = TikoMood::idle;
    int m_outfit = 0;
    double m_size = kDefaultSize;
    double m_opacity = 1.0;
    double m_shownPhase = 0; // the phase of the last frame, which paints use
    // What stays the same from frame to frame is drawn once.
    QPixmap m_pictureCache; // the worn outfit's picture at the figure's size on screen
    int m_pictureOutfit = -1;
    QPixmap m_glowCache; // at its place's fraction of a pixel, drawn unscaled
    QPoint m_glowAt; // its top-left corner, in device pixels
    int m_glowOutfit = -1;
    QRect m_lastMoving; // what the last frame drew that moves
    QImage m_fadeLayer; // where a faded frame is drawn whole first
    EmojiCache m_emoji;
    bool m_still = false;
    VisibilityWatch m_seen; // she moves only while she can be seen (and is not still)
};

} // namespace tiko
