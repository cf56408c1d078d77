/*
 * Turns authored curriculum JSON into units, lessons and activities, and rewords lessons for a
 * girl. Reading runs top down: a subject reads its units, a unit its lessons and a lesson its
 * activities through recordList, so one malformed element throws and ends the whole read. Pools
 * and groups stay raw JSON objects, so their girl's forms come from a recursive rewrite of the
 * JSON, while typed texts use LocalizedText::forGirl. Both routes work on copies and leave the
 * source as it was.
 */
#include "models/curriculum.h"

#include "models/errors.h"
#include "models/json_read.h"

#include <QJsonArray>

namespace tiko {

namespace {

// Indexed by the enum's value, so the order here must match ActivityType; a new type needs its
// name at the same position in both.
const char* const kActivityTypeNames[] = {
    "multipleChoice", "balloonPop", "dragMatch", "sortIntoGroups",
    "numberLine",     "spellWord",  "listenAndPick",
};

// A missing or null key gives an empty list, while recordList demands the key. An element that is
// not an object throws with its index.
QList<QJsonObject> objectList(const QJsonObject& json, const QString& key)
{
    QList<QJsonObject> out;
    const auto array = json::optionalArray(json, key);
    if (!array)
        return out;
    out.reserve(array->size());
    for (int i = 0; i < array->size(); ++i)
        out.append(json::requireObjectElement(array->at(i), key, i));
    return out;
}

// Record needs a static fromJson that takes a QJsonObject. The first bad element throws, so a
// caller never gets a partial list.
template <class Record>
QList<Record> recordList(const QJsonObject& json, const QString& key)
{
    const QJsonArray array = json::requireArray(json, key);
    QList<Record> out;
    out.reserve(array.size());
    for (int i = 0; i < array.size(); ++i)
        out.append(Record::fromJson(json::requireObjectElement(array.at(i), key, i)));
    return out;
}

} // namespace

QString name(ActivityType type)
{
    return QString::fromLatin1(kActivityTypeNames[static_cast<int>(type)]);
}

ActivityType activityTypeFromName(const QString& name)
{
    // The match is exact, case included: "balloonPop" is found at index 1 and becomes that enum
    // value, while "balloonpop" runs through the table and throws.
    for (int i = 0; i < int(std::size(kActivityTypeNames)); ++i)
        if (name == QLatin1String(kActivityTypeNames[i]))
            return static_cast<ActivityType>(i);
    throw FormatError(QStringLiteral("Unknown activity type \"%1\"").arg(name));
}

ActivitySpec ActivitySpec::fromJson(const QJsonObject& json)
{
    ActivitySpec spec;
    spec.type = activityTypeFromName(json::requireString(json, QStringLiteral("type")));
    spec.prompt = LocalizedText::fromJson(json.value(QStringLiteral("prompt")));
    // An absent or null count keeps the default of 6. A fraction is cut, and zero or a negative
    // number is kept as it is.
    if (const auto count = json::optionalNumber(json, QStringLiteral("count")))
        spec.count = json::truncateToInt(*count);
    spec.generator = json::optionalString(json, QStringLiteral("generator"));
    if (const auto params = json::optionalObject(json, QStringLiteral("params")))
        spec.params = *params;
    spec.pool = objectList(json, QStringLiteral("pool"));
    spec.groups = objectList(json, QStringLiteral("groups"));
    return spec;
}

namespace {

// Authored JSON with each text's girl's form in place of its Arabic one. An
// "arGirl" of the wrong type stays, for reading the text to report it.
QJsonValue girlForms(const QJsonValue& value)
{
    if (value.isArray()) {
        QJsonArray items = value.toArray();
        // QJsonValueRef is a proxy into the array, so assigning to the loop variable changes
        // `items` itself.
        for (QJsonValueRef item : items)
            item = girlForms(item);
        return items;
    }
    if (!value.isObject())
        return value;
    QJsonObject object = value.toObject();
    // Children come first, so texts at any depth are converted. The swap below adds and removes
    // keys, which must wait until this iterator is done.
    for (auto it = object.begin(); it != object.end(); ++it)
        it.value() = girlForms(it.value());
    const QJsonValue girl = object.value(QStringLiteral("arGirl"));
    // {"ar": "A", "arGirl": "B"} becomes {"ar": "B"}. With "arGirl" gone, a second pass changes
    // nothing.
    if (girl.isString()) {
        object.insert(QStringLiteral("ar"), girl);
        object.remove(QStringLiteral("arGirl"));
    }
    return object;
}

QList<QJsonObject> girlForms(const QList<QJsonObject>& objects)
{
    QList<QJsonObject> out;
    out.reserve(objects.size());
    for (const QJsonObject& object : objects)
        out.append(girlForms(QJsonValue(object)).toObject());
    return out;
}

} // namespace

// `params` is copied unchanged, so texts placed there keep their authored form.
ActivitySpec ActivitySpec::forGirl() const
{
    ActivitySpec spec = *this;
    spec.prompt = prompt.forGirl();
    spec.pool = girlForms(pool);
    spec.groups = girlForms(groups);
    return spec;
}

Lesson Lesson::forGirl() const
{
    Lesson lesson = *this;
    lesson.title = title.forGirl();
    lesson.intro = intro.forGirl();
    // Looping over the copy's list detaches it from the shared data, so this lesson keeps its own
    // activities. The id is not touched and still finds the same lesson.
    for (ActivitySpec& activity : lesson.activities)
        activity = activity.forGirl();
    return lesson;
}

Lesson Lesson::fromJson(const QJsonObject& json)
{
    Lesson lesson;
    lesson.id = json::requireString(json, QStringLiteral("id"));
    lesson.title = LocalizedText::fromJson(json.value(QStringLiteral("title")));
    if (const auto e = json::optionalString(json, QStringLiteral("emoji")))
        lesson.emoji = *e;
    lesson.intro = LocalizedText::fromJson(json.value(QStringLiteral("intro")));
    // The key is required, but an empty array is accepted and gives a lesson without activities.
    lesson.activities = recordList<ActivitySpec>(json, QStringLiteral("activities"));
    return lesson;
}

CurriculumUnit CurriculumUnit::fromJson(const QJsonObject& json)
{
    CurriculumUnit unit;
    json::requireString(json, QStringLiteral("id")); // validated, not kept
    unit.title = LocalizedText::fromJson(json.value(QStringLiteral("title")));
    if (const auto e = json::optionalString(json, QStringLiteral("emoji")))
        unit.emoji = *e;
    unit.lessons = recordList<Lesson>(json, QStringLiteral("lessons"));
    return unit;
}

SubjectContent SubjectContent::fromJson(const QJsonObject& json)
{
    // "grade" and "subject" are checked for type, then dropped: the file's
    // place decides which grade and subject it serves.
    json::requireNumber(json, QStringLiteral("grade"));
    subjectFromName(json::requireString(json, QStringLiteral("subject")));
    SubjectContent content;
    content.units = recordList<CurriculumUnit>(json, QStringLiteral("units"));
    return content;
}

QList<Lesson> SubjectContent::allLessons() const
{
    QList<Lesson> all;
    for (const CurriculumUnit& unit : units)
        all.append(unit.lessons);
    return all;
}

// Ids are not compared when the file is read; if two lessons share one, the one in the earlier
// unit is found. The result is a copy.
std::optional<Lesson> SubjectContent::lessonById(const QString& id) const
{
    for (const CurriculumUnit& unit : units)
        for (const Lesson& lesson : unit.lessons)
            if (lesson.id == id)
                return lesson;
    return std::nullopt;
}

} // namespace tiko
