#pragma once

#include "platform/future.h"
#include "platform/game/game_component.h"

#include <QList>
#include <QRegion>
#include <QSizeF>

#include <memory>
#include <vector>

class QPainter;

namespace tiko {

// A small 2D game: a flat list of components in paint order, stepped by
// update(dt). The surface widget (GameSurface) calls update once per frame
// of the frame clock; tests call it by hand.
//
// The game loads the first time it gets a size that is not empty; each
// component loads when it is added to a loaded game (or when the game has
// loaded), and takes part in frames once its load has finished.
class Game {
public:
    Game();
    virtual ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    QSizeF size() const { return m_size; }
    bool isLoaded() const { return m_loaded; }

    // A new size of the game area; the first non-empty one loads the game,
    // later ones reach every mounted component.
    void resize(const QSizeF& size);
    // One step of `dt` seconds: each mounted component updates, then its
    // effects advance; removed components leave at the end.
    void update(double dt);
    // Mounted components in the order they were added; with `area`, only
    // those whose paint rectangle meets it.
    void render(QPainter& p, const QRectF& area = QRectF()) const;
    // Gives the tap to the topmost mounted component under `point`, then to
    // the ones below as long as none takes it. True when one took it.
    bool tapDown(const QPointF& point);

    // Adds `component` and returns it; the game owns it.
    template <class C>
    C* add(std::unique_ptr<C> component)
    {
        C* raw = component.get();
        addComponent(std::unique_ptr<GameComponent>(std::move(component)));
        return raw;
    }

    // Mounted components still in the game, in paint order.
    QList<GameComponent*> components() const;
    template <class C>
    QList<C*> componentsOf() const
    {
        QList<C*> out;
        for (GameComponent* c : components())
            if (auto* typed = dynamic_cast<C*>(c))
                out.append(typed);
        return out;
    }

    // What changed since the last call, in game coordinates (for repainting
    // only that).
    QRegion takeDirty();

protected:
    virtual Future<void> onLoad() { return Future<void>::ready(); }
    // After every resize, before the components hear of it.
    virtual void onGameResize(const QSizeF& size) { Q_UNUSED(size); }

private:
    void addComponent(std::unique_ptr<GameComponent> component);
    void startLoading();
    void loadComponent(GameComponent* component);
    void mount(GameComponent* component);
    void drop(GameComponent* component);
    void removeFinished();
    void markDirty(const QRectF& rect);
    bool owns(const GameComponent* component) const;

    QSizeF m_size;
    bool m_loading = false;
    bool m_loaded = false;
    bool m_stepping = false; // inside update() or tapDown()
    std::vector<std::unique_ptr<GameComponent>> m_components;
    QRegion m_dirty;
    // Pending load callbacks hold it weakly and do nothing once it is gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tiko
