/*
 * Sums a child's kept lesson results into one subject's standing.
 */
#include "features/parents/subject_progress.h"

#include <cmath>

namespace tiko {

SubjectProgress SubjectProgress::of(const Profile& profile, const QList<Lesson>& lessons)
{
    SubjectProgress out;
    out.count = int(lessons.size());
    qint64 correct = 0;
    qint64 total = 0;
    for (const Lesson& lesson : lessons) {
        const LessonProgress* record = profile.progress.find(lesson.id);
        // A lesson without a record still counts in `count`.
        if (!record)
            continue;
        if (record->stars > 0)
            ++out.done;
        correct += record->correct;
        total += record->total;
    }
    // Pooled over answers, not averaged per lesson: 1 of 2 and 8 of 8 give 90, not 75.
    if (total >= 1)
        out.accuracy = int(std::lround(double(correct) * 100.0 / double(total)));
    return out;
}

} // namespace tiko
