#pragma once

#include "models/curriculum.h"
#include "models/play_history.h"
#include "models/profile.h"
#include "models/subject.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace tiko {

// What the parents' progress page and the printed report show of one child.
// Weeks start on Saturday, as the school week does where the program is used.
struct WeekFigures {
    QDate first; // a Saturday
    QMap<Subject, SubjectPlay> subjects;

    SubjectPlay of(Subject subject) const { return subjects.value(subject); }
    SubjectPlay total() const;
};

// A lesson the child finished at least once and did not always get right at
// the first try.
struct PracticeLesson {
    QString lessonId;
    Subject subject = Subject::math;
    LocalizedText title;
    QString emoji;
    double firstTryShare = 0; // 0 to 1
};

struct ProgressFigures {
    static constexpr int kWeeks = 8;
    static constexpr int kPracticeLessons = 5;

    QDate today;
    // kWeeks weeks, oldest first; the last holds today.
    QList<WeekFigures> weeks;
    SubjectPlay todayPlay;
    SubjectPlay thisWeek;
    // Lowest first-try share first, at most kPracticeLessons.
    QList<PracticeLesson> needsPractice;

    // `lessons`: the lessons the child can start, by subject; only those
    // appear in needsPractice.
    static ProgressFigures of(const ChildHistory& history, const Profile& child, QDate today,
                              const QMap<Subject, QList<Lesson>>& lessons = {});
};

// The Saturday that starts the week of `day`.
QDate weekStart(QDate day);

// Right at the first try in `play`, 0 to 100 rounded; none when nothing was
// answered.
std::optional<int> firstTryPercent(const SubjectPlay& play);

} // namespace tiko
