/*
 * Books played time in stretches of the scheduler's clock and files them under local days.
 * settle() closes the stretch since m_mark, so it must run before m_counting or m_lastInput
 * changes: the time behind is judged by the old values.
 */
#include "core/play_tally.h"

#include <algorithm>

namespace tiko {

PlayTally::PlayTally(Scheduler& scheduler, const WallClock& wallClock, Subject subject)
    : m_scheduler(scheduler), m_wallClock(wallClock), m_mark(scheduler.nowMs()), m_lastInput(m_mark)
{
    m_play.subject = subject;
}

void PlayTally::settle()
{
    const qint64 now = m_scheduler.nowMs();
    // With mark and last input at 0 and now at 300000, only 120000 ms count; the mark still moves
    // to 300000, so the idle rest is not added later.
    if (m_counting)
        addTime(m_mark, std::min(now, m_lastInput + kIdleLimitMs), now);
    m_mark = now;
}

void PlayTally::addTime(qint64 from, qint64 to, qint64 now)
{
    if (to <= from)
        return;
    // The stretch in local time, laid back from now; a stretch over
    // midnight is shared between the two days.
    const QDateTime wallNow = m_wallClock.now();
    // Settled at 00:01 with the last three minutes to add, start is 23:58: two minutes go to
    // yesterday, one to today.
    QDateTime start = wallNow.addMSecs(from - now);
    const QDateTime end = wallNow.addMSecs(to - now);
    while (start.date() < end.date()) {
        const QDateTime midnight = start.date().addDays(1).startOfDay();
        m_ms[start.date()] += start.msecsTo(midnight);
        start = midnight;
    }
    m_ms[end.date()] += start.msecsTo(end);
}

void PlayTally::setCounting(bool counting)
{
    settle();
    if (counting && !m_counting)
        m_lastInput = m_mark;
    m_counting = counting;
}

void PlayTally::input()
{
    settle();
    m_lastInput = m_mark;
}

void PlayTally::questionDone(bool firstTry)
{
    m_play.add(today(), SubjectPlay{0, 0, 1, firstTry ? 1 : 0, 0});
}

void PlayTally::lessonFinished(int stars)
{
    m_play.add(today(), SubjectPlay{0, 1, 0, 0, stars});
}

int PlayTally::unsavedSeconds() const
{
    qint64 ms = 0;
    for (const qint64 counted : m_ms)
        ms += counted;
    // The sum settle() would add, without moving the mark. Once the mark is past the idle limit
    // the difference is negative, hence the floor of 0.
    if (m_counting)
        ms += std::max<qint64>(0, std::min(m_scheduler.nowMs(), m_lastInput + kIdleLimitMs) - m_mark);
    return int(ms / 1000);
}

LessonPlay PlayTally::take()
{
    settle();
    const QDate now = today();
    for (auto it = m_ms.cbegin(); it != m_ms.cend(); ++it)
        m_play.add(it.key(), SubjectPlay{int(it.value() / 1000), 0, 0, 0, 0});
    // Of 61500 ms today, 61 s are taken and 500 ms stay.
    const qint64 carried = m_ms.value(now) % 1000;
    m_ms.clear();
    if (carried > 0)
        m_ms.insert(now, carried);
    LessonPlay taken = m_play;
    m_play.days.clear();
    return taken;
}

} // namespace tiko
