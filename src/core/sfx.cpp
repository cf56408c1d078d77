/*
 * Plays short effects, each through its own player that is created when first needed. Playing
 * stops that player and then starts the effect's file on it; failures on the way are logged, not
 * passed to the caller.
 */
#include "core/sfx.h"

#include "models/errors.h"

#include <QDebug>

namespace tiko {

namespace {

void logFailure(std::exception_ptr error)
{
    qWarning().noquote() << "Sound effect failed: " + errorText(error);
}

} // namespace

QString name(Sfx effect)
{
    switch (effect) {
    case Sfx::tap:
        return QStringLiteral("tap");
    case Sfx::correct:
        return QStringLiteral("correct");
    case Sfx::wrong:
        return QStringLiteral("wrong");
    case Sfx::star:
        return QStringLiteral("star");
    }
    // Reached only by a value outside the enum.
    return {};
}

std::optional<Sfx> sfxFromName(const QString& name)
{
    // A new effect must be added to this list too, or its name is not found.
    for (Sfx effect : {Sfx::tap, Sfx::correct, Sfx::wrong, Sfx::star})
        if (tiko::name(effect) == name)
            return effect;
    return std::nullopt;
}

AudioSource sourceOf(Sfx effect)
{
    return AudioSource::asset(QStringLiteral("audio/sfx/") + name(effect) + QStringLiteral(".wav"));
}

AudioSoundEffects::AudioSoundEffects(PlayerFactory makePlayer) : m_makePlayer(std::move(makePlayer)) {}

SoundEffectPlayer& AudioSoundEffects::playerFor(Sfx effect)
{
    auto it = m_players.find(effect);
    if (it == m_players.end()) {
        std::unique_ptr<SoundEffectPlayer> player = m_makePlayer();
        // Checked before the map is changed, so a failed creation leaves no entry and the next
        // play tries again.
        if (!player)
            throw ArgumentError(QStringLiteral("No player for ") + name(effect));
        it = m_players.emplace(effect, std::move(player)).first;
    }
    return *it->second;
}

void AudioSoundEffects::play(Sfx effect)
{
    if (!m_enabled)
        return;
    try {
        // The callback below may keep this reference, since map entries do not move and no player
        // is ever removed or replaced.
        SoundEffectPlayer& player = playerFor(effect);
        const AudioSource source = sourceOf(effect);
        // Stopping first makes a repeated effect start again from its beginning.
        player.stop()
            .then([&player, source] { return player.play(source); })
            .onError(logFailure);
    } catch (...) {
        // Catches what is thrown right here, such as a missing player; failures that come later
        // through the future go to the same log.
        logFailure(std::current_exception());
    }
}

} // namespace tiko
