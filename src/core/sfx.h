#pragma once

#include "platform/sound_effect_player.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace tiko {

// The short sounds that confirm what the child did. The name is the file
// name: "audio/sfx/<name>.wav" in the assets.
enum class Sfx { tap, correct, wrong, star };

QString name(Sfx effect);
std::optional<Sfx> sfxFromName(const QString& name);
// The effect's file as an asset source.
AudioSource sourceOf(Sfx effect);

class SoundEffects {
public:
    virtual ~SoundEffects() = default;
    // Fire and forget: returns at once and never fails.
    virtual void play(Sfx effect) = 0;
    virtual void setEnabled(bool enabled) = 0;
};

// One player per effect, made on the effect's first use and kept, so that
// different effects overlap while the same effect played again restarts.
class AudioSoundEffects final : public SoundEffects {
public:
    using PlayerFactory = std::function<std::unique_ptr<SoundEffectPlayer>()>;

    explicit AudioSoundEffects(PlayerFactory makePlayer);

    void play(Sfx effect) override;
    // Off only prevents new sounds; one already playing finishes.
    void setEnabled(bool enabled) override { m_enabled = enabled; }
    bool enabled() const { return m_enabled; }

private:
    SoundEffectPlayer& playerFor(Sfx effect);

    PlayerFactory m_makePlayer;
    std::map<Sfx, std::unique_ptr<SoundEffectPlayer>> m_players;
    bool m_enabled = true;
};

} // namespace tiko
