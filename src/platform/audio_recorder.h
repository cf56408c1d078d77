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

// Whether the microphone can be used now and, when not, why: each cause asks
// something else of the parent.
enum class MicrophoneState {
    ready,
    noSoundSystem, // no audio device of any kind: the sound server or drivers are not running
    noMicrophone,  // sound works, but there is nothing to record from
    unavailable,   // a microphone is there but does not open: in use elsewhere, or blocked
};

// Records from the microphone into a file. Destroying a recorder releases
// the microphone; a recording still running then is not finished, so whoever
// owns it stops it first and waits.
class AudioRecorder {
public:
    virtual ~AudioRecorder() = default;

    virtual Future<MicrophoneState> checkMicrophone() = 0;
    // Completes once recording into `path` has begun; a file already there is
    // replaced. Fails when it cannot begin.
    virtual Future<void> start(const QString& path, const RecordingConfig& config) = 0;
    // Completes once the file is finished and closed, with how long it plays
    // as a player reads it, in milliseconds: 0 when it holds nothing that
    // plays, and at once when nothing is being recorded. Fails when the file
    // could not be finished.
    virtual Future<qint64> stop() = 0;
};

} // namespace tiko
