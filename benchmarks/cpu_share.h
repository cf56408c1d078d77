#pragma once

// The one measure of what idling costs, for every benchmark that reports
// it: the processor time this process used (user and system, all its
// threads) over the wall time that passed, in percent of one core.

#include <QElapsedTimer>

#include <sys/resource.h>

namespace tiko::bench {

class CpuShare {
public:
    CpuShare() { restart(); }

    void restart()
    {
        m_cpuAtStart = cpuSeconds();
        m_wall.start();
    }

    double wallSeconds() const { return double(m_wall.nsecsElapsed()) / 1e9; }
    double percent() const
    {
        const double wall = wallSeconds();
        return wall > 0 ? 100.0 * (cpuSeconds() - m_cpuAtStart) / wall : 0.0;
    }

private:
    static double cpuSeconds()
    {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
        return seconds(usage.ru_utime) + seconds(usage.ru_stime);
    }

    double m_cpuAtStart = 0;
    QElapsedTimer m_wall;
};

} // namespace tiko::bench
