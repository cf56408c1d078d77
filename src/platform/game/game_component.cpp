/*
 * Turns position, anchor, size and scale into the box that painting, repainting and tap tests
 * share, and runs the effects attached to a component. Effects that are done leave only after all
 * present ones have advanced.
 */
#include "platform/game/game_component.h"

#include "platform/game/effects.h"

#include <algorithm>

namespace tiko {

GameComponent::GameComponent() = default;
// Defined here because destroying m_effects needs the complete Effect type, which the header only
// declares.
GameComponent::~GameComponent() = default;

QRectF GameComponent::boundingRect() const
{
    // Size 100 x 40, scale 2, anchor (0.5, 0.5) and position (300, 200) give a 200 x 80 box with
    // its corner at (200, 160).
    const QSizeF scaled = m_size * m_scale;
    const QPointF topLeft(m_position.x() - m_anchor.x() * scaled.width(),
                          m_position.y() - m_anchor.y() * scaled.height());
    return QRectF(topLeft, scaled);
}

QRectF GameComponent::paintRect() const
{
    const QMarginsF m = paintMargins();
    return boundingRect().marginsAdded(m * m_scale);
}

QPointF GameComponent::toLocal(const QPointF& gamePoint) const
{
    const QRectF box = boundingRect();
    // A box scaled to nothing has no inner points; this avoids dividing by zero.
    if (m_scale == 0.0)
        return {};
    return (gamePoint - box.topLeft()) / m_scale;
}

bool GameComponent::containsPoint(const QPointF& gamePoint) const
{
    return boundingRect().contains(gamePoint);
}

void GameComponent::add(std::unique_ptr<Effect> effect)
{
    if (effect)
        m_effects.push_back(std::move(effect));
}

void GameComponent::advanceEffects(double dt)
{
    // An effect may add another one to this component: walk by index over
    // those present now.
    const size_t count = m_effects.size();
    for (size_t i = 0; i < count; ++i)
        m_effects[i]->advance(*this, dt);
    m_effects.erase(std::remove_if(m_effects.begin(), m_effects.end(),
                                   [](const std::unique_ptr<Effect>& e) { return e->isDone(); }),
                    m_effects.end());
}

} // namespace tiko
