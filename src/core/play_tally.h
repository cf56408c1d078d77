#pragma once

#include "models/play_history.h"
#include "platform/scheduler.h"
#include "platform/wall_clock.h"

#include <QDate>
#include <QMap>

namespace tiko {

// Counts what a child does on one lesson screen, for the play history: the
// time while the screen is shown in a window in use (not minimised, not
// behind another), each question answered and each lesson finished, by the
// local day it happened on. Time stops kIdleLimitMs after the last input and
// runs again from the next one, so a child who walked away adds at most that.
// Durations come from the scheduler's clock; the wall clock only says which
// day a moment belongs to, so a changed computer clock cannot add time.
class PlayTally {
public:
    static constexpr qint64 kIdleLimitMs = 2 * 60 * 1000;

    PlayTally(Scheduler& scheduler, const WallClock& wallClock, Subject subject);

    // Whether the screen is shown in a window in use. Starting to count
    // counts as input.
    void setCounting(bool counting);
    bool isCounting() const { return m_counting; }
    // The child touched, clicked, moved the pointer or pressed a key.
    void input();
    void questionDone(bool firstTry);
    void lessonFinished(int stars);

    // The time counted since the last take, up to now, in whole seconds:
    // what the daily limit adds to the saved day while the lesson is open.
    int unsavedSeconds() const;

    // Everything counted since the last take (time up to now) and starts
    // afresh; the part of a second not yet counted stays for the next take.
    LessonPlay take();

private:
    // Adds the counted time from the last mark to now.
    void settle();
    void addTime(qint64 from, qint64 to, qint64 now);
    QDate today() const { return m_wallClock.now().date(); }

    Scheduler& m_scheduler;
    const WallClock& m_wallClock;
    LessonPlay m_play;
    QMap<QDate, qint64> m_ms;
    bool m_counting = false;
    qint64 m_mark = 0;
    qint64 m_lastInput = 0;
};

} // namespace tiko
