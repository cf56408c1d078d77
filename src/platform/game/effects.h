#pragma once

#include <memory>
#include <vector>

namespace tiko {

class GameComponent;

// Something that changes a component over time, advanced by the game after
// the component's own update. When an effect ends inside a frame, the rest of
// that frame's time goes on to what follows it in a sequence.
class Effect {
public:
    virtual ~Effect() = default;

    // Moves on by `dt` seconds; returns the seconds left over once it has
    // ended (0 while it still runs).
    virtual double advance(GameComponent& target, double dt) = 0;
    bool isDone() const { return m_done; }

protected:
    void setDone() { m_done = true; }

private:
    bool m_done = false;
};

// Scales the component from wherever it stands when the effect starts to
// `target`, evenly over `seconds`.
class ScaleEffect final : public Effect {
public:
    static std::unique_ptr<ScaleEffect> to(double target, double seconds);
    ScaleEffect(double target, double seconds);

    double advance(GameComponent& target, double dt) override;

private:
    double m_target;
    double m_seconds;
    double m_elapsed = 0.0;
    double m_from = 1.0;
    bool m_started = false;
};

// Runs its effects one after another.
class SequenceEffect final : public Effect {
public:
    explicit SequenceEffect(std::vector<std::unique_ptr<Effect>> effects);

    // of(a, b, c): the three in this order.
    template <class... E>
    static std::unique_ptr<SequenceEffect> of(std::unique_ptr<E>... effects)
    {
        std::vector<std::unique_ptr<Effect>> list;
        (list.push_back(std::move(effects)), ...);
        return std::make_unique<SequenceEffect>(std::move(list));
    }

    double advance(GameComponent& target, double dt) override;

private:
    std::vector<std::unique_ptr<Effect>> m_effects;
    size_t m_current = 0;
};

// Takes the component out of the game at once.
class RemoveEffect final : public Effect {
public:
    static std::unique_ptr<RemoveEffect> now() { return std::make_unique<RemoveEffect>(); }
    double advance(GameComponent& target, double dt) override;
};

} // namespace tiko
