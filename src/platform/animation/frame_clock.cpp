#include "platform/animation/frame_clock.h"

#include <vector>

namespace tiko {

FrameTicker::FrameTicker(FrameClock& clock) : m_clock(&clock), m_id(clock.attach(this)) { }

FrameTicker::~FrameTicker()
{
    if (m_clock)
        m_clock->forget(m_id);
}

void FrameTicker::startTicking()
{
    if (!m_clock || m_ticking)
        return;
    m_ticking = true;
    m_clock->m_active.emplace(m_id, this);
    if (m_clock->m_task == 0)
        m_clock->m_task = m_clock->m_scheduler.every(FrameClock::kFrameMs, [c = m_clock] { c->tick(); });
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
    stopIfIdle();
}

void FrameClock::forget(quint64 id)
{
    m_tickers.erase(id);
    detach(id);
}

void FrameClock::stopIfIdle()
{
    if (m_active.empty() && m_task != 0) {
        m_scheduler.cancel(m_task);
        m_task = 0;
    }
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
    for (quint64 id : ids) {
        auto it = m_active.find(id);
        if (it != m_active.end())
            it->second->frame(now);
    }
    stopIfIdle();
}

void FrameClock::setFinishAll(bool on)
{
    if (m_finishAll == on)
        return;
    m_finishAll = on;
    if (!on)
        return;
    std::vector<quint64> ids;
    for (const auto& entry : m_active)
        ids.push_back(entry.first);
    for (quint64 id : ids) {
        auto it = m_active.find(id);
        if (it != m_active.end())
            it->second->finishNow();
    }
    stopIfIdle();
}

} // namespace tiko
