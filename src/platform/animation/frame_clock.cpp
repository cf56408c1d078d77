#include "platform/animation/frame_clock.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace tiko {

FrameTicker::FrameTicker(FrameClock& clock) : m_clock(&clock), m_id(clock.attach(this)) { }

FrameTicker::~FrameTicker()
{
    if (m_clock)
        m_clock->forget(m_id);
}

void FrameTicker::setFrameStride(int frames)
{
    frames = std::max(1, frames);
    if (frames == m_stride)
        return;
    m_stride = frames;
    if (m_ticking && m_clock)
        m_clock->plan();
}

bool FrameTicker::isDue(qint64 nowMs) const
{
    // Half a frame of slack: a task that fires a little early still counts.
    return m_stride == 1 || nowMs - m_lastFrameMs >= m_stride * FrameClock::kFrameMs - FrameClock::kFrameMs / 2;
}

void FrameTicker::startTicking()
{
    if (!m_clock || m_ticking)
        return;
    m_ticking = true;
    m_lastFrameMs = m_clock->nowMs();
    m_clock->m_active.emplace(m_id, this);
    m_clock->plan();
}

void FrameTicker::stopTicking()
{
    if (!m_ticking)
        return;
    m_ticking = false;
    if (m_clock)
        m_clock->detach(m_id);
}

void FrameTicker::notifyFrame() const
{
    if (m_onFrame)
        m_onFrame();
}

FrameClock::FrameClock(Scheduler& scheduler) : m_scheduler(scheduler) { }

FrameClock::~FrameClock()
{
    if (m_task != 0)
        m_scheduler.cancel(m_task);
    // Tickers that outlive the clock (a widget freed late) become inert.
    for (auto& [id, ticker] : m_tickers) {
        ticker->m_clock = nullptr;
        ticker->m_ticking = false;
    }
}

quint64 FrameClock::attach(FrameTicker* ticker)
{
    const quint64 id = m_nextId++;
    m_tickers.emplace(id, ticker);
    return id;
}

void FrameClock::detach(quint64 id)
{
    m_active.erase(id);
    plan();
}

void FrameClock::forget(quint64 id)
{
    m_tickers.erase(id);
    detach(id);
}

int FrameClock::wantedIntervalMs() const
{
    // The largest step that still meets every active ticker on its frames.
    int frames = 0;
    for (const auto& entry : m_active)
        frames = std::gcd(frames, entry.second->m_stride);
    return frames * kFrameMs;
}

void FrameClock::plan()
{
    if (m_inTick)
        return; // tick() plans once its frames are done
    const int wanted = wantedIntervalMs();
    if (wanted == m_intervalMs && (m_task != 0) == (wanted != 0))
        return;
    if (m_task != 0)
        m_scheduler.cancel(m_task);
    m_task = 0;
    m_intervalMs = wanted;
    if (wanted > 0)
        m_task = m_scheduler.every(wanted, [this] { tick(); });
}

void FrameClock::tick()
{
    // A frame may start, stop or free other tickers: walk a snapshot of ids
    // and look each one up again before calling it.
    std::vector<quint64> ids;
    ids.reserve(m_active.size());
    for (const auto& entry : m_active)
        ids.push_back(entry.first);
    const qint64 now = nowMs();
    m_inTick = true;
    for (quint64 id : ids) {
        auto it = m_active.find(id);
        if (it == m_active.end() || !it->second->isDue(now))
            continue;
        it->second->m_lastFrameMs = now;
        it->second->frame(now);
    }
    m_inTick = false;
    plan();
}

void FrameClock::setFinishAll(bool on)
{
    if (m_finishAll == on)
        return;
    m_finishAll = on;
    // A call may start or stop other tickers, so each is looked up again.
    const auto each = [](const std::map<quint64, FrameTicker*>& tickers, void (FrameTicker::*call)()) {
        std::vector<quint64> ids;
        for (const auto& entry : tickers)
            ids.push_back(entry.first);
        for (quint64 id : ids)
            if (auto it = tickers.find(id); it != tickers.end())
                (it->second->*call)();
    };
    if (!on) {
        each(m_tickers, &FrameTicker::finishAllEnded);
        return;
    }
    each(m_active, &FrameTicker::finishNow);
    plan();
}

} // namespace tiko
