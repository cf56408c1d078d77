/*
 * Derives progress from the clock time since start() rather than adding up frames, so late or
 * dropped frames do not stretch the run. Each frame either reports a new value or, once the
 * duration has passed, ends the run through finish(). While not running, the held progress stands
 * in for the clock.
 */
#include "platform/animation/animation.h"

#include <algorithm>

namespace tiko {

Animation::Animation(FrameClock& clock, int durationMs, QEasingCurve curve)
    : FrameTicker(clock), m_durationMs(durationMs), m_curve(std::move(curve))
{
}

void Animation::start()
{
    if (!clock() || clock()->finishesAll() || m_durationMs <= 0) {
        m_running = true; // so that finish() reports the end
        finish();
        return;
    }
    m_startMs = clock()->nowMs();
    m_running = true;
    startTicking();
    notifyFrame();
}

void Animation::stop()
{
    if (!m_running)
        return;
    // Must come before the flag is cleared, since progress() then returns the old held value.
    m_heldProgress = progress();
    m_running = false;
    stopTicking();
}

void Animation::finish()
{
    if (!m_running)
        return;
    // Cleared before the callbacks run, so they may call start() again.
    m_running = false;
    m_heldProgress = 1.0;
    stopTicking();
    notifyFrame();
    if (m_onFinished)
        m_onFinished();
}

double Animation::progress() const
{
    if (!m_running || !clock())
        return m_heldProgress;
    const double elapsed = double(clock()->nowMs() - m_startMs);
    // The lower bound of 1 avoids dividing by zero if the duration is set to 0 during a run.
    return std::clamp(elapsed / double(std::max(1, m_durationMs)), 0.0, 1.0);
}

void Animation::frame(qint64 nowMs)
{
    if (nowMs - m_startMs >= m_durationMs)
        finish();
    else
        notifyFrame();
}

} // namespace tiko
