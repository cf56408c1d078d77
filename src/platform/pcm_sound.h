#pragma once

#include <QByteArray>

namespace tiko {

// A short sound as 16-bit signed PCM samples (little-endian, channels
// interleaved), as a WAV file holds it.
struct PcmSound {
    int sampleRate = 0;
    int channels = 0;
    QByteArray samples;

    int bytesPerSecond() const { return sampleRate * channels * 2; }
    double seconds() const { return bytesPerSecond() > 0 ? double(samples.size()) / bytesPerSecond() : 0.0; }
    // The samples, then silence up to `bytes` in all.
    QByteArray paddedTo(qsizetype bytes) const;
};

// The sound of a WAV file. Only 16-bit PCM is taken; anything else, or a
// file cut short, throws a FormatError saying what is wrong.
PcmSound readWav(const QByteArray& file);

} // namespace tiko
