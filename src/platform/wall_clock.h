#pragma once

#include <QDateTime>

namespace tiko {

class Scheduler;

// The date and time of the computer, in its local time zone: what says which
// day it is. Durations are measured on the scheduler's clock instead, which
// a change of the computer's clock does not move.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual QDateTime now() const = 0;
};

class SystemWallClock final : public WallClock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    // One for every user; it holds nothing.
    static const SystemWallClock& instance();
};

// Local time that runs with a scheduler's clock from a chosen start, so that a
// test moving a virtual scheduler moves the date with it.
class SchedulerWallClock final : public WallClock {
public:
    SchedulerWallClock(const Scheduler& scheduler, QDateTime start);
    QDateTime now() const override;
    // Where the local time stands at the scheduler's zero.
    void setStart(QDateTime start) { m_start = std::move(start); }

private:
    const Scheduler& m_scheduler;
    QDateTime m_start;
};

} // namespace tiko
