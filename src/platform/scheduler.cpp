/*
 * Runs delayed and repeating tasks either on Qt timers or on a virtual clock that moves only
 * inside `advance`. Both number tasks from 1 and keep them in a table by id; being in that table
 * is what pending means, and cancelling takes the entry out. A one-shot task leaves the table
 * before it runs, so it may schedule or cancel freely.
 */
#include "platform/scheduler.h"

#include <QTimer>

#include <algorithm>

namespace tiko {

QtScheduler::QtScheduler()
{
    m_clock.start();
}

QtScheduler::~QtScheduler() = default;

Scheduler::TaskId QtScheduler::start(int ms, bool repeat, std::function<void()> task)
{
    const TaskId id = m_next++;
    auto* timer = new QTimer(&m_owner);
    timer->setSingleShot(!repeat);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, &m_owner, [this, id, repeat, task = std::move(task)] {
        if (!repeat) {
            // The timer is still emitting and owns this closure, so its deletion waits for the
            // event loop.
            if (QTimer* t = m_timers.take(id))
                t->deleteLater();
        }
        task();
    });
    m_timers.insert(id, timer);
    timer->start(std::max(0, ms));
    return id;
}

Scheduler::TaskId QtScheduler::after(int ms, std::function<void()> task)
{
    return start(ms, false, std::move(task));
}

Scheduler::TaskId QtScheduler::every(int ms, std::function<void()> task)
{
    return start(std::max(1, ms), true, std::move(task));
}

void QtScheduler::cancel(TaskId id)
{
    if (QTimer* t = m_timers.take(id)) {
        t->stop();
        t->deleteLater();
    }
}

bool QtScheduler::isPending(TaskId id) const
{
    return m_timers.contains(id);
}

qint64 QtScheduler::nowMs() const
{
    return m_clock.elapsed();
}

Scheduler::TaskId VirtualScheduler::add(int ms, int interval, std::function<void()> task)
{
    const TaskId id = m_next++;
    m_tasks.insert(id, Task{m_now + std::max(0, ms), interval, std::move(task)});
    return id;
}

Scheduler::TaskId VirtualScheduler::after(int ms, std::function<void()> task)
{
    return add(ms, 0, std::move(task));
}

Scheduler::TaskId VirtualScheduler::every(int ms, std::function<void()> task)
{
    // At least 1: an interval of 0 marks a one-shot task.
    return add(std::max(1, ms), std::max(1, ms), std::move(task));
}

void VirtualScheduler::cancel(TaskId id)
{
    m_tasks.remove(id);
}

bool VirtualScheduler::isPending(TaskId id) const
{
    return m_tasks.contains(id);
}

void VirtualScheduler::advance(qint64 ms)
{
    const qint64 end = m_now + std::max<qint64>(0, ms);
    for (;;) {
        // The earliest due task; ties go to the one scheduled first.
        TaskId next = 0;
        qint64 due = 0;
        for (auto it = m_tasks.cbegin(); it != m_tasks.cend(); ++it) {
            if (it->due > end)
                continue;
            // QHash has no useful order, so ids break ties; 0 is never an id and means none found.
            if (next == 0 || it->due < due || (it->due == due && it.key() < next)) {
                next = it.key();
                due = it->due;
            }
        }
        if (next == 0)
            break;
        m_now = due;
        Task& task = m_tasks[next];
        // A copy, taken before the call: `run` may cancel itself or add tasks, which can
        // invalidate `task`.
        std::function<void()> run = task.run;
        if (task.interval > 0)
            task.due += task.interval;
        else
            m_tasks.remove(next);
        run();
    }
    // With every(10) from 0, advance(25) runs at 10 and 20, then stops at 25 with 30 due next.
    m_now = end;
}

} // namespace tiko
