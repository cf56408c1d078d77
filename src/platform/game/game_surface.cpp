/*
 * Connects a game to a widget: frames become steps, presses become taps, and what the game reports
 * as changed becomes repaint requests. Showing the widget starts the loop and hiding it stops the
 * loop. Each step or tap is followed by repaintChanged(), which empties the game's dirty region;
 * painting then draws the cached background and the components that meet the exposed area.
 */
#include "platform/game/game_surface.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace tiko {

// Turns the clock's absolute times into elapsed milliseconds for step(). It holds a plain
// reference to the surface, so it must not outlive it.
class GameSurface::Loop final : public FrameTicker {
public:
    Loop(FrameClock& clock, GameSurface& surface) : FrameTicker(clock), m_surface(surface) { }

    void run()
    {
        if (!clock() || clock()->finishesAll() || isTicking())
            return;
        // Taken afresh at every start, so the time spent hidden does not count towards the first
        // step.
        m_lastMs = clock()->nowMs();
        startTicking();
    }
    void halt() { stopTicking(); }

protected:
    void frame(qint64 nowMs) override
    {
        const qint64 last = m_lastMs;
        m_lastMs = nowMs;
        m_surface.step(nowMs - last);
    }
    // The game has no end to jump to: it stands still until shown again.
    void finishNow() override { stopTicking(); }

private:
    GameSurface& m_surface;
    qint64 m_lastMs = 0;
};

GameSurface::GameSurface(FrameClock& clock, std::unique_ptr<Game> game, QWidget* parent)
    : QWidget(parent), m_game(std::move(game)), m_loop(std::make_unique<Loop>(clock, *this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

GameSurface::~GameSurface()
{
    // The loop goes first: no frame may reach a half-destroyed surface.
    m_loop.reset();
}

bool GameSurface::isRunning() const
{
    return m_loop->isTicking();
}

void GameSurface::setBackground(const QBrush& brush, double cornerRadius)
{
    m_background = brush;
    // A negative radius counts as square corners, which also turns the corner clip off.
    m_cornerRadius = std::max(0.0, cornerRadius);
    // A null cache makes the next paint build a new one; the size check alone would not notice a
    // new brush or radius.
    m_backgroundCache = QPixmap();
    update();
}

void GameSurface::step(qint64 elapsedMs)
{
    // A stall of 250 ms steps the game by 0.1 s, and a clock that went backwards by 0 s.
    const double dt = std::clamp(double(elapsedMs) / 1000.0, 0.0, kMaxStepSeconds);
    m_game->update(dt);
    repaintChanged();
}

void GameSurface::repaintChanged()
{
    // One rectangle around all that changed: a many-piece region makes Qt's
    // raster engine clip every span, which costs more than it saves.
    const QRect changed = m_game->takeDirty().boundingRect();
    if (!changed.isEmpty())
        update(changed);
}

// Tests a square with the radius as its side in each corner, since the rounding cuts nothing
// outside these. A corner counts only if it is being repainted and a component's paint rectangle
// reaches into it.
bool GameSurface::needsCornerClip(const QRect& area) const
{
    if (m_cornerRadius <= 0.0)
        return false;
    const double d = m_cornerRadius;
    const QRectF corners[] = {{0, 0, d, d}, {width() - d, 0, d, d}, {0, height() - d, d, d},
                              {width() - d, height() - d, d, d}};
    for (const QRectF& corner : corners) {
        if (!corner.intersects(area))
            continue;
        for (const GameComponent* c : m_game->components())
            if (c->paintRect().intersects(corner))
                return true;
    }
    return false;
}

void GameSurface::paintBackground(QPainter& p)
{
    if (m_background.style() == Qt::NoBrush)
        return;
    const qreal dpr = devicePixelRatioF();
    // The pixmap's size is in device pixels: a 400 x 300 widget at ratio 2 needs 800 x 600. A move
    // to a screen with another ratio therefore rebuilds it too.
    if (m_backgroundCache.isNull() || m_backgroundCache.size() != size() * dpr) {
        // Painted once per size: frames repaint small pieces of it.
        m_backgroundCache = QPixmap(size() * dpr);
        // Set before the painter opens, so that the shape below can be given in widget
        // coordinates.
        m_backgroundCache.setDevicePixelRatio(dpr);
        // A new pixmap has undefined contents, and the area outside the rounded corners is not
        // painted over.
        m_backgroundCache.fill(Qt::transparent);
        QPainter bp(&m_backgroundCache);
        bp.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
        bp.fillPath(shape, m_background);
    }
    p.drawPixmap(QPointF(), m_backgroundCache);
}

void GameSurface::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    paintBackground(p);
    p.setRenderHint(QPainter::Antialiasing);
    // The rounded clip slows every drawing down: only when something is
    // actually in a corner.
    if (needsCornerClip(event->rect())) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
        p.setClipPath(shape, Qt::IntersectClip);
    }
    m_game->render(p, QRectF(event->rect()));
}

void GameSurface::resizeEvent(QResizeEvent*)
{
    m_game->resize(QSizeF(size()));
    // The full update() below covers whatever the resize marked, so the region is emptied rather
    // than repainted a second time with the next step.
    m_game->takeDirty();
    update();
}

void GameSurface::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_game->tapDown(event->position());
    // Shows the effect of the tap without waiting for a frame, also when the loop is not running.
    repaintChanged();
    event->accept();
}

void GameSurface::showEvent(QShowEvent*)
{
    m_loop->run();
}

void GameSurface::hideEvent(QHideEvent*)
{
    m_loop->halt();
}

} // namespace tiko
