#include "platform/qt_audio_recorder.h"

#include "models/errors.h"

#include <QAudioDevice>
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
    m_session->setAudioInput(m_input.get());
    m_session->setRecorder(m_recorder.get());
    QObject::connect(m_recorder.get(), &QMediaRecorder::recorderStateChanged, &m_context,
                     [this](QMediaRecorder::RecorderState state) {
                         if (state == QMediaRecorder::RecordingState)
                             onRecording();
                         else if (state == QMediaRecorder::StoppedState)
                             onStopped();
                     });
    QObject::connect(m_recorder.get(), &QMediaRecorder::errorOccurred, &m_context,
                     [this](QMediaRecorder::Error, const QString& error) { onError(error); });
}

QtAudioRecorder::~QtAudioRecorder()
{
    m_scheduler.cancel(m_startTimer);
    m_scheduler.cancel(m_stopTimer);
    if (!m_recorder)
        return;
    QObject::disconnect(m_recorder.get(), nullptr, &m_context, nullptr);
    m_session->setRecorder(nullptr);
    m_session->setAudioInput(nullptr);
}

Future<bool> QtAudioRecorder::hasPermission()
{
    if (m_recorder)
        return permissionNow();
    const QPointer<QObject> alive(&m_context);
    return m_backend->playersReady().then([this, alive] {
        if (!alive)
            return Future<bool>::ready(false);
        makeObjects();
        return permissionNow();
    });
}

Future<bool> QtAudioRecorder::permissionNow()
{
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull())
        return Future<bool>::ready(false);
    // A device that is listed may still refuse to open (taken, or blocked by
    // the system): try it once.
    QAudioSource probe(device, device.preferredFormat());
    const QIODevice* opened = probe.start();
    const QAudio::Error error = probe.error();
    probe.stop();
    if (!opened || error != QAudio::NoError) {
        qWarning().noquote() << "Microphone unavailable: " + device.description() + QStringLiteral(" cannot be opened");
        return Future<bool>::ready(false);
    }
    m_input->setDevice(device);
    return Future<bool>::ready(true);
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
    if (m_recorder)
        return startNow(path, config);
    const QPointer<QObject> alive(&m_context);
    return m_backend->playersReady().then([this, alive, path, config] {
        if (!alive)
            return Future<void>::failedWith(ArgumentError(QStringLiteral("The recorder is gone")));
        makeObjects();
        return startNow(path, config);
    });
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
    Promise<void> starting;
    m_starting = starting;
    m_startTimer = m_scheduler.after(kStartTimeoutMs, &m_context, [this] {
        m_startTimer = 0;
        fail(m_starting, m_startTimer, QStringLiteral("Recording did not start"));
        m_recorder->stop();
    });
    m_recorder->record(); // may report its state or an error at once
    return starting.future();
}

Future<void> QtAudioRecorder::stop()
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

void QtAudioRecorder::onRecording()
{
    settle(m_starting, m_startTimer);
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
    } else {
        qWarning().noquote() << "Recording failed: " + error;
    }
}

} // namespace tiko
