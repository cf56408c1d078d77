/*
 * Keeps what each child played by day and subject, and reads and writes it as JSON. New play
 * enters through PlayHistory::plus, which folds the days of a lesson into the child's day list,
 * trims that list to the kept span and leaves out a child with no days. ChildHistory::plus is
 * where days are sorted and merged, and loading goes through it too, so stored days may come in
 * any order. Histories change by copy: a caller must keep the returned value, since the old one
 * stays as it was.
 */
#include "models/play_history.h"

#include "models/errors.h"
#include "models/json_read.h"

#include <algorithm>

namespace tiko {

namespace {

// Shared by the reader and the writer, so that both use the same keys.
const QString kDate = QStringLiteral("date");
const QString kSubjects = QStringLiteral("subjects");

// The sign is checked on the converted int, not on the number as it was read.
int count(const QJsonObject& json, const QString& key)
{
    const int value = json::truncateToInt(json::optionalNumber(json, key).value_or(0));
    if (value < 0)
        throw RangeError(QStringLiteral("\"%1\" must not be negative").arg(key));
    return value;
}

// Compares with the names that toJson writes, exactly and with case. Finding nothing is left to
// the caller to report.
std::optional<Subject> strictSubject(const QString& text)
{
    for (Subject s : allSubjects())
        if (name(s) == text)
            return s;
    return std::nullopt;
}

// A day without "subjects" is accepted and comes out with none, so ChildHistory::fromJson adds
// nothing for it.
PlayDay dayFromJson(const QJsonObject& json)
{
    PlayDay day;
    const QString date = json::requireString(json, kDate);
    day.date = QDate::fromString(date, Qt::ISODate);
    // QDate::fromString reports failure only through an invalid date: "2027-02-30" ends here.
    if (!day.date.isValid())
        throw FormatError(QStringLiteral("\"%1\" is not a date").arg(date));
    const QJsonObject subjects = json::optionalObject(json, kSubjects).value_or(QJsonObject());
    for (auto it = subjects.begin(); it != subjects.end(); ++it) {
        const std::optional<Subject> subject = strictSubject(it.key());
        if (!subject)
            throw FormatError(QStringLiteral("\"%1\" is not a subject").arg(it.key()));
        if (!it.value().isObject())
            throw TypeError(QStringLiteral("The play of \"%1\" must be an object").arg(it.key()));
        // A play of all zeros is still inserted here; ChildHistory::plus drops it later.
        day.subjects.insert(*subject, SubjectPlay::fromJson(it.value().toObject()));
    }
    return day;
}

} // namespace

SubjectPlay SubjectPlay::plus(const SubjectPlay& o) const
{
    // The values go by position and are all ints, so they must follow the order the fields are
    // declared in; a swapped pair would still compile.
    return {seconds + o.seconds, lessons + o.lessons, answered + o.answered, firstTry + o.firstTry, stars + o.stars};
}

json::Ordered SubjectPlay::toJson() const
{
    return json::Ordered::object({{"seconds", seconds},
                                  {"lessons", lessons},
                                  {"answered", answered},
                                  {"firstTry", firstTry},
                                  {"stars", stars}});
}

SubjectPlay SubjectPlay::fromJson(const QJsonObject& json)
{
    // By position again, in the order of the declaration. Braces evaluate from left to right, so
    // the first bad field in this order is the one that throws.
    return {count(json, QStringLiteral("seconds")), count(json, QStringLiteral("lessons")),
            count(json, QStringLiteral("answered")), count(json, QStringLiteral("firstTry")),
            count(json, QStringLiteral("stars"))};
}

SubjectPlay PlayDay::total() const
{
    SubjectPlay sum;
    for (const SubjectPlay& play : subjects)
        sum = sum.plus(play);
    return sum;
}

bool LessonPlay::isEmpty() const
{
    // True with no days at all as well, since all_of holds for an empty range.
    return std::all_of(days.cbegin(), days.cend(), [](const SubjectPlay& p) { return p.isEmpty(); });
}

void LessonPlay::add(QDate date, const SubjectPlay& play)
{
    // A date not seen yet starts from zeros, so 40 seconds and then 50 on one date make 90. The
    // date itself is not checked here: ChildHistory::plus skips an invalid one.
    if (!play.isEmpty())
        days[date] = days.value(date).plus(play);
}

PlayDay ChildHistory::day(QDate date) const
{
    // No date occurs twice in the list, so the first match is the only one.
    for (const PlayDay& d : m_days)
        if (d.date == date)
            return d;
    return PlayDay{date, {}};
}

SubjectPlay ChildHistory::total(QDate first, QDate last, std::optional<Subject> subject) const
{
    // Stays all zeros when `first` is after `last`, or when the subject was not played on those
    // days.
    SubjectPlay sum;
    for (const PlayDay& d : m_days)
        if (d.date >= first && d.date <= last)
            sum = sum.plus(subject ? d.of(*subject) : d.total());
    return sum;
}

ChildHistory ChildHistory::plus(QDate date, Subject subject, const SubjectPlay& play) const
{
    // Keeps days without play and invalid dates out of the list.
    if (play.isEmpty() || !date.isValid())
        return *this;
    ChildHistory next = *this;
    // Finds the first day not before `date`, which is either that day or the place for it. With
    // the 3rd and the 7th kept, the 5th is inserted before the 7th, while the 7th itself is found
    // and added to.
    auto at = std::lower_bound(next.m_days.begin(), next.m_days.end(), date,
                               [](const PlayDay& d, QDate when) { return d.date < when; });
    // Inserting can move the list's storage, so `at` has to be taken anew from insert.
    if (at == next.m_days.end() || at->date != date)
        at = next.m_days.insert(at, PlayDay{date, {}});
    at->subjects[subject] = at->of(subject).plus(play);
    return next;
}

ChildHistory ChildHistory::keptTo(QDate today) const
{
    // One less than kKeptDays back, because `today` is one of the kept days: 399 days before it
    // and the day itself make 400.
    const QDate first = today.addDays(1 - kKeptDays);
    ChildHistory kept;
    for (const PlayDay& d : m_days)
        if (d.date >= first)
            kept.m_days.append(d);
    return kept;
}

json::Ordered ChildHistory::toJson() const
{
    json::Ordered days = json::Ordered::array({});
    for (const PlayDay& d : m_days) {
        json::Ordered subjects = json::Ordered::object({});
        for (auto it = d.subjects.cbegin(); it != d.subjects.cend(); ++it)
            subjects.append(name(it.key()), it.value().toJson());
        days.append(json::Ordered::object({{kDate, d.date.toString(Qt::ISODate)}, {kSubjects, subjects}}));
    }
    return days;
}

ChildHistory ChildHistory::fromJson(const QJsonArray& json)
{
    ChildHistory history;
    for (int i = 0; i < json.size(); ++i) {
        const PlayDay day = dayFromJson(json::requireObjectElement(json.at(i), QStringLiteral("days"), i));
        // Adding subject by subject sorts the days and merges repeats: one date listed twice with
        // 60 and 30 seconds of a subject becomes one day with 90. Old days are not trimmed here,
        // only at the next PlayHistory::plus.
        for (auto it = day.subjects.cbegin(); it != day.subjects.cend(); ++it)
            history = history.plus(day.date, it.key(), it.value());
    }
    return history;
}

PlayHistory PlayHistory::plus(const QString& childId, const LessonPlay& play, QDate today) const
{
    ChildHistory child = of(childId);
    for (auto it = play.days.cbegin(); it != play.days.cend(); ++it)
        child = child.plus(it.key(), play.subject, it.value());
    PlayHistory next = *this;
    // Trimmed after the new play is in, so play dated before the kept span goes too.
    child = child.keptTo(today);
    // A child is stored only with days to show; fromJson keeps the same rule, so equal histories
    // compare equal.
    if (child.isEmpty())
        next.m_children.remove(childId);
    else
        next.m_children.insert(childId, child);
    return next;
}

PlayHistory PlayHistory::without(const QString& childId) const
{
    PlayHistory next = *this;
    next.m_children.remove(childId);
    return next;
}

json::Ordered PlayHistory::toJson() const
{
    json::Ordered children = json::Ordered::object({});
    for (auto it = m_children.cbegin(); it != m_children.cend(); ++it)
        children.append(it.key(), it.value().toJson());
    return children;
}

// One bad entry throws for the whole text; no partly read history is returned.
PlayHistory PlayHistory::fromJson(const QByteArray& text)
{
    const QJsonValue root = json::parseDocument(text);
    if (!root.isObject())
        throw TypeError(QStringLiteral("The play history must be a JSON object"));
    PlayHistory history;
    const QJsonObject children = root.toObject();
    for (auto it = children.begin(); it != children.end(); ++it) {
        if (!it.value().isArray())
            throw TypeError(QStringLiteral("The play history of \"%1\" must be an array").arg(it.key()));
        ChildHistory child = ChildHistory::fromJson(it.value().toArray());
        if (!child.isEmpty())
            history.m_children.insert(it.key(), std::move(child));
    }
    return history;
}

} // namespace tiko
