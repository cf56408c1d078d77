#pragma once

#include "platform/animation/frame_clock.h"
#include "platform/game/game.h"

#include <QBrush>
#include <QPixmap>
#include <QWidget>

#include <memory>

namespace tiko {

// The widget a game lives in: it gives the game its size, paints it over an
// optional rounded background (the game is clipped to the same shape), and
// passes presses (mouse, or touch turned into mouse by Qt) on as taps.
//
// While the widget is shown it takes a frame from the program's frame clock
// and steps the game by the time since the last one; hidden, it takes none.
// With the clock's finish-all switch on, it takes no frames at all and the
// game moves only when stepped by hand (tests do that).
class GameSurface final : public QWidget {
    Q_OBJECT
public:
    // The longest step one frame may take, so that a stall (a dragged
    // window, a busy machine) does not fling everything across the area.
    static constexpr double kMaxStepSeconds = 0.1;

    GameSurface(FrameClock& clock, std::unique_ptr<Game> game, QWidget* parent = nullptr);
    ~GameSurface() override;

    Game& game() const { return *m_game; }
    // Whether the surface is taking frames now.
    bool isRunning() const;

    // Painted behind the game; a brush in object mode spans the whole area.
    void setBackground(const QBrush& brush, double cornerRadius);

    QSize sizeHint() const override { return {400, 300}; }
    QSize minimumSizeHint() const override { return {80, 60}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    class Loop;
    void step(qint64 elapsedMs);
    void repaintChanged();
    bool needsCornerClip(const QRect& area) const;
    void paintBackground(QPainter& p);

    std::unique_ptr<Game> m_game;
    std::unique_ptr<Loop> m_loop;
    QBrush m_background = Qt::NoBrush;
    double m_cornerRadius = 0.0;
    QPixmap m_backgroundCache;
};

} // namespace tiko
