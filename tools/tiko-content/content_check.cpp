/*
 * Loads each grade's and subject's content file and lists what is wrong in it, going on after a
 * fault wherever it can. checkContent hands each file's text to a fresh FileCheck, which descends
 * from the top level through units and lessons to activities. Every level is read inside attempt,
 * which turns an exception into a Problem carrying its place. Activities that read are then built
 * with a fixed range of seeds, and a lesson whose activities are all clear is also searched for
 * repeated questions.
 */
#include "content_check.h"

#include "content/content_repository.h"
#include "content/question_factory.h"
#include "content/question_repeats.h"
#include "content/random.h"
#include "models/curriculum.h"
#include "models/errors.h"
#include "models/json_read.h"
#include "platform/asset_bundle.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <functional>

namespace tiko::tool {

namespace {

constexpr int kGrades[] = {1, 2, 3};
// Seeds run from 0 to 39 in both checkBuild and checkRepeats; the comment on checkContent in the
// header names this range.
constexpr int kSeeds = 40;

// Walks one file. Each level is read by the program's own reader, with its
// child list emptied, so a level reports only its own faults and the
// children are then read one by one.
class FileCheck {
public:
    explicit FileCheck(QString file) : m_file(std::move(file)) {}

    QList<Problem> run(const QString& text);

private:
    void checkUnit(int unit, const QJsonValue& value);
    void checkLesson(int unit, int index, const QJsonValue& value);
    // The activity as read, when it reads.
    std::optional<ActivitySpec> checkActivity(const Problem& where, const QJsonValue& value, int index);
    void checkBuild(const Problem& where, const ActivitySpec& spec);
    void checkRepeats(const Problem& where, const QList<ActivitySpec>& activities);

    Problem at(std::optional<int> unit = std::nullopt, std::optional<QString> lesson = std::nullopt) const
    {
        // Filled in the order of Problem's members; the activity and the error stay empty until
        // checkActivity and report set them.
        return {m_file, unit, std::move(lesson), std::nullopt, {}};
    }
    // Runs `read`; on failure records its error at `where` and returns false.
    bool attempt(Problem where, const std::function<void()>& read);
    void report(Problem where, const QString& error);

    QString m_file;
    QList<Problem> m_problems;
    // Lives as long as one FileCheck, so ids are compared within a file, not between files.
    QSet<QString> m_lessonIds;
};

// The object with `key` emptied when it holds an array; any other value is
// kept so that the reader reports it.
QJsonObject withoutChildren(QJsonObject object, const QString& key)
{
    // A missing key is not added, so the reader still sees that it is missing.
    if (object.value(key).isArray())
        object.insert(key, QJsonArray());
    return object;
}

// Elements of `key` when it is an array, else none (the level reported it).
QJsonArray children(const QJsonValue& parent, const QString& key)
{
    return parent.toObject().value(key).toArray();
}

QString lessonLabel(const QJsonValue& value, int index)
{
    // An id that is a string gives the label in quotes; otherwise the lesson at index 2 becomes
    // #2, counted from 0.
    const QJsonValue id = value.toObject().value(QLatin1String("id"));
    if (id.isString())
        return QLatin1Char('"') + id.toString() + QLatin1Char('"');
    return QStringLiteral("#%1").arg(index);
}

void FileCheck::report(Problem where, const QString& error)
{
    where.error = error;
    m_problems.append(std::move(where));
}

bool FileCheck::attempt(Problem where, const std::function<void()>& read)
{
    try {
        read();
        // Catching everything keeps one bad element from ending the walk; callers use the result
        // only to decide whether going deeper makes sense.
        return true;
    } catch (...) {
        report(std::move(where), errorText(std::current_exception()));
        return false;
    }
}

QList<Problem> FileCheck::run(const QString& text)
{
    QJsonValue root;
    if (!attempt(at(), [&] { root = json::parseDocument(text.toUtf8()); }))
        return m_problems;
    if (!root.isObject()) {
        // The repository's own parse gives the message a loading screen shows.
        attempt(at(), [&] { parseSubjectContent(text); });
        return m_problems;
    }
    const QString units = QStringLiteral("units");
    // The result is ignored on purpose: a fault in the top-level fields does not keep the units
    // from being checked.
    attempt(at(), [&] { SubjectContent::fromJson(withoutChildren(root.toObject(), units)); });
    const QJsonArray list = children(root, units);
    for (int i = 0; i < list.size(); ++i)
        checkUnit(i, list.at(i));
    return m_problems;
}

void FileCheck::checkUnit(int unit, const QJsonValue& value)
{
    const QString lessons = QStringLiteral("lessons");
    if (!attempt(at(unit), [&] { json::requireObjectElement(value, QStringLiteral("units"), unit); }))
        return;
    // Only an element that is not an object stops the unit. Faulty fields are recorded and its
    // lessons are still read.
    attempt(at(unit), [&] { CurriculumUnit::fromJson(withoutChildren(value.toObject(), lessons)); });
    const QJsonArray list = children(value, lessons);
    for (int i = 0; i < list.size(); ++i)
        checkLesson(unit, i, list.at(i));
}

void FileCheck::checkLesson(int unit, int index, const QJsonValue& value)
{
    const QString activities = QStringLiteral("activities");
    const Problem where = at(unit, lessonLabel(value, index));
    if (!attempt(where, [&] { json::requireObjectElement(value, QStringLiteral("lessons"), index); }))
        return;
    Lesson lesson;
    if (attempt(where, [&] { lesson = Lesson::fromJson(withoutChildren(value.toObject(), activities)); })) {
        // An id is compared only if the lesson itself reads. Each later use is reported, so an id
        // used three times gives two problems.
        if (m_lessonIds.contains(lesson.id))
            report(where, QStringLiteral("Lesson id \"%1\" is used by an earlier lesson").arg(lesson.id));
        m_lessonIds.insert(lesson.id);
    }
    const QJsonArray list = children(value, activities);
    // Taken after the lesson's own checks, so only problems of its activities hold back
    // checkRepeats. That method builds questions outside attempt and needs the full list, so
    // activities that failed to read or build must not reach it.
    const qsizetype before = m_problems.size();
    QList<ActivitySpec> specs;
    for (int i = 0; i < list.size(); ++i)
        if (const std::optional<ActivitySpec> spec = checkActivity(where, list.at(i), i))
            specs.append(*spec);
    if (m_problems.size() == before)
        checkRepeats(where, specs);
}

// A run of the lesson, as the player builds it, that asks one thing twice
// makes the child answer it twice: each seed's run must ask only new things.
void FileCheck::checkRepeats(const Problem& where, const QList<ActivitySpec>& activities)
{
    // If seed 3 gives one repeat and seeds 7 and 9 give two each, the report says 3 of 40 runs, up
    // to 2 repeats, seed 7: the first seed to reach the highest count is kept.
    int runsWithRepeats = 0;
    int most = 0;
    int worstSeed = 0;
    for (int seed = 0; seed < kSeeds; ++seed) {
        // One generator serves the whole lesson and starts afresh for each seed, so the reported
        // seed is enough to start the same run again.
        Random random{quint64(seed)};
        QList<Question> asked;
        int repeats = 0;
        for (const QList<Question>& questions : buildLessonQuestions(activities, random)) {
            for (const Question& q : questions) {
                // Compared before it is appended, or each question would match itself. Questions
                // A, B, A, A count as two repeats, across activities as well as within one.
                repeats += isAskedIn(q, asked) ? 1 : 0;
                asked.append(q);
            }
        }
        if (repeats > 0)
            ++runsWithRepeats;
        if (repeats > most) {
            most = repeats;
            worstSeed = seed;
        }
    }
    if (runsWithRepeats > 0)
        report(where, QStringLiteral("%1 of %2 runs ask a question twice (up to %3 repeats in one run, seed %4)")
                          .arg(runsWithRepeats)
                          .arg(kSeeds)
                          .arg(most)
                          .arg(worstSeed));
}

// Returns the spec even if building it failed; the caller notices that by the grown problem list.
// Nothing is returned only when the activity does not read.
std::optional<ActivitySpec> FileCheck::checkActivity(const Problem& lesson, const QJsonValue& value, int index)
{
    Problem where = lesson;
    where.activity = index;
    ActivitySpec spec;
    const bool read = attempt(where, [&] {
        spec = ActivitySpec::fromJson(json::requireObjectElement(value, QStringLiteral("activities"), index));
    });
    if (!read)
        return std::nullopt;
    checkBuild(where, spec);
    return spec;
}

// Stops at the first seed that fails or makes no questions, so one activity adds at most one
// problem here rather than up to 40.
void FileCheck::checkBuild(const Problem& where, const ActivitySpec& spec)
{
    for (int seed = 0; seed < kSeeds; ++seed) {
        Random random{quint64(seed)};
        QList<Question> questions;
        const bool built = attempt(where, [&] { questions = buildQuestions(spec, random); });
        if (!built) {
            // attempt has just appended its problem, so the last entry is the one to which the
            // seed belongs.
            m_problems.last().error += QStringLiteral(" (seed %1)").arg(seed);
            return;
        }
        if (questions.isEmpty()) {
            report(where, QStringLiteral("The activity makes no questions (count %1)").arg(spec.count));
            return;
        }
    }
}

} // namespace

// Places count from 0: the first unit's third activity reads "FILE: unit 0, lesson "ID", activity
// 2: ERROR", and a fault of the whole file reads "FILE: ERROR".
QString Problem::line() const
{
    QStringList place;
    if (unit)
        place.append(QStringLiteral("unit %1").arg(*unit));
    if (lesson)
        place.append(QStringLiteral("lesson ") + *lesson);
    if (activity)
        place.append(QStringLiteral("activity %1").arg(*activity));
    QString out = file + QStringLiteral(": ");
    if (!place.isEmpty())
        out += place.join(QStringLiteral(", ")) + QStringLiteral(": ");
    return out + error;
}

// The name only labels the problems; nothing is opened under it.
QList<Problem> checkContentText(const QString& file, const QString& text)
{
    return FileCheck(file).run(text);
}

QList<Problem> checkContent(const QString& root)
{
    const AssetBundle bundle(root);
    QList<Problem> problems;
    for (int grade : kGrades) {
        for (Subject subject : allSubjects()) {
            const QString path = ContentRepository::assetPath(grade, subject);
            if (!bundle.exists(path)) {
                // A missing file is a problem in itself, and the remaining grades and subjects are
                // still checked.
                problems.append({path, {}, {}, {}, QStringLiteral("The file is missing")});
                continue;
            }
            const Future<QString> text = bundle.loadString(path);
            if (text.hasError()) {
                problems.append({path, {}, {}, {}, errorText(text.error())});
                continue;
            }
            problems.append(checkContentText(path, text.value()));
        }
    }
    return problems;
}

} // namespace tiko::tool
