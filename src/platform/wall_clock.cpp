/*
 * Gives the current local time either straight from the computer or, in SchedulerWallClock, as a
 * start moved on by the scheduler's milliseconds.
 */
#include "platform/wall_clock.h"

#include "platform/scheduler.h"

namespace tiko {

const SystemWallClock& SystemWallClock::instance()
{
    static const SystemWallClock clock;
    return clock;
}

SchedulerWallClock::SchedulerWallClock(const Scheduler& scheduler, QDateTime start)
    : m_scheduler(scheduler), m_start(std::move(start))
{
}

QDateTime SchedulerWallClock::now() const
{
    return m_start.addMSecs(m_scheduler.nowMs());
}

} // namespace tiko
