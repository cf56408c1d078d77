#pragma once

#include "platform/audio_recorder.h"
#include "platform/media_backend.h"
#include "platform/scheduler.h"

#include <QObject>

#include <memory>
#include <optional>

class QAudioInput;
class QMediaCaptureSession;
class QMediaRecorder;

namespace tiko {

// Records from the default microphone with QMediaRecorder, through a capture
// session with an audio input. With a media back end, the Qt objects are
// made once its players are ready, and asking for permission waits for that.
class QtAudioRecorder final : public AudioRecorder {
public:
    // How long starting, or finishing the file, may take before it counts
    // as failed.
    static constexpr int kStartTimeoutMs = 4000;
    static constexpr int kStopTimeoutMs = 6000;

    explicit QtAudioRecorder(Scheduler& scheduler, MediaBackend* backend = nullptr);
    ~QtAudioRecorder() override;

    // Granted when an audio input device exists and can be opened.
    Future<bool> hasPermission() override;
    Future<void> start(const QString& path, const RecordingConfig& config) override;
    Future<void> stop() override;

private:
    void makeObjects();
    Future<bool> permissionNow();
    Future<void> startNow(const QString& path, const RecordingConfig& config);
    void applyConfig(const QString& path, const RecordingConfig& config);
    void onRecording();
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
    std::optional<Promise<void>> m_starting;
    std::optional<Promise<void>> m_stopping;
    Scheduler::TaskId m_startTimer = 0;
    Scheduler::TaskId m_stopTimer = 0;
};

} // namespace tiko
