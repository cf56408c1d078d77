#pragma once

#include "platform/animation/frame_clock.h"
#include "platform/scheduler.h"

#include <memory>

namespace tiko::test {

// A virtual scheduler and a frame clock on it, made new for every test
// function: a test class derives from it (after QObject) and calls
// startClock() from init() and stopClock() from cleanup().
class ClockFixture {
protected:
    void startClock()
    {
        scheduler = std::make_unique<VirtualScheduler>();
        clock = std::make_unique<FrameClock>(*scheduler);
    }
    // The clock goes first: it holds a task on the scheduler.
    void stopClock()
    {
        clock.reset();
        scheduler.reset();
    }

    std::unique_ptr<VirtualScheduler> scheduler;
    std::unique_ptr<FrameClock> clock;
};

} // namespace tiko::test
