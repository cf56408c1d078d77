/*
 * Advances timed changes to a component, passing unused frame time along. Each effect consumes
 * what it needs of dt and returns the rest when it ends, which a sequence feeds to its next effect
 * within the same frame.
 */
#include "platform/game/effects.h"

#include "platform/game/game_component.h"

#include <algorithm>

namespace tiko {

namespace {
// Steps of a frame add up with rounding errors; an effect counts as ended
// when less than this is missing.
constexpr double kTimeEpsilon = 1e-9;
} // namespace

std::unique_ptr<ScaleEffect> ScaleEffect::to(double target, double seconds)
{
    return std::make_unique<ScaleEffect>(target, seconds);
}

ScaleEffect::ScaleEffect(double target, double seconds) : m_target(target), m_seconds(std::max(0.0, seconds)) { }

double ScaleEffect::advance(GameComponent& target, double dt)
{
    if (isDone())
        return dt;
    // The starting scale is read on the first advance, so a later effect in a sequence starts from
    // where the earlier one left off.
    if (!m_started) {
        m_started = true;
        m_from = target.scale();
    }
    m_elapsed += std::max(0.0, dt);
    const bool ended = m_elapsed + kTimeEpsilon >= m_seconds;
    // A duration of zero has already ended here, so it never divides by zero.
    const double t = ended ? 1.0 : m_elapsed / m_seconds;
    target.setScale(m_from + (m_target - m_from) * t);
    if (!ended)
        return 0.0;
    setDone();
    // With 0.5 seconds in total, 0.48 elapsed and a dt of 0.05, this returns about 0.03.
    return std::max(0.0, m_elapsed - m_seconds);
}

SequenceEffect::SequenceEffect(std::vector<std::unique_ptr<Effect>> effects) : m_effects(std::move(effects)) { }

double SequenceEffect::advance(GameComponent& target, double dt)
{
    while (m_current < m_effects.size()) {
        Effect& effect = *m_effects[m_current];
        const double left = effect.advance(target, dt);
        if (!effect.isDone())
            return 0.0;
        ++m_current;
        dt = left;
    }
    setDone();
    return dt;
}

double RemoveEffect::advance(GameComponent& target, double dt)
{
    target.removeFromParent();
    setDone();
    return dt;
}

} // namespace tiko
