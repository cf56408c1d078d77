/*
 * Computes a repeating phase from clock time: a stored phase plus the time since a stored start,
 * divided by the period. Frames only notify, and the phase is worked out when read, so late frames
 * cause no drift. Running is tracked apart from ticking, which lets finish-all freeze a running
 * loop and resume it later.
 */
#include "platform/animation/loop_animation.h"

#include <algorithm>
#include <cmath>

namespace tiko {

namespace {
double wrap(double phase)
{
    const double f = phase - std::floor(phase);
    // A tiny negative phase such as -1e-20 rounds to 1.0 here, outside the range below 1.
    return f >= 1.0 ? 0.0 : f;
}
} // namespace

LoopAnimation::LoopAnimation(FrameClock& clock, int periodMs)
    : FrameTicker(clock), m_periodMs(std::max(1, periodMs)) { }

void LoopAnimation::start()
{
    if (m_running)
        return;
    m_running = true;
    if (!clock() || clock()->finishesAll())
        return; // held where it is
    m_startMs = clock()->nowMs();
    startTicking();
}

void LoopAnimation::stop()
{
    if (!m_running)
        return;
    // Must come before stopTicking(): value() reads the clock only while ticking.
    m_startPhase = value();
    m_running = false;
    stopTicking();
}

double LoopAnimation::phaseAt(qint64 nowMs) const
{
    return wrap(m_startPhase + double(nowMs - m_startMs) / double(m_periodMs));
}

double LoopAnimation::value() const
{
    if (!isTicking() || !clock())
        return wrap(m_startPhase);
    return phaseAt(clock()->nowMs());
}

void LoopAnimation::seek(double phase)
{
    m_startPhase = wrap(phase);
    if (clock())
        m_startMs = clock()->nowMs();
    notifyFrame();
}

void LoopAnimation::frame(qint64)
{
    notifyFrame();
}

void LoopAnimation::finishNow()
{
    m_startPhase = value();
    stopTicking();
    notifyFrame();
}

void LoopAnimation::finishAllEnded()
{
    if (!m_running || isTicking() || !clock())
        return;
    m_startMs = clock()->nowMs();
    startTicking();
}

} // namespace tiko
