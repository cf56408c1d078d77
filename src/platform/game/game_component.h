#pragma once

#include "platform/future.h"

#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <memory>
#include <vector>

class QPainter;

namespace tiko {

class Effect;
class Game;

// A tap on the game surface, in game coordinates and in the tapped
// component's own unscaled box (origin at its top-left corner).
struct TapEvent {
    QPointF gamePosition;
    QPointF localPosition;
};

// One thing that lives in a game: it loads (possibly asynchronously), then is
// mounted, updated every frame with the elapsed seconds, painted in its own
// box, told of taps on it and of every new game size. Its place is the
// position of its anchor point (a share of its size: (0, 0) the top-left
// corner, (0.5, 0.5) the centre); scaling happens about that point.
class GameComponent {
public:
    GameComponent();
    virtual ~GameComponent();
    GameComponent(const GameComponent&) = delete;
    GameComponent& operator=(const GameComponent&) = delete;

    QPointF position() const { return m_position; }
    void setPosition(const QPointF& position) { m_position = position; }
    double x() const { return m_position.x(); }
    double y() const { return m_position.y(); }
    void setX(double x) { m_position.setX(x); }
    void setY(double y) { m_position.setY(y); }
    QSizeF size() const { return m_size; }
    void setSize(const QSizeF& size) { m_size = size; }
    QPointF anchor() const { return m_anchor; }
    void setAnchor(const QPointF& anchor) { m_anchor = anchor; }
    double scale() const { return m_scale; }
    void setScale(double scale) { m_scale = scale; }

    // The scaled box in game coordinates.
    QRectF boundingRect() const;
    // What render() may touch, for repainting: the box plus paintMargins().
    QRectF paintRect() const;
    // A game point in the unscaled box.
    QPointF toLocal(const QPointF& gamePoint) const;
    virtual bool containsPoint(const QPointF& gamePoint) const;

    // Runs after update() on every frame until it is done; effects added
    // together run side by side.
    void add(std::unique_ptr<Effect> effect);
    bool hasEffects() const { return !m_effects.empty(); }

    // Leaves the game at the end of the current step; it is no longer
    // updated, painted or tapped from now on.
    void removeFromParent() { m_removing = true; }
    bool isRemoving() const { return m_removing; }
    bool isLoaded() const { return m_loaded; }
    bool isMounted() const { return m_mounted; }
    // The game it was added to; set before onLoad() runs.
    Game* game() const { return m_game; }

protected:
    virtual Future<void> onLoad() { return Future<void>::ready(); }
    virtual void onMount() { }
    // After loading with the game's size, and on every resize.
    virtual void onGameResize(const QSizeF& gameSize) { Q_UNUSED(gameSize); }
    virtual void update(double dt) { Q_UNUSED(dt); }
    // In the unscaled box, origin at its top-left corner.
    virtual void render(QPainter& p) { Q_UNUSED(p); }
    // True when the tap was taken, so no component below sees it.
    virtual bool onTapDown(const TapEvent& event)
    {
        Q_UNUSED(event);
        return false;
    }
    // Room outside the box that render() paints into (a soft shadow).
    virtual QMarginsF paintMargins() const { return {}; }

private:
    friend class Game;
    void advanceEffects(double dt);

    Game* m_game = nullptr;
    QPointF m_position;
    QSizeF m_size;
    QPointF m_anchor;
    double m_scale = 1.0;
    bool m_loadStarted = false;
    bool m_loaded = false;
    bool m_mounted = false;
    bool m_removing = false;
    std::vector<std::unique_ptr<Effect>> m_effects;
};

} // namespace tiko
