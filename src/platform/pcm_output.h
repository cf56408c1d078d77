#pragma once

#include "platform/pcm_sound.h"

namespace tiko {

// An audio output that plays one sound effect at a time, on the thread
// that made it.
class PcmOutput {
public:
    virtual ~PcmOutput() = default;

    // Silences what it plays and opens again for `sound`'s format, asking for
    // a buffer of `bytes`. Returns the buffer it got: playback begins once
    // that much has been written. Throws when no output can be opened.
    virtual qsizetype restart(const PcmSound& sound, qsizetype bytes) = 0;
    // Takes what fits now; returns how much that was (0 when full).
    virtual qsizetype write(const char* data, qsizetype size) = 0;
    virtual void stop() = 0;
};

} // namespace tiko
