#pragma once

#include "fake_audio_player.h"
#include "models/errors.h"
#include "platform/sound_effect_player.h"

#include <QSet>
#include <QStringList>

namespace tiko::test {

// What every sound-effect player made for one test did, in order.
struct SoundEffectLog {
    QStringList calls;      // "make 1", "stop 1", "play 1 asset:audio/sfx/tap.wav"
    QSet<QString> missing;  // asset paths whose play fails
    int made = 0;
};

// A sound-effect player that writes to a shared log under its own number.
class FakeSoundEffectPlayer final : public SoundEffectPlayer {
public:
    explicit FakeSoundEffectPlayer(SoundEffectLog& log) : m_log(log), m_number(++log.made)
    {
        m_log.calls.append(QStringLiteral("make %1").arg(m_number));
    }

    Future<void> stop() override
    {
        m_log.calls.append(QStringLiteral("stop %1").arg(m_number));
        return Future<void>::ready();
    }

    Future<void> play(const AudioSource& source) override
    {
        m_log.calls.append(QStringLiteral("play %1 ").arg(m_number) + describe(source));
        if (m_log.missing.contains(source.path))
            return Future<void>::failedWith(ArgumentError(QStringLiteral("No sound file \"%1\"").arg(source.path)));
        return Future<void>::ready();
    }

private:
    SoundEffectLog& m_log;
    int m_number;
};

} // namespace tiko::test
