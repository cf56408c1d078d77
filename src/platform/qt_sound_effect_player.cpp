/*
 * Plays short sound effects through the system's audio output without blocking the caller. A play
 * is checked on the calling thread, given a number and posted to the sound thread, where the
 * decoded sound is padded with silence and written to the output, by timer if it does not fit at
 * once. The outcome travels back as that number with an error text, and settles the promise kept
 * under it. Sound, output and timer are touched only by posted tasks, so they need no lock.
 */
#include "platform/qt_sound_effect_player.h"

#include "models/errors.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <map>

namespace tiko {

namespace {

// How often the rest of a sound longer than the output takes at once is
// offered again.
constexpr int kFeedMs = 10;

// The system's audio output, in push mode: what is written plays.
class QtPcmOutput final : public PcmOutput {
public:
    qsizetype restart(const PcmSound& sound, qsizetype bytes) override
    {
        QAudioFormat format;
        format.setSampleRate(sound.sampleRate);
        format.setChannelCount(sound.channels);
        format.setSampleFormat(QAudioFormat::Int16);
        if (!m_sink || m_sink->format() != format)
            m_sink = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
        // Ends what is still playing, so a repeated effect starts over; the new buffer size must
        // be set before start to count.
        m_sink->stop();
        m_sink->setBufferSize(int(bytes));
        m_device = m_sink->start();
        if (!m_device || m_sink->error() == QAudio::OpenError)
            throw ArgumentError(QStringLiteral("Cannot open the audio output"));
        // The size really in use, which may differ from the one asked for; the caller pads to it.
        return m_sink->bufferSize();
    }

    qsizetype write(const char* data, qsizetype size) override
    {
        // A failed write gives -1, which becomes 0 here, so the caller sees it as nothing taken.
        return m_device ? std::max<qsizetype>(0, m_device->write(data, size)) : 0;
    }

    void stop() override
    {
        m_device = nullptr;
        if (m_sink)
            m_sink->stop();
    }

private:
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_device = nullptr; // the sink's, while started
};

} // namespace

// One effect's sound and output, on the sound thread.
struct QtSoundEffectPlayer::Voice {
    OutputFactory makeOutput;
    std::unique_ptr<PcmOutput> output;
    QString file;
    PcmSound sound;
    QByteArray pending; // what the output has not taken yet
    qsizetype written = 0;
    std::unique_ptr<QTimer> feeder;

    void play(const QString& path)
    {
        // The same path again reuses the decoded samples, so a file changed on disk meanwhile is
        // not read anew.
        if (path != file) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                throw ArgumentError(QStringLiteral("Cannot read \"%1\"").arg(QFileInfo(path).fileName()));
            try {
                sound = readWav(f.readAll());
            } catch (...) {
                // With no path remembered, the next play reads its file again, whichever it is.
                file.clear();
                throw ArgumentError(QStringLiteral("Cannot decode \"%1\": %2")
                                        .arg(QFileInfo(path).fileName(), errorText(std::current_exception())));
            }
            file = path;
        }
        // Made at the first play rather than in the constructor, so that it belongs to the sound
        // thread.
        if (!output)
            output = makeOutput ? makeOutput() : systemOutput();
        // At 88200 bytes a second the least is 17640 bytes. A sound of 8820 bytes then asks for
        // 17640, and if the output reports a buffer of 20000, it is padded to 20000.
        const qsizetype least = qsizetype(sound.bytesPerSecond()) * kMinWriteMs / 1000;
        const qsizetype wanted = std::max(sound.samples.size(), least);
        const qsizetype buffer = output->restart(sound, wanted);
        pending = sound.paddedTo(std::max(wanted, buffer));
        written = 0;
        feed();
    }

    void feed()
    {
        // An output may take only part of what is offered; stopping at zero keeps a full one from
        // spinning this loop.
        while (written < pending.size()) {
            const qsizetype took = output->write(pending.constData() + written, pending.size() - written);
            if (took <= 0)
                break;
            written += took;
        }
        if (written < pending.size()) {
            if (!feeder) {
                // A QTimer fires on the thread that made it, so later rounds stay on the sound
                // thread too.
                feeder = std::make_unique<QTimer>();
                feeder->setInterval(kFeedMs);
                QObject::connect(feeder.get(), &QTimer::timeout, feeder.get(), [this] { feed(); });
            }
            if (!feeder->isActive())
                feeder->start();
            return;
        }
        if (feeder)
            feeder->stop();
        pending.clear();
        written = 0;
    }

    void stop()
    {
        // Without this, a later timer round could write the rest of a stopped sound. The decoded
        // sound itself is kept for the next play.
        pending.clear();
        written = 0;
        if (feeder)
            feeder->stop();
        if (output)
            output->stop();
    }
};

// Plays posted to the sound thread and not answered yet.
struct QtSoundEffectPlayer::Waiting {
    quint64 next = 1;
    std::map<quint64, Promise<void>> plays;

    void settle(quint64 id, const QString& error)
    {
        const auto it = plays.find(id);
        if (it == plays.end())
            return;
        // Taken out of the map before it is completed: completing may run a waiter that plays
        // again and adds to the map.
        Promise<void> play = it->second;
        plays.erase(it);
        if (error.isEmpty())
            play.complete();
        else
            play.failWith(ArgumentError(error));
    }
};

QtSoundEffectPlayer::QtSoundEffectPlayer(AssetBundle assets, Future<void> backendReady,
                                         std::shared_ptr<ServiceThread> thread, OutputFactory makeOutput)
    : m_assets(std::move(assets)), m_backendReady(std::move(backendReady)),
      m_thread(thread ? std::move(thread) : std::make_shared<ServiceThread>(QStringLiteral("sound effects"))),
      m_voice(std::make_shared<Voice>()), m_waiting(std::make_shared<Waiting>())
{
    m_voice->makeOutput = std::move(makeOutput);
}

QtSoundEffectPlayer::~QtSoundEffectPlayer()
{
    // Its output was made on the sound thread and goes there.
    if (m_thread->isStarted())
        m_thread->post([voice = std::move(m_voice)](const ServiceThread::Reply&) mutable { voice.reset(); });
}

std::unique_ptr<PcmOutput> QtSoundEffectPlayer::systemOutput()
{
    return std::make_unique<QtPcmOutput>();
}

Future<void> QtSoundEffectPlayer::stop()
{
    // Queued behind earlier plays, and answered without waiting for it to run.
    if (m_thread->isStarted())
        m_thread->post([voice = m_voice](const ServiceThread::Reply&) { voice->stop(); });
    return Future<void>::ready();
}

Future<void> QtSoundEffectPlayer::play(const AudioSource& source)
{
    const QString file =
        source.kind == AudioSource::Kind::asset ? m_assets.filePath(QStringLiteral("assets/") + source.path) : source.path;
    // Checked before the back end, so a missing file fails even while sound is not up yet.
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return Future<void>::failedWith(ArgumentError(QStringLiteral("No sound file \"%1\"").arg(source.path)));
    if (!m_backendReady.isDone())
        return Future<void>::ready(); // sound is not up yet: silent, not late
    const quint64 id = m_waiting->next++;
    Promise<void> started;
    m_waiting->plays.emplace(id, started);
    // Weak, so a reply that comes after the player is gone finds nothing to settle; the voice is
    // shared, so it outlives its queued tasks.
    const std::weak_ptr<Waiting> waiting = m_waiting;
    m_thread->post([voice = m_voice, file, id, waiting](const ServiceThread::Reply& reply) {
        QString error;
        try {
            voice->play(file);
        } catch (...) {
            error = errorText(std::current_exception());
        }
        reply([waiting, id, error] {
            if (const std::shared_ptr<Waiting> w = waiting.lock())
                w->settle(id, error);
        });
    });
    return started.future();
}

} // namespace tiko
