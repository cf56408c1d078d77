/*
 * Moves components through loading, mounting, stepping and removal. The first non-empty size
 * starts the game's own load; when that ends, with or without an error, the waiting components
 * load, and each is mounted on success or dropped on failure. Steps and taps walk a snapshot of
 * the mounted components, and what is flagged as removed meanwhile is erased after the walk.
 * Changed areas gather in m_dirty until takeDirty() hands them out.
 */
#include "platform/game/game.h"

#include "models/errors.h"
#include "platform/game/effects.h"

#include <QDebug>
#include <QPainter>

#include <algorithm>

namespace tiko {

namespace {
// Antialiased edges reach a little past a component's rectangle.
constexpr int kDirtyMargin = 2;

// An onLoad() that throws before it returns a future ends up as a failed future, so both loaders
// handle errors in one place.
Future<void> guarded(const std::function<Future<void>()>& load)
{
    try {
        return load();
    } catch (...) {
        return Future<void>::failed(std::current_exception());
    }
}
} // namespace

Game::Game() = default;

Game::~Game() = default;

void Game::resize(const QSizeF& size)
{
    if (size == m_size)
        return;
    m_size = size;
    m_dirty += QRect(QPoint(0, 0), size.toSize());
    // Until the game has loaded, the size is only stored; mount() later gives each component the
    // size current by then.
    if (!m_loaded) {
        if (!m_loading && !size.isEmpty())
            startLoading();
        return;
    }
    onGameResize(size);
    for (GameComponent* c : components())
        c->onGameResize(size);
}

void Game::startLoading()
{
    m_loading = true;
    // m_alive is declared last and so destroyed first: once the game's members start to go, the
    // callbacks already find it expired.
    std::weak_ptr<bool> alive = m_alive;
    guarded([this] { return onLoad(); }).onError([](std::exception_ptr error) {
        qWarning().noquote() << "Game failed to load: " + errorText(error);
    }).onDone([this, alive] {
        // Even a failed load leaves a game that runs what it has.
        if (alive.expired())
            return;
        m_loading = false;
        // Set before the loop: a component added from another's onLoad() is then loaded by
        // addComponent() itself, and m_loadStarted keeps the loop from loading it twice.
        m_loaded = true;
        for (size_t i = 0; i < m_components.size(); ++i)
            if (!m_components[i]->m_loadStarted)
                loadComponent(m_components[i].get());
    });
}

void Game::addComponent(std::unique_ptr<GameComponent> component)
{
    GameComponent* c = component.get();
    c->m_game = this;
    m_components.push_back(std::move(component));
    if (m_loaded)
        loadComponent(c);
}

void Game::loadComponent(GameComponent* c)
{
    c->m_loadStarted = true;
    std::weak_ptr<bool> alive = m_alive;
    // The order matters: owns() reads the game, so the game must be known to exist first. owns()
    // compares addresses only, as the component may have been erased while it loaded.
    const auto stillHere = [this, alive, c] { return !alive.expired() && owns(c); };
    guarded([c] { return c->onLoad(); })
        .then([this, c, stillHere] {
            if (stillHere())
                mount(c);
        })
        .onError([this, c, stillHere](std::exception_ptr error) {
            qWarning().noquote() << "Game component failed to load: " + errorText(error);
            if (stillHere())
                drop(c);
        });
}

void Game::mount(GameComponent* c)
{
    c->m_loaded = true;
    // The size comes before onMount(), so that hook can rely on a finished layout. The area is
    // marked last because both hooks may move the component.
    c->onGameResize(m_size);
    c->m_mounted = true;
    c->onMount();
    markDirty(c->paintRect());
}

void Game::drop(GameComponent* c)
{
    c->removeFromParent();
    // During a step the walk still holds raw pointers, so the erasing is left to the end of
    // update() or tapDown().
    if (!m_stepping)
        removeFinished();
}

bool Game::owns(const GameComponent* c) const
{
    return std::any_of(m_components.begin(), m_components.end(),
                       [c](const std::unique_ptr<GameComponent>& own) { return own.get() == c; });
}

QList<GameComponent*> Game::components() const
{
    QList<GameComponent*> out;
    for (const auto& c : m_components)
        if (c->m_mounted && !c->m_removing)
            out.append(c.get());
    return out;
}

void Game::update(double dt)
{
    // A component added during the step joins on the next one; none leaves
    // before the step is over.
    m_stepping = true;
    for (GameComponent* c : components()) {
        // A component earlier in the list may have removed this one during the same step.
        if (c->m_removing)
            continue;
        // Marked before and after: a move from x = 10 to x = 50 has to repaint both places.
        markDirty(c->paintRect());
        c->update(dt);
        c->advanceEffects(dt);
        markDirty(c->paintRect());
    }
    m_stepping = false;
    removeFinished();
}

void Game::removeFinished()
{
    // Must run before the erase, while the rectangles can still be asked for. A component that was
    // never mounted was never painted and leaves nothing to repaint.
    for (const auto& c : m_components)
        if (c->m_removing && c->m_mounted)
            markDirty(c->paintRect());
    m_components.erase(std::remove_if(m_components.begin(), m_components.end(),
                                      [](const std::unique_ptr<GameComponent>& c) { return c->m_removing; }),
                       m_components.end());
}

void Game::render(QPainter& p, const QRectF& area) const
{
    for (const auto& c : m_components) {
        if (!c->m_mounted || c->m_removing)
            continue;
        // The default area is not valid and so skips this test: everything is painted.
        if (area.isValid() && !area.intersects(c->paintRect()))
            continue;
        const QRectF box = c->boundingRect();
        p.save();
        // With the box at (40, 20) and a scale of 2, the component's own point (5, 5) lands at
        // (50, 30).
        p.translate(box.topLeft());
        p.scale(c->m_scale, c->m_scale);
        c->render(p);
        p.restore();
    }
}

bool Game::tapDown(const QPointF& point)
{
    const QList<GameComponent*> list = components();
    bool taken = false;
    m_stepping = true;
    // Backwards through the paint order, so what is painted on top is asked first.
    for (auto it = list.crbegin(); it != list.crend() && !taken; ++it) {
        GameComponent* c = *it;
        if (c->m_removing || !c->containsPoint(point))
            continue;
        markDirty(c->paintRect());
        taken = c->onTapDown(TapEvent{point, c->toLocal(point)});
        markDirty(c->paintRect());
    }
    m_stepping = false;
    removeFinished();
    return taken;
}

void Game::markDirty(const QRectF& rect)
{
    if (rect.isEmpty())
        return;
    // Rounds outwards, then adds the margin: a span from 10.4 to 15.6 becomes 10 to 16, then 8 to
    // 18.
    m_dirty += rect.toAlignedRect().adjusted(-kDirtyMargin, -kDirtyMargin, kDirtyMargin, kDirtyMargin);
}

QRegion Game::takeDirty()
{
    QRegion out;
    std::swap(out, m_dirty);
    return out;
}

} // namespace tiko
