#pragma once

#include "platform/animation/frame_clock.h"

namespace tiko {

// A repeating animation value: runs from 0 towards 1 over one period, then
// starts again at 0, for as long as it is running. With the clock's
// finish-all switch on it holds its phase and takes no frames, and runs on
// from there when the switch goes off.
class LoopAnimation : public FrameTicker {
public:
    LoopAnimation(FrameClock& clock, int periodMs);

    int periodMs() const { return m_periodMs; }

    // Runs on from the current phase.
    void start();
    // Holds the current phase.
    void stop();
    bool isRunning() const { return m_running; }

    // The phase, 0 <= value < 1.
    double value() const;
    // Moves to `phase` (taken modulo 1), running or not.
    void seek(double phase);

protected:
    void frame(qint64 nowMs) override;
    void finishNow() override;
    void finishAllEnded() override;

private:
    double phaseAt(qint64 nowMs) const;

    int m_periodMs;
    bool m_running = false;
    qint64 m_startMs = 0;
    double m_startPhase = 0.0; // the phase at m_startMs, or the held phase
};

} // namespace tiko
