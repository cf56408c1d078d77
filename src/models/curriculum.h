#pragma once

#include "models/localized_text.h"
#include "models/subject.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tiko {

// How a pooled activity's questions are made; the names are the JSON values.
enum class ActivityType {
    multipleChoice,
    balloonPop,
    dragMatch,
    sortIntoGroups,
    numberLine,
    spellWord,
    listenAndPick,
};

QString name(ActivityType type);
// Fails with FormatError `Unknown activity type "<name>"` for any other name.
ActivityType activityTypeFromName(const QString& name);

// One activity as authored. `params`, `pool` and `groups` keep the JSON as
// written; the question factory and the generators read them.
struct ActivitySpec {
    ActivityType type = ActivityType::multipleChoice;
    LocalizedText prompt;
    int count = 6;
    std::optional<QString> generator;
    QJsonObject params;
    QList<QJsonObject> pool;
    QList<QJsonObject> groups;

    static ActivitySpec fromJson(const QJsonObject& json);
    // The activity as said to a girl: every text with an "arGirl", the
    // prompt and those in the pool and the groups, takes that form.
    ActivitySpec forGirl() const;
};

struct Lesson {
    QString id;
    LocalizedText title;
    QString emoji = QStringLiteral("⭐");
    LocalizedText intro;
    QList<ActivitySpec> activities;

    static Lesson fromJson(const QJsonObject& json);
    // The lesson as said to a girl (its title, intro and activities).
    Lesson forGirl() const;
};

struct CurriculumUnit {
    LocalizedText title;
    QString emoji = QStringLiteral("📘");
    QList<Lesson> lessons;

    static CurriculumUnit fromJson(const QJsonObject& json);
};

// The curriculum of one subject for one grade, as read from its content file.
struct SubjectContent {
    QList<CurriculumUnit> units;

    static SubjectContent fromJson(const QJsonObject& json);

    // Every lesson, unit by unit, in file order.
    QList<Lesson> allLessons() const;
    // The first lesson with exactly this id, or nothing.
    std::optional<Lesson> lessonById(const QString& id) const;
};

} // namespace tiko
