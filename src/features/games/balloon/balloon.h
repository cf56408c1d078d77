#pragma once

#include "platform/game/game_component.h"
#include "widgets/game_text.h"

#include <QColor>
#include <QImage>
#include <QString>

namespace tiko {

class BalloonGame;

// One answer option on a balloon. It rises through its lane at its own
// speed, sways gently, and comes back in from the bottom after leaving at
// the top. A refused pop greys it and makes it jitter for a moment; an
// accepted one swells it, shrinks it to nothing and takes it away.
//
// Its box is 2r wide and 2.5r high, placed by its centre, with r the smaller
// of W / (2.4 × count) and 0.2 H for a game area of W × H.
class Balloon final : public GameComponent {
public:
    static constexpr double kCooldownSeconds = 0.6;
    static constexpr double kPopGrowScale = 1.5;
    static constexpr double kPopGrowSeconds = 0.18;
    static constexpr double kPopShrinkScale = 0.01;
    static constexpr double kPopShrinkSeconds = 0.12;
    static constexpr int kLargeLabelUnits = 4;

    struct Motion {
        double phase = 0.0;         // of the sway, 0 .. 2π
        double speed = 28.0;        // rise, units per second
        double startFraction = 0.0; // start height, 0 .. 1
    };

    Balloon(BalloonGame& game, int optionIndex, QString label, int lane, int count, Motion motion);

    // The body colour of an option: five colours by index, repeating.
    static QColor colorFor(int optionIndex);
    static double radiusFor(const QSizeF& area, int count);
    // Share of r for a label's size: large up to four UTF-16 code units.
    static double labelScaleFor(const QString& label);

    int optionIndex() const { return m_optionIndex; }
    const QString& label() const { return m_label.text(); }
    QColor color() const { return m_color; }
    int lane() const { return m_lane; }
    int count() const { return m_count; }
    const Motion& motion() const { return m_motion; }
    double radius() const { return m_r; }
    double time() const { return m_time; }
    double cooldown() const { return m_cooldown; }
    bool isPopped() const { return m_popped; }
    // Grey during the pause after a refused pop, else its own colour.
    QColor bodyColor() const;
    // The label's pixel size as drawn (smaller still when it would not fit).
    double labelPixelSize() const;

    // A new text, drawn in the game's text direction.
    void setLabel(const QString& label);
    // Ends the pause after a refused pop now (a still game has no frames
    // to count it down).
    void endCooldown();

protected:
    Future<void> onLoad() override;
    void onGameResize(const QSizeF& gameSize) override;
    void update(double dt) override;
    void render(QPainter& p) override;
    bool onTapDown(const TapEvent& event) override;
    QMarginsF paintMargins() const override;

private:
    void layout();
    void placeAtStart();
    double stillY() const;
    void restyleLabel();
    const QImage& sprite(bool grey, double dpr) const;
    double spriteMargin() const;
    void paintBalloon(QPainter& p, const QColor& body) const;
    void paintString(QPainter& p) const;
    void paintBody(QPainter& p, const QColor& body) const;
    void paintShine(QPainter& p) const;

    BalloonGame& m_game;
    int m_optionIndex;
    QColor m_color;
    int m_lane;
    int m_count;
    Motion m_motion;
    GameText m_label;

    double m_r = 0.0;
    double m_time = 0.0;
    double m_baseX = 0.0;
    double m_cooldown = 0.0;
    bool m_popped = false;
    bool m_laidOut = false;

    // The balloon drawn once in its colour and once grey, then copied each
    // frame: a frame costs one image copy per balloon instead of shaping
    // curves and text again. Cleared when the size or the label changes.
    mutable QImage m_sprites[2];
};

} // namespace tiko
