#pragma once

#include "platform/pcm_output.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QSet>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

namespace tiko::test {

// What the fake outputs of one test were given. They run on the sound
// thread; the test reads through `snapshot` and waits with `waitForWritten`.
struct PcmOutputLog {
    struct Seen {
        QStringList calls; // "restart 17640", "stop"
        QByteArray written; // since the last restart
        QSet<QThread*> threads;
    };

    qsizetype buffer = 0;      // what a restart answers; 0: the bytes asked for
    qsizetype takesAtMost = 0; // per write; 0: everything at once

    Seen snapshot()
    {
        const QMutexLocker lock(&mutex);
        return seen;
    }

    // Waits, doing nothing else on the calling thread, until `bytes` have
    // been written since the last restart; false when that never happens.
    bool waitForWritten(qsizetype bytes)
    {
        const QMutexLocker lock(&mutex);
        const QDeadlineTimer giveUp(kGiveUpMs);
        while (seen.written.size() < bytes)
            if (!changed.wait(&mutex, giveUp))
                return false;
        return true;
    }

    void note(const QString& call, const QByteArray& data = {}, bool restart = false)
    {
        const QMutexLocker lock(&mutex);
        if (!call.isEmpty())
            seen.calls.append(call);
        if (restart)
            seen.written.clear();
        seen.written.append(data);
        seen.threads.insert(QThread::currentThread());
        changed.wakeAll();
    }

private:
    static constexpr int kGiveUpMs = 10000; // a broken player, not a slow one
    QMutex mutex;
    QWaitCondition changed;
    Seen seen;
};

class FakePcmOutput final : public PcmOutput {
public:
    explicit FakePcmOutput(PcmOutputLog& log) : m_log(log) {}

    qsizetype restart(const PcmSound&, qsizetype bytes) override
    {
        m_log.note(QStringLiteral("restart %1").arg(bytes), {}, true);
        return m_log.buffer > 0 ? m_log.buffer : bytes;
    }
    qsizetype write(const char* data, qsizetype size) override
    {
        const qsizetype took = m_log.takesAtMost > 0 ? std::min(size, m_log.takesAtMost) : size;
        m_log.note(QString(), QByteArray(data, took));
        return took;
    }
    void stop() override { m_log.note(QStringLiteral("stop")); }

private:
    PcmOutputLog& m_log;
};

} // namespace tiko::test
