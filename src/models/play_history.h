#pragma once

#include "models/json_write.h"
#include "models/subject.h"

#include <QByteArray>
#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace tiko {

// What a child did in one subject over a stretch of play (one day, or a sum
// of days). Time is kept in seconds so that many short visits add up to the
// minutes they make.
struct SubjectPlay {
    int seconds = 0;  // on a lesson screen, the window in use
    int lessons = 0;  // lessons played to their results
    int answered = 0; // questions answered until right (or shown the answer)
    int firstTry = 0; // of those, right at the first try
    int stars = 0;    // the stars the finished lessons scored

    // Whole minutes, rounded to the nearest.
    int minutes() const { return (seconds + 30) / 60; }
    bool isEmpty() const { return *this == SubjectPlay{}; }
    SubjectPlay plus(const SubjectPlay& other) const;

    json::Ordered toJson() const;
    // Fields left out read as 0.
    static SubjectPlay fromJson(const QJsonObject& json);
    friend bool operator==(const SubjectPlay&, const SubjectPlay&) = default;
};

// One local day of a child's play, by subject; only subjects played appear.
struct PlayDay {
    QDate date;
    QMap<Subject, SubjectPlay> subjects;

    SubjectPlay of(Subject subject) const { return subjects.value(subject); }
    // Every subject summed.
    SubjectPlay total() const;
    friend bool operator==(const PlayDay&, const PlayDay&) = default;
};

// What one stay on a lesson screen adds to a child's history: one subject,
// by the local day each part happened on.
struct LessonPlay {
    Subject subject = Subject::math;
    QMap<QDate, SubjectPlay> days;

    bool isEmpty() const;
    void add(QDate date, const SubjectPlay& play);
};

// A child's days of play, oldest first: no day twice, none without play, at
// most kKeptDays days back from the day of the latest save.
class ChildHistory {
public:
    static constexpr int kKeptDays = 400;

    const QList<PlayDay>& days() const { return m_days; }
    bool isEmpty() const { return m_days.isEmpty(); }
    // The day, or an empty one of that date.
    PlayDay day(QDate date) const;
    // Summed over the days from `first` to `last`, both included: one
    // subject, or all of them.
    SubjectPlay total(QDate first, QDate last, std::optional<Subject> subject = std::nullopt) const;

    ChildHistory plus(QDate date, Subject subject, const SubjectPlay& play) const;
    // Only the kKeptDays days that end with `today` (later days stay too).
    ChildHistory keptTo(QDate today) const;

    json::Ordered toJson() const;
    // Days in any order, a date twice is summed; a bad date, an unknown
    // subject or a wrong type throws.
    static ChildHistory fromJson(const QJsonArray& json);
    friend bool operator==(const ChildHistory&, const ChildHistory&) = default;

private:
    QList<PlayDay> m_days;
};

// Every child's history, by profile id.
class PlayHistory {
public:
    const QMap<QString, ChildHistory>& children() const { return m_children; }
    // Empty for a child without history.
    ChildHistory of(const QString& childId) const { return m_children.value(childId); }

    // `play` added to the child's days, which keep the kKeptDays up to `today`.
    PlayHistory plus(const QString& childId, const LessonPlay& play, QDate today) const;
    PlayHistory without(const QString& childId) const;

    // {"<profile id>": [{"date": "2027-01-31", "subjects": {"math": {...}}}, ...]}
    json::Ordered toJson() const;
    // Throws FormatError or TypeError for text that is not such a record.
    static PlayHistory fromJson(const QByteArray& text);
    friend bool operator==(const PlayHistory&, const PlayHistory&) = default;

private:
    QMap<QString, ChildHistory> m_children;
};

} // namespace tiko
