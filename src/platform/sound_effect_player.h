#pragma once

#include "platform/audio_player.h"
#include "platform/future.h"

namespace tiko {

// A low-latency player for one short sound that is played again and again:
// it keeps its sound loaded, and stopping it releases nothing.
class SoundEffectPlayer {
public:
    virtual ~SoundEffectPlayer() = default;

    virtual Future<void> stop() = 0;
    // Completes once the sound is playing; fails on a missing or broken file.
    virtual Future<void> play(const AudioSource& source) = 0;
};

} // namespace tiko
