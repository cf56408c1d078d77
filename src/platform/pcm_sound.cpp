/*
 * Reads a WAV file by walking its chunks until the first "data" chunk, and pads samples with
 * silence. The format chunk has to come before the data, because the frame size needed to trim the
 * samples depends on it.
 */
#include "platform/pcm_sound.h"

#include "models/errors.h"

#include <QString>
#include <QtEndian>

namespace tiko {

namespace {

quint16 u16(const QByteArray& data, qsizetype at)
{
    // Reads from any alignment and host byte order; the caller must have checked that the bytes
    // are there.
    return qFromLittleEndian<quint16>(data.constData() + at);
}

quint32 u32(const QByteArray& data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.constData() + at);
}

} // namespace

QByteArray PcmSound::paddedTo(qsizetype bytes) const
{
    QByteArray out = samples;
    // Sounds that are already long enough come back uncut.
    if (out.size() < bytes)
        out.append(QByteArray(bytes - out.size(), '\0'));
    return out;
}

PcmSound readWav(const QByteArray& file)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        throw FormatError(QStringLiteral("Not a WAV file"));
    PcmSound sound;
    bool haveFormat = false;
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray id = file.mid(at, 4);
        const qsizetype size = u32(file, at + 4);
        const qsizetype body = at + 8;
        // Compared with what is left rather than by adding size to body, so a huge size cannot
        // overflow the sum.
        if (size > file.size() - body)
            throw FormatError(QStringLiteral("WAV chunk \"%1\" cut short").arg(QString::fromLatin1(id)));
        if (id == "fmt ") {
            if (size < 16)
                throw FormatError(QStringLiteral("WAV format chunk too short"));
            const int format = u16(file, body);
            const int bits = u16(file, body + 14);
            if (format != 1 || bits != 16)
                throw FormatError(QStringLiteral("WAV is not 16-bit PCM (format %1, %2 bits)").arg(format).arg(bits));
            sound.channels = u16(file, body + 2);
            sound.sampleRate = int(u32(file, body + 4));
            // A rate too large for int turns negative and is refused here too. At least one
            // channel also keeps the frame size below from being zero.
            if (sound.channels < 1 || sound.sampleRate < 1)
                throw FormatError(QStringLiteral("WAV without channels or sample rate"));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                throw FormatError(QStringLiteral("WAV data before its format"));
            // Whole frames only.
            const qsizetype frame = 2 * sound.channels;
            // In stereo a frame is 4 bytes, so 1002 bytes of data are cut to 1000.
            sound.samples = file.mid(body, size - size % frame);
            return sound;
        }
        // Chunks start at even offsets: a body at 44 with 5 bytes is followed by a pad byte, and
        // the next chunk is at 50.
        at = body + size + (size & 1);
    }
    throw FormatError(QStringLiteral("WAV without sound data"));
}

} // namespace tiko
