/*
 * Works out a child's progress figures: play by week and subject, play today, and the lessons with
 * the lowest share of first tries. ProgressFigures::of only reads the history and the profile. Its
 * weeks run from Saturday to Friday as weekStart sets them, oldest first, and the current week is
 * taken from the end of that list.
 */
#include "models/progress_figures.h"

#include <algorithm>
#include <cmath>

namespace tiko {

SubjectPlay WeekFigures::total() const
{
    SubjectPlay sum;
    for (const SubjectPlay& play : subjects)
        sum = sum.plus(play);
    return sum;
}

QDate weekStart(QDate day)
{
    // Qt numbers Monday 1 to Sunday 7: Saturday is 6.
    const int sinceSaturday = (day.dayOfWeek() - Qt::Saturday + 7) % 7;
    // Saturday goes back 0 days, Sunday 1 and Friday 6; adding 7 before the remainder keeps it
    // from going negative.
    return day.addDays(-sinceSaturday);
}

std::optional<int> firstTryPercent(const SubjectPlay& play)
{
    if (play.answered <= 0)
        return std::nullopt;
    const double share = std::clamp(double(play.firstTry) / double(play.answered), 0.0, 1.0);
    // Rounded to the nearest: 2 of 3 gives 67.
    return int(std::lround(share * 100));
}

ProgressFigures ProgressFigures::of(const ChildHistory& history, const Profile& child, QDate today,
                                    const QMap<Subject, QList<Lesson>>& lessons)
{
    ProgressFigures f;
    f.today = today;
    const QDate thisWeek = weekStart(today);
    // Counts down so that the current week, i = 0, is appended last, where `thisWeek` looks for
    // it.
    for (int i = kWeeks - 1; i >= 0; --i) {
        WeekFigures week;
        week.first = thisWeek.addDays(-7 * i);
        // Six days on, not seven: total() includes both ends, and the next Saturday would count in
        // two weeks.
        const QDate last = week.first.addDays(6);
        for (Subject subject : allSubjects()) {
            const SubjectPlay play = history.total(week.first, last, subject);
            if (!play.isEmpty())
                week.subjects.insert(subject, play);
        }
        f.weeks.append(week);
    }
    f.todayPlay = history.day(today).total();
    f.thisWeek = f.weeks.last().total();

    for (auto it = lessons.cbegin(); it != lessons.cend(); ++it) {
        for (const Lesson& lesson : it.value()) {
            const LessonProgress* progress = child.progress.find(lesson.id);
            if (!progress)
                continue;
            const std::optional<double> share = progress->firstTryShare();
            // Leaves out lessons without answers and those right at every first try.
            if (!share || *share >= 1.0)
                continue;
            f.needsPractice.append({lesson.id, it.key(), lesson.title, lesson.emoji, *share});
        }
    }
    // Ties keep the subjects' order and the lessons' order in their files.
    std::stable_sort(f.needsPractice.begin(), f.needsPractice.end(),
                     [](const PracticeLesson& a, const PracticeLesson& b) { return a.firstTryShare < b.firstTryShare; });
    // Cut only after sorting, so the lowest shares stay. The size check matters because resize
    // would pad a shorter list with blank entries.
    if (f.needsPractice.size() > kPracticeLessons)
        f.needsPractice.resize(kPracticeLessons);
    return f;
}

} // namespace tiko
