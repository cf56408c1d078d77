#pragma once

#include "platform/future.h"
#include "platform/scheduler.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QAudioOutput;
class QMediaPlayer;

namespace tiko {

// Reads how long a media file plays by loading it into a player that never
// plays it: what a recorder says it wrote and what can be heard from the file
// differ when the encoder got no sound or the file was left without its end.
// Make it only once the media framework is loaded (see MediaBackend).
class QtDurationProbe {
public:
    static constexpr int kTimeoutMs = 4000;

    explicit QtDurationProbe(Scheduler& scheduler);
    ~QtDurationProbe();

    // The playable length of the file, in milliseconds; 0 when nothing in it
    // plays (the reason is logged). Fails when the file is not read within
    // kTimeoutMs. A new call gives up on one still running.
    Future<qint64> measure(const QString& path);

private:
    void finishSoon(qint64 ms);
    void finish(quint64 request, qint64 ms);

    Scheduler& m_scheduler;
    QObject m_context;
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
    std::optional<Promise<qint64>> m_pending;
    Scheduler::TaskId m_timer = 0;
    quint64 m_request = 0; // bumped by every measure
};

} // namespace tiko
