#pragma once

#include "platform/audio_recorder.h"
#include "platform/media_backend.h"
#include "platform/scheduler.h"

#include <QAudioDevice>
#include <QObject>

#include <map>
#include <memory>
#include <optional>

class QAudioInput;
class QMediaCaptureSession;
class QMediaRecorder;

namespace tiko {

class QtDurationProbe;
class ServiceThread;

// Records from the default microphone with QMediaRecorder, through a capture
// session with an audio input. A start completes once sound is being
// written, not when the recorder says it records (it says so at once, with a
// device or without). With a media back end, the Qt objects are made once
// its players are ready, and every call waits for that.
class QtAudioRecorder final : public AudioRecorder {
public:
    // How long opening the microphone, starting, or finishing the file may
    // take before it counts as failed.
    static constexpr int kMicrophoneTimeoutMs = 3000;
    // Some microphones (a headset switching profile) take seconds to give
    // their first sound.
    static constexpr int kStartTimeoutMs = 10000;
    static constexpr int kStopTimeoutMs = 6000;

    explicit QtAudioRecorder(Scheduler& scheduler, MediaBackend* backend = nullptr);
    ~QtAudioRecorder() override;

    // Ready when an input device is listed and opens. Without any device at
    // all, input or output, the sound system itself is missing.
    Future<MicrophoneState> checkMicrophone() override;
    Future<void> start(const QString& path, const RecordingConfig& config) override;
    Future<qint64> stop() override;

private:
    void makeObjects();
    template <class T>
    Future<T> whenReady(std::function<Future<T>()> call);
    Future<MicrophoneState> checkNow();
    Future<bool> tryOpen(const QAudioDevice& device);
    void opened(quint64 probe, bool ok);
    Future<void> startNow(const QString& path, const RecordingConfig& config);
    void applyConfig(const QString& path, const RecordingConfig& config);
    Future<void> finish();
    void onStopped();
    void onError(const QString& error);
    void settle(std::optional<Promise<void>>& pending, Scheduler::TaskId& timer);
    void fail(std::optional<Promise<void>>& pending, Scheduler::TaskId& timer, const QString& error);

    Scheduler& m_scheduler;
    MediaBackend* m_backend;
    QObject m_context;
    std::unique_ptr<QMediaCaptureSession> m_session;
    std::unique_ptr<QAudioInput> m_input;
    std::unique_ptr<QMediaRecorder> m_recorder;
    std::unique_ptr<QtDurationProbe> m_probe;
    // Opening a device can block for as long as the device is held (a sound
    // server that stopped answering): it is tried on a thread of its own.
    std::unique_ptr<ServiceThread> m_deviceThread;
    std::map<quint64, Promise<bool>> m_opening;
    quint64 m_nextProbe = 1;
    QString m_path; // of the recording under way, or the last one
    std::optional<QString> m_broken; // the error that ended the recording under way
    std::optional<Promise<void>> m_starting;
    std::optional<Promise<void>> m_stopping;
    std::optional<Future<qint64>> m_finished; // while stopping: what stop() answers
    Scheduler::TaskId m_startTimer = 0;
    Scheduler::TaskId m_stopTimer = 0;
};

} // namespace tiko
