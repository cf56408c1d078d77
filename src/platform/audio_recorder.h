#pragma once

#include "platform/future.h"

#include <QString>

namespace tiko {

// How a recording is encoded. The defaults are the voice studio's: AAC-LC
// in an ".m4a" file, 96 kbit/s, 44.1 kHz mono, and the voice exactly as the
// microphone hears it (no gain control, echo cancellation or noise
// suppression), so that a parent's reading keeps its natural dynamics.
struct RecordingConfig {
    enum class Encoder { aacLc };

    Encoder encoder = Encoder::aacLc;
    int bitRate = 96000;    // bit/s
    int sampleRate = 44100; // Hz
    int channels = 1;
    bool autoGain = false;
    bool echoCancel = false;
    bool noiseSuppress = false;

    friend bool operator==(const RecordingConfig&, const RecordingConfig&) = default;
};

// Records from the microphone into a file. Destroying a recorder releases
// the microphone; a recording still running then is not finished, so whoever
// owns it stops it first and waits.
class AudioRecorder {
public:
    virtual ~AudioRecorder() = default;

    // Whether there is a microphone that may be used.
    virtual Future<bool> hasPermission() = 0;
    // Completes once recording into `path` has begun; a file already there is
    // replaced. Fails when it cannot begin.
    virtual Future<void> start(const QString& path, const RecordingConfig& config) = 0;
    // Completes once the file is finished and closed (at once when nothing is
    // being recorded).
    virtual Future<void> stop() = 0;
};

} // namespace tiko
