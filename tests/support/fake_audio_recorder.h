#pragma once

#include "models/errors.h"
#include "platform/audio_recorder.h"

#include <QFile>
#include <QStringList>

#include <functional>
#include <optional>

namespace tiko::test {

// What every fake recorder of one test did, in order, and how they answer.
// It outlives the recorders, which may outlive the screen that made them.
struct RecorderLog {
    QStringList calls; // "make", "check", "start PATH", "stop", "dispose"
    QList<RecordingConfig> configs;
    MicrophoneState microphone = MicrophoneState::ready;
    bool failStart = false;
    bool failStop = false;
    // How long a finished file plays, as the recorder reports it.
    qint64 playableMs = 1500;
    // Stops wait until the test calls finishStop(), as a real recorder waits
    // for its encoder to write the end of the file.
    bool holdStop = false;
    std::optional<std::function<void()>> pendingStop;
    // Starts wait until the test calls finishStart(), as a real recorder
    // waits for the microphone's first sound.
    bool holdStart = false;
    std::optional<Promise<void>> pendingStart;

    void finishStop()
    {
        if (auto finish = std::exchange(pendingStop, std::nullopt))
            (*finish)();
    }
    void finishStart()
    {
        if (auto started = std::exchange(pendingStart, std::nullopt))
            started->complete();
    }
};

// A recorder that writes "started\n" into the file when it starts and adds
// "finished\n" when it stops, so a test can tell a finished file from one
// that was left as it was when recording began; the stop reports the
// log's playable length, or fails.
class FakeAudioRecorder final : public AudioRecorder {
public:
    explicit FakeAudioRecorder(RecorderLog& log) : m_log(log) { m_log.calls.append(QStringLiteral("make")); }
    ~FakeAudioRecorder() override { m_log.calls.append(QStringLiteral("dispose")); }

    Future<MicrophoneState> checkMicrophone() override
    {
        m_log.calls.append(QStringLiteral("check"));
        return Future<MicrophoneState>::ready(m_log.microphone);
    }

    Future<void> start(const QString& path, const RecordingConfig& config) override
    {
        m_log.calls.append(QStringLiteral("start ") + path);
        m_log.configs.append(config);
        if (m_log.failStart)
            return Future<void>::failedWith(ArgumentError(QStringLiteral("no encoder")));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return Future<void>::failedWith(ArgumentError(QStringLiteral("cannot write ") + path));
        file.write("started\n");
        m_path = path;
        if (!m_log.holdStart)
            return Future<void>::ready();
        m_log.pendingStart = Promise<void>();
        return m_log.pendingStart->future();
    }

    Future<qint64> stop() override
    {
        m_log.calls.append(QStringLiteral("stop"));
        if (!m_path)
            return Future<qint64>::ready(0);
        Promise<qint64> done;
        const QString path = *std::exchange(m_path, std::nullopt);
        auto finish = [path, done, &log = m_log]() mutable {
            {
                // Closed before the stop reports, as a real recorder's file
                // is: Windows moves no file that is still open.
                QFile file(path);
                if (file.open(QIODevice::Append))
                    file.write("finished\n");
            }
            if (log.failStop)
                done.failWith(ArgumentError(QStringLiteral("the encoder broke")));
            else
                done.complete(log.playableMs);
        };
        if (m_log.holdStop)
            m_log.pendingStop = finish;
        else
            finish();
        return done.future();
    }

private:
    RecorderLog& m_log;
    std::optional<QString> m_path; // while recording
};

} // namespace tiko::test
