/*
 * Holds the children's records and turns them to and from JSON. A finished lesson goes through
 * Profile::withResult, which looks up the kept result, merges the new one and puts it back with
 * ProgressMap::with. Edits return a changed copy, so the caller has to store what comes back. Star
 * totals are summed from the progress entries when asked for, and the sticker count follows from
 * such a total. The order of the entries is part of the data: it counts in equality, and loading
 * takes care to restore it.
 */
#include "models/profile.h"

#include "models/errors.h"
#include "models/json_read.h"

#include <QSet>

#include <algorithm>

namespace tiko {

namespace {
constexpr int kStarsPerSticker = 3;
constexpr int kStickerCount = 30;

int integer(double value) { return json::truncateToInt(value); }

// Used for writing and for reading, so a stored name finds its way back.
const QString kBoy = QStringLiteral("boy");
const QString kGirl = QStringLiteral("girl");
} // namespace

QString name(Gender gender)
{
    return gender == Gender::girl ? kGirl : kBoy;
}

std::optional<Gender> genderFromName(const QString& name)
{
    if (name == kBoy)
        return Gender::boy;
    if (name == kGirl)
        return Gender::girl;
    return std::nullopt;
}

json::Ordered LessonProgress::toJson() const
{
    return json::Ordered::object({{"stars", stars},
                                  {"correct", correct},
                                  {"total", total},
                                  {"plays", plays},
                                  {"answered", answered},
                                  {"firstTry", firstTry}});
}

// The clamp covers stored counts that do not fit together, such as more first tries than answers.
// Dividing as doubles matters: 7 of 10 is 0.7, where ints would give 0.
std::optional<double> LessonProgress::firstTryShare() const
{
    if (answered <= 0)
        return std::nullopt;
    return std::clamp(double(firstTry) / double(answered), 0.0, 1.0);
}

// Stars, correct and total must be there; the other fields have fallbacks. Negative numbers are
// taken as they are.
LessonProgress LessonProgress::fromJson(const QJsonObject& json)
{
    LessonProgress p;
    p.stars = integer(json::requireNumber(json, QStringLiteral("stars")));
    p.correct = integer(json::requireNumber(json, QStringLiteral("correct")));
    p.total = integer(json::requireNumber(json, QStringLiteral("total")));
    p.plays = integer(json::optionalNumber(json, QStringLiteral("plays")).value_or(1));
    // Falls back on `total`, and the next field on `correct`, so those two must be read first: an
    // old record of 7 out of 10 reads as 10 answered and 7 at the first try.
    p.answered = integer(json::optionalNumber(json, QStringLiteral("answered")).value_or(p.total));
    p.firstTry = integer(json::optionalNumber(json, QStringLiteral("firstTry")).value_or(p.correct));
    return p;
}

// The pointer leads into this map's own list: use it only while the map lives unchanged.
const LessonProgress* ProgressMap::find(const QString& lessonId) const
{
    for (const auto& [id, progress] : m_entries)
        if (id == lessonId)
            return &progress;
    return nullptr;
}

ProgressMap ProgressMap::with(const QString& lessonId, const LessonProgress& progress) const
{
    ProgressMap next = *this;
    // Overwriting in place is what keeps a replayed lesson at its position.
    for (auto& entry : next.m_entries) {
        if (entry.first == lessonId) {
            entry.second = progress;
            return next;
        }
    }
    next.m_entries.append({lessonId, progress});
    return next;
}

// An empty argument means "leave as it is". Gender can itself be none, which this form could not
// express, so it has withGender.
Profile Profile::copyWith(std::optional<int> newGrade, std::optional<int> newOutfit,
                          std::optional<ProgressMap> newProgress) const
{
    Profile p = *this;
    if (newGrade)
        p.grade = *newGrade;
    if (newOutfit)
        p.outfit = *newOutfit;
    if (newProgress)
        p.progress = std::move(*newProgress);
    return p;
}

Profile Profile::withGender(std::optional<Gender> newGender) const
{
    Profile p = *this;
    p.gender = newGender;
    return p;
}

Profile Profile::withLimit(const PlayLimit& newLimit) const
{
    Profile p = *this;
    p.limit = newLimit;
    return p;
}

// The best result and the running counts are merged separately. Say 2 stars with 7 of 10 is kept
// after one play: a finish with 2 stars and 8 of 10 replaces it and gives 2 plays, 20 answered and
// 15 first tries. A finish with 1 star leaves stars, correct and total alone but still raises the
// three counts.
Profile Profile::withResult(const QString& lessonId, int correct, int stars, int total) const
{
    // Points into this profile's progress, which is not changed here, so it stays valid to the
    // end.
    const LessonProgress* kept = progress.find(lessonId);
    const bool better = !kept || stars > kept->stars || (stars == kept->stars && correct > kept->correct);
    LessonProgress next = better ? LessonProgress{stars, correct, total, 1} : *kept;
    // Set in both cases, since a better result starts from a new record that has lost the earlier
    // counts.
    next.plays = kept ? kept->plays + 1 : 1;
    next.answered = (kept ? kept->answered : 0) + total;
    next.firstTry = (kept ? kept->firstTry : 0) + correct;
    return copyWith({}, {}, progress.with(lessonId, next));
}

int Profile::starsFor(const QString& lessonId) const
{
    const LessonProgress* p = progress.find(lessonId);
    return p ? p->stars : 0;
}

// Adds the best stars of each lesson, so a replay raises the sum only by what it improves.
int Profile::totalStars() const
{
    int sum = 0;
    for (const auto& entry : progress.entries())
        sum += entry.second.stars;
    return sum;
}

json::Ordered Profile::toJson() const
{
    json::Ordered records = json::Ordered::object({});
    for (const auto& [lessonId, p] : progress.entries())
        records.append(lessonId, p.toJson());
    json::Ordered record = json::Ordered::object({{"id", id},
                                                  {"name", name},
                                                  {"avatar", avatar},
                                                  {"grade", grade},
                                                  {"outfit", outfit},
                                                  {"progress", records}});
    // The member `name` hides the function of that name in here, hence the qualified call.
    if (gender)
        record.append(QStringLiteral("gender"), tiko::name(*gender));
    if (!limit.isEmpty())
        record.append(QStringLiteral("dailyLimit"), limit.toJson());
    return record;
}

// Throws when the id, name, avatar or grade is missing, or when a progress entry is not an object.
Profile Profile::fromJson(const QJsonObject& json, const QStringList& progressOrder)
{
    Profile p;
    p.id = json::requireString(json, QStringLiteral("id"));
    p.name = json::requireString(json, QStringLiteral("name"));
    p.avatar = json::requireString(json, QStringLiteral("avatar"));
    p.grade = integer(json::requireNumber(json, QStringLiteral("grade")));
    p.outfit = integer(json::optionalNumber(json, QStringLiteral("outfit")).value_or(0));
    // A name this build does not know reads as no choice rather than cost
    // the child's whole record.
    if (const auto gender = json::optionalString(json, QStringLiteral("gender")))
        p.gender = genderFromName(*gender);
    if (const auto limit = json::optionalObject(json, QStringLiteral("dailyLimit")))
        p.limit = PlayLimit::fromJson(*limit);
    if (const auto records = json::optionalObject(json, QStringLiteral("progress"))) {
        // QJsonObject keeps its keys sorted: the stored order comes from
        // `progressOrder`, and keys it does not name follow, sorted.
        QStringList keys;
        // Keeps an id listed twice in `progressOrder` from being added twice, and tells the second
        // loop what is left. With the order b, x, b and records a, b, c, the keys become b, a, c.
        QSet<QString> taken;
        for (const QString& key : progressOrder)
            if (records->contains(key) && !taken.contains(key)) {
                taken.insert(key);
                keys.append(key);
            }
        for (const QString& key : records->keys())
            if (!taken.contains(key))
                keys.append(key);
        for (const QString& key : std::as_const(keys)) {
            const QJsonValue record = records->value(key);
            if (!record.isObject())
                throw TypeError(QStringLiteral("Progress of \"%1\" must be an object").arg(key));
            // New ids go last in the map, so adding them in the order of `keys` restores the
            // stored order.
            p.progress = p.progress.with(key, LessonProgress::fromJson(record.toObject()));
        }
    }
    return p;
}

int unlockedStickers(int totalStars)
{
    // Whole division: 8 stars give 2 stickers, and from 90 stars on it stays at 30.
    return std::clamp(totalStars / kStarsPerSticker, 0, kStickerCount);
}

std::optional<Profile> ProfilesState::active() const
{
    if (!activeId)
        return std::nullopt;
    // Gives a copy, so a changed profile has to be put back into `profiles`.
    for (const Profile& p : profiles)
        if (p.id == *activeId)
            return p;
    return std::nullopt;
}

} // namespace tiko
