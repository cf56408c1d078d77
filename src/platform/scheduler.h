#pragma once

#include "platform/future.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QTimer;

namespace tiko {

// Every timer of the program goes through one Scheduler, so that tests can
// run a flow on a virtual clock instead of waiting.
class Scheduler {
public:
    using TaskId = quint64;

    virtual ~Scheduler() = default;

    // Runs `task` once after `ms` milliseconds.
    virtual TaskId after(int ms, std::function<void()> task) = 0;
    // Runs `task` every `ms` milliseconds until cancelled.
    virtual TaskId every(int ms, std::function<void()> task) = 0;
    // Cancelling a finished or unknown task does nothing.
    virtual void cancel(TaskId id) = 0;
    virtual bool isPending(TaskId id) const = 0;
    // Milliseconds on this scheduler's clock.
    virtual qint64 nowMs() const = 0;

    // The same, dropped when `context` is gone by the time it is due.
    TaskId after(int ms, QObject* context, std::function<void()> task)
    {
        QPointer<QObject> guard(context);
        return after(ms, [guard, task = std::move(task)] {
            if (guard)
                task();
        });
    }
};

// Completes with true when `future` completes (with a value or an error)
// within `ms`, with false when the time runs out first.
template <class T>
Future<bool> firstOrTimeout(const Future<T>& future, Scheduler& scheduler, int ms)
{
    if (future.isDone())
        return Future<bool>::ready(true);
    Promise<bool> result;
    const Scheduler::TaskId timer = scheduler.after(ms, [result]() mutable { result.complete(false); });
    future.onDone([result, timer, &scheduler]() mutable {
        if (!result.isDone())
            scheduler.cancel(timer);
        result.complete(true);
    });
    return result.future();
}

// The scheduler of the running program, on Qt's timers.
class QtScheduler final : public Scheduler {
public:
    QtScheduler();
    ~QtScheduler() override;

    TaskId after(int ms, std::function<void()> task) override;
    TaskId every(int ms, std::function<void()> task) override;
    void cancel(TaskId id) override;
    bool isPending(TaskId id) const override;
    qint64 nowMs() const override;
    using Scheduler::after;

private:
    TaskId start(int ms, bool repeat, std::function<void()> task);

    QObject m_owner;
    QHash<TaskId, QTimer*> m_timers;
    TaskId m_next = 1;
    QElapsedTimer m_clock;
};

// A clock that only moves when told to; tasks due at the same time run in the
// order they were scheduled.
class VirtualScheduler final : public Scheduler {
public:
    TaskId after(int ms, std::function<void()> task) override;
    TaskId every(int ms, std::function<void()> task) override;
    void cancel(TaskId id) override;
    bool isPending(TaskId id) const override;
    qint64 nowMs() const override { return m_now; }
    using Scheduler::after;

    // Moves the clock forward, running every task that falls due on the way.
    void advance(qint64 ms);
    int pendingCount() const { return int(m_tasks.size()); }

private:
    struct Task {
        qint64 due;
        int interval; // 0 for a one-shot task
        std::function<void()> run;
    };
    TaskId add(int ms, int interval, std::function<void()> task);

    QHash<TaskId, Task> m_tasks;
    TaskId m_next = 1;
    qint64 m_now = 0;
};

} // namespace tiko
