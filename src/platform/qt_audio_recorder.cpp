#include "platform/qt_audio_recorder.h"

#include "models/errors.h"
#include "platform/qt_duration_probe.h"
#include "platform/service_thread.h"

#include <QAudioInput>
#include <QAudioSource>
#include <QDebug>
#include <QFile>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QPointer>
#include <QUrl>

#include <utility>

namespace tiko {

namespace {

void logUnavailable(const QString& why)
{
    qWarning().noquote() << "Microphone unavailable: " + why;
}

} // namespace

QtAudioRecorder::QtAudioRecorder(Scheduler& scheduler, MediaBackend* backend)
    : m_scheduler(scheduler), m_backend(backend)
{
    if (m_backend)
        m_backend->needPlayers();
    else
        makeObjects();
}

void QtAudioRecorder::makeObjects()
{
    if (m_recorder)
        return;
    m_session = std::make_unique<QMediaCaptureSession>();
    m_input = std::make_unique<QAudioInput>();
    m_recorder = std::make_unique<QMediaRecorder>();
    m_probe = std::make_unique<QtDurationProbe>(m_scheduler);
    m_session->setAudioInput(m_input.get());
    m_session->setRecorder(m_recorder.get());
    QObject::connect(m_recorder.get(), &QMediaRecorder::recorderStateChanged, &m_context,
                     [this](QMediaRecorder::RecorderState state) {
                         if (state == QMediaRecorder::StoppedState)
                             onStopped();
                     });
    // The recorder says it records as soon as it is asked to, device or
    // not; a recording has begun once sound has been written.
    QObject::connect(m_recorder.get(), &QMediaRecorder::durationChanged, &m_context, [this](qint64 ms) {
        if (ms > 0)
            settle(m_starting, m_startTimer);
    });
    QObject::connect(m_recorder.get(), &QMediaRecorder::errorOccurred, &m_context,
                     [this](QMediaRecorder::Error, const QString& error) { onError(error); });
}

QtAudioRecorder::~QtAudioRecorder()
{
    m_scheduler.cancel(m_startTimer);
    m_scheduler.cancel(m_stopTimer);
    // A try still inside a held device is left to end by itself.
    if (m_deviceThread)
        m_deviceThread->close(0);
    if (!m_recorder)
        return;
    QObject::disconnect(m_recorder.get(), nullptr, &m_context, nullptr);
    m_session->setRecorder(nullptr);
    m_session->setAudioInput(nullptr);
}

template <class T>
Future<T> QtAudioRecorder::whenReady(std::function<Future<T>()> call)
{
    if (m_recorder)
        return call();
    const QPointer<QObject> alive(&m_context);
    return m_backend->playersReady().then([this, alive, call] {
        if (!alive)
            return Future<T>::failedWith(CancelledError(QStringLiteral("The recorder is gone")));
        makeObjects();
        return call();
    });
}

Future<MicrophoneState> QtAudioRecorder::checkMicrophone()
{
    return whenReady<MicrophoneState>([this] { return checkNow(); });
}

Future<MicrophoneState> QtAudioRecorder::checkNow()
{
    const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
    if (inputs.isEmpty()) {
        const bool sound = !QMediaDevices::audioOutputs().isEmpty();
        logUnavailable(sound ? QStringLiteral("no input device") : QStringLiteral("no audio device at all"));
        return Future<MicrophoneState>::ready(sound ? MicrophoneState::noMicrophone : MicrophoneState::noSoundSystem);
    }
    QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull())
        device = inputs.first();
    const QPointer<QObject> alive(&m_context);
    return tryOpen(device).then([this, alive, device](bool ok) {
        if (!ok) {
            logUnavailable(device.description() + QStringLiteral(" cannot be opened"));
            return MicrophoneState::unavailable;
        }
        if (alive)
            m_input->setDevice(device);
        return MicrophoneState::ready;
    });
}

// A device that is listed may still refuse to open (taken, or blocked by the
// system), or not answer at all: it is tried once, within a time-out.
Future<bool> QtAudioRecorder::tryOpen(const QAudioDevice& device)
{
    if (!m_deviceThread)
        m_deviceThread = std::make_unique<ServiceThread>(QStringLiteral("microphone"));
    const quint64 probe = m_nextProbe++;
    Promise<bool> answer;
    m_opening.emplace(probe, answer);
    // `this` travels only inside the reply, which runs on the UI thread and
    // only while the thread is open.
    m_deviceThread->post([this, probe, device](const ServiceThread::Reply& reply) {
        QAudioSource source(device, device.preferredFormat());
        const bool ok = source.start() != nullptr && source.error() == QAudio::NoError;
        source.stop();
        reply([this, probe, ok] { opened(probe, ok); });
    });
    const Future<bool> result = answer.future();
    return firstOrTimeout(result, m_scheduler, kMicrophoneTimeoutMs).then([result](bool inTime) {
        return inTime && result.value();
    });
}

void QtAudioRecorder::opened(quint64 probe, bool ok)
{
    const auto it = m_opening.find(probe);
    if (it == m_opening.end())
        return;
    Promise<bool> answer = it->second;
    m_opening.erase(it);
    answer.complete(ok);
}

void QtAudioRecorder::applyConfig(const QString& path, const RecordingConfig& config)
{
    // Qt names the codec AAC; its encoders write the low-complexity profile.
    QMediaFormat format(QMediaFormat::Mpeg4Audio);
    format.setAudioCodec(QMediaFormat::AudioCodec::AAC);
    if (!format.isSupported(QMediaFormat::Encode))
        throw ArgumentError(QStringLiteral("No AAC encoder for .m4a files on this system"));
    m_recorder->setMediaFormat(format);
    m_recorder->setEncodingMode(QMediaRecorder::ConstantBitRateEncoding);
    m_recorder->setAudioBitRate(config.bitRate);
    m_recorder->setAudioSampleRate(config.sampleRate);
    m_recorder->setAudioChannelCount(config.channels);
    m_recorder->setOutputLocation(QUrl::fromLocalFile(path));
    // Qt's capture path applies no gain control, echo cancellation or noise
    // suppression, so "off" is what it records; "on" cannot be had here.
    if (config.autoGain || config.echoCancel || config.noiseSuppress)
        qWarning().noquote() << "Recorder settings ignored: " +
                                    QStringLiteral("gain control, echo cancellation and noise suppression are unavailable");
    if (QFile::exists(path) && !QFile::remove(path))
        throw ArgumentError(QStringLiteral("Cannot replace %1").arg(path));
}

Future<void> QtAudioRecorder::start(const QString& path, const RecordingConfig& config)
{
    return whenReady<void>([this, path, config] { return startNow(path, config); });
}

Future<void> QtAudioRecorder::startNow(const QString& path, const RecordingConfig& config)
{
    if (m_starting || m_stopping || m_recorder->recorderState() != QMediaRecorder::StoppedState)
        return Future<void>::failedWith(ArgumentError(QStringLiteral("Already recording")));
    try {
        applyConfig(path, config);
    } catch (...) {
        return Future<void>::failed(std::current_exception());
    }
    m_path = path;
    m_broken.reset();
    Promise<void> starting;
    m_starting = starting;
    m_startTimer = m_scheduler.after(kStartTimeoutMs, &m_context, [this] {
        m_startTimer = 0;
        fail(m_starting, m_startTimer, QStringLiteral("No sound came from the microphone"));
        m_recorder->stop();
    });
    m_recorder->record(); // may report its state or an error at once
    return starting.future();
}

Future<qint64> QtAudioRecorder::stop()
{
    if (m_finished)
        return *m_finished;
    const bool recording = m_recorder && m_recorder->recorderState() != QMediaRecorder::StoppedState;
    const Future<void> finished = finish();
    if (!recording && !m_broken)
        return Future<qint64>::ready(0);
    // What the encoder says it wrote is not what a player can read back.
    const QPointer<QObject> alive(&m_context);
    const Future<qint64> measured = finished.then([this, alive, path = m_path] {
        if (!alive)
            return Future<qint64>::failedWith(CancelledError(QStringLiteral("The recorder is gone")));
        if (std::optional<QString> broken = std::exchange(m_broken, std::nullopt))
            return Future<qint64>::failedWith(ArgumentError(*broken));
        return m_probe->measure(path);
    });
    m_finished = measured;
    measured.onDone([this, alive] {
        if (alive)
            m_finished.reset();
    });
    return measured;
}

Future<void> QtAudioRecorder::finish()
{
    if (m_starting)
        fail(m_starting, m_startTimer, QStringLiteral("Stopped before recording began"));
    if (m_stopping)
        return m_stopping->future();
    if (!m_recorder || m_recorder->recorderState() == QMediaRecorder::StoppedState)
        return Future<void>::ready();
    Promise<void> stopping;
    m_stopping = stopping;
    m_stopTimer = m_scheduler.after(kStopTimeoutMs, &m_context, [this] {
        m_stopTimer = 0;
        fail(m_stopping, m_stopTimer, QStringLiteral("The recording did not finish"));
    });
    m_recorder->stop(); // finishing the file may take a moment
    return stopping.future();
}

// Both take the promise out before completing it: completing runs the
// waiter, which may call the recorder again.
void QtAudioRecorder::settle(std::optional<Promise<void>>& pending, Scheduler::TaskId& timer)
{
    m_scheduler.cancel(std::exchange(timer, 0));
    if (std::optional<Promise<void>> done = std::exchange(pending, std::nullopt))
        done->complete();
}

void QtAudioRecorder::fail(std::optional<Promise<void>>& pending, Scheduler::TaskId& timer, const QString& error)
{
    m_scheduler.cancel(std::exchange(timer, 0));
    if (std::optional<Promise<void>> done = std::exchange(pending, std::nullopt))
        done->failWith(ArgumentError(error));
}

void QtAudioRecorder::onStopped()
{
    fail(m_starting, m_startTimer, QStringLiteral("Recording stopped before it began"));
    settle(m_stopping, m_stopTimer);
}

void QtAudioRecorder::onError(const QString& error)
{
    if (m_starting) {
        fail(m_starting, m_startTimer, error);
        m_recorder->stop();
    } else if (m_stopping) {
        fail(m_stopping, m_stopTimer, error);
    } else if (m_recorder->recorderState() == QMediaRecorder::RecordingState) {
        // Broken while recording: the recorder stops by itself, and the
        // stop that finishes this recording reports it.
        qWarning().noquote() << "Recording failed: " + error;
        m_broken = error;
    } else {
        // The capture session tries the input before any recording.
        qWarning().noquote() << "Microphone error: " + error;
    }
}

} // namespace tiko
