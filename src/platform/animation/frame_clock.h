#pragma once

#include "platform/scheduler.h"

#include <functional>
#include <map>

namespace tiko {

class FrameClock;

// Something that wants a call on every frame while it is active: the base of
// the animation values and of anything else that moves per frame.
class FrameTicker {
public:
    explicit FrameTicker(FrameClock& clock);
    virtual ~FrameTicker();
    FrameTicker(const FrameTicker&) = delete;
    FrameTicker& operator=(const FrameTicker&) = delete;

    // Called after each frame in which this ticker moved: widgets pass their
    // repaint here (`update(rect)`), and read the value in paintEvent.
    void setOnFrame(std::function<void()> onFrame) { m_onFrame = std::move(onFrame); }
    bool isTicking() const { return m_ticking; }

    // How many of the clock's frames make one of this ticker's: 1 (the
    // default) takes every frame, 2 every other one (about 31 a second), 3
    // every third (about 21). Calm motion needs no more, and the clock wakes
    // only as often as its fastest ticker asks.
    int frameStride() const { return m_stride; }
    void setFrameStride(int frames);

protected:
    void startTicking();
    void stopTicking();
    void notifyFrame() const;
    FrameClock* clock() const { return m_clock; }

    // One frame at clock time `nowMs`.
    virtual void frame(qint64 nowMs) = 0;
    // The finish-all switch was turned on while this ticker was active.
    virtual void finishNow() = 0;
    // The finish-all switch was turned off: what runs until stopped (a loop)
    // runs on; what runs to an end has ended and does nothing.
    virtual void finishAllEnded() {}

private:
    friend class FrameClock;
    // Whether this ticker's next frame is due at clock time `nowMs`.
    bool isDue(qint64 nowMs) const;

    FrameClock* m_clock;
    quint64 m_id;
    bool m_ticking = false;
    int m_stride = 1;
    qint64 m_lastFrameMs = 0;
    std::function<void()> m_onFrame;
};

// The one frame clock of the program: a single task on the scheduler that
// runs only while some ticker is active, and stops by itself when the last
// one is done. It runs every 16 ms, or every 32 or 48 ms while all active
// tickers take only every second or third frame. Every animation reads its time from here, so a virtual
// scheduler drives all of them in tests.
//
// The finish-all switch puts every animation at its end value at once and
// keeps it there (tests use it; it can serve a reduce-motion setting).
class FrameClock {
public:
    static constexpr int kFrameMs = 16;

    explicit FrameClock(Scheduler& scheduler);
    ~FrameClock();
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;

    qint64 nowMs() const { return m_scheduler.nowMs(); }
    // Whether the frame task is scheduled right now.
    bool isRunning() const { return m_task != 0; }
    // Milliseconds between two runs of the frame task; 0 while it is stopped.
    int tickIntervalMs() const { return m_task != 0 ? m_intervalMs : 0; }
    int activeCount() const { return int(m_active.size()); }

    bool finishesAll() const { return m_finishAll; }
    void setFinishAll(bool on);

private:
    friend class FrameTicker;
    quint64 attach(FrameTicker* ticker);
    void detach(quint64 id);
    void forget(quint64 id);
    void tick();
    // Starts, stops or re-times the frame task for the active tickers.
    void plan();
    int wantedIntervalMs() const;

    Scheduler& m_scheduler;
    std::map<quint64, FrameTicker*> m_tickers; // every live ticker
    std::map<quint64, FrameTicker*> m_active; // those that want frames
    quint64 m_nextId = 1;
    Scheduler::TaskId m_task = 0;
    int m_intervalMs = 0;
    bool m_inTick = false;
    bool m_finishAll = false;
};

} // namespace tiko
