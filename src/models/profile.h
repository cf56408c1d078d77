#pragma once

#include "models/json_write.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tiko {

// The kept result of one lesson, and how often it was finished.
struct LessonProgress {
    int stars = 0;
    int correct = 0;
    int total = 0;
    int plays = 1;

    json::Ordered toJson() const;
    static LessonProgress fromJson(const QJsonObject& json);
    friend bool operator==(const LessonProgress&, const LessonProgress&) = default;
};

// Lesson id to result, in the order lessons were first finished.
class ProgressMap {
public:
    const LessonProgress* find(const QString& lessonId) const;
    // Sets the entry; an existing lesson keeps its place, a new one goes last.
    ProgressMap with(const QString& lessonId, const LessonProgress& progress) const;
    const QList<std::pair<QString, LessonProgress>>& entries() const { return m_entries; }
    int size() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    friend bool operator==(const ProgressMap&, const ProgressMap&) = default;

private:
    QList<std::pair<QString, LessonProgress>> m_entries;
};

// One child: who they are, their grade, the outfit Tiko wears for them and
// their best result of every lesson.
struct Profile {
    QString id;
    QString name;
    QString avatar;
    int grade = 1;
    int outfit = 0;
    ProgressMap progress;

    Profile copyWith(std::optional<int> grade = {}, std::optional<int> outfit = {},
                     std::optional<ProgressMap> progress = {}) const;
    // The profile with a finished lesson merged in: a better result replaces
    // the kept one (more stars, or as many stars and more right answers);
    // plays counts every finish.
    Profile withResult(const QString& lessonId, int correct, int stars, int total) const;

    int starsFor(const QString& lessonId) const;
    int totalStars() const;

    json::Ordered toJson() const;
    // `progressOrder`: the lesson ids of "progress" in their stored order
    // (QJsonObject sorts them); ids it leaves out follow, sorted.
    static Profile fromJson(const QJsonObject& json, const QStringList& progressOrder = {});
    friend bool operator==(const Profile&, const Profile&) = default;
};

// Stickers owned for a number of stars: one per three, at most 30.
int unlockedStickers(int totalStars);

struct ProfilesState {
    QList<Profile> profiles;
    std::optional<QString> activeId;

    // The profile whose id is the active id, if there is one.
    std::optional<Profile> active() const;
    friend bool operator==(const ProfilesState&, const ProfilesState&) = default;
};

} // namespace tiko
