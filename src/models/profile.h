#pragma once

#include "models/json_write.h"
#include "models/play_limit.h"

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
    // Summed over every finish: questions asked and right at the first try.
    // A record from before these were kept reads its best result here.
    int answered = 0;
    int firstTry = 0;

    // Share of the questions right at the first try, 0 to 1; none before any.
    std::optional<double> firstTryShare() const;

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

// Whether Tiko speaks to the child as to a boy or a girl. Arabic needs it;
// nothing chosen is spoken to as a boy.
enum class Gender { boy, girl };

// "boy" and "girl", the stored names.
QString name(Gender gender);
// None for any other name.
std::optional<Gender> genderFromName(const QString& name);

// One child: who they are, their grade, the outfit Tiko wears for them and
// their best result of every lesson.
struct Profile {
    QString id;
    QString name;
    QString avatar;
    int grade = 1;
    int outfit = 0;
    ProgressMap progress;
    // Chosen by a grown-up, or none (then the child is spoken to as a boy).
    std::optional<Gender> gender;
    // The daily play limit and the day it counts; none set reads as no limit.
    PlayLimit limit;

    Profile copyWith(std::optional<int> grade = {}, std::optional<int> outfit = {},
                     std::optional<ProgressMap> progress = {}) const;
    // The profile with this gender, or with none.
    Profile withGender(std::optional<Gender> gender) const;
    Profile withLimit(const PlayLimit& limit) const;
    // Boy when nothing was chosen.
    Gender addressedAs() const { return gender.value_or(Gender::boy); }
    // The profile with a finished lesson merged in: a better result replaces
    // the kept one (more stars, or as many stars and more right answers);
    // plays counts every finish.
    Profile withResult(const QString& lessonId, int correct, int stars, int total) const;

    int starsFor(const QString& lessonId) const;
    int totalStars() const;

    // "gender" is written only once one was chosen, and "dailyLimit" only
    // once there is a limit or play to count, so a record from before they
    // existed stays as it was until they are needed.
    json::Ordered toJson() const;
    // `progressOrder`: the lesson ids of "progress" in their stored order
    // (QJsonObject sorts them); ids it leaves out follow, sorted.
    static Profile fromJson(const QJsonObject& json, const QStringList& progressOrder = {});
    friend bool operator==(const Profile&, const Profile&) = default;
};

// How Tiko speaks to a child who may not be there: as a boy when nobody is.
inline Gender addressedAs(const std::optional<Profile>& child)
{
    return child ? child->addressedAs() : Gender::boy;
}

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
