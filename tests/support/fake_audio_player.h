#pragma once

#include "models/errors.h"
#include "platform/audio_player.h"

#include <QStringList>

namespace tiko::test {

inline QString describe(const AudioSource& source)
{
    return (source.kind == AudioSource::Kind::asset ? QStringLiteral("asset:") : QStringLiteral("file:")) + source.path;
}

// An audio player that records "play asset:voice/x.m4a" and "stop", and ends
// or breaks a clip when the test says so.
class FakeAudioPlayer final : public AudioPlayer {
public:
    Future<void> play(const AudioSource& source) override
    {
        calls.append(QStringLiteral("play ") + describe(source));
        if (failPlay)
            return Future<void>::failedWith(ArgumentError(QStringLiteral("cannot play ") + source.path));
        return Future<void>::ready();
    }
    Future<void> stop() override
    {
        calls.append(QStringLiteral("stop"));
        if (failStop)
            return Future<void>::failedWith(ArgumentError(QStringLiteral("cannot stop")));
        return Future<void>::ready();
    }
    void setOnEnd(OnEnd onEnd) override { m_onEnd = std::move(onEnd); }

    // The clip playing now has reached its end.
    void endClip()
    {
        if (m_onEnd)
            m_onEnd(std::nullopt);
    }
    // The clip playing now broke after it had started, as a file that
    // cannot be decoded does once the player has begun.
    void breakClip(const QString& error)
    {
        if (m_onEnd)
            m_onEnd(error);
    }

    QStringList plays() const { return calls.filter(QStringLiteral("play ")); }

    QStringList calls;
    bool failPlay = false;
    bool failStop = false;

private:
    OnEnd m_onEnd;
};

} // namespace tiko::test
