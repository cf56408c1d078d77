/*
 * Turns command arguments into questions and prints them as JSON, either for a lesson found in the
 * content files or for one generator named directly. The lesson path loads one grade and subject,
 * looks up the lesson by id and builds all its activities; the generator path fills in an
 * ActivitySpec by hand and needs no assets. Both draw from a Random seeded by --seed. Bad input
 * leaves as an exception, so nothing is printed before the questions are complete.
 */
#include "arguments.h"
#include "commands.h"

#include "content/content_repository.h"
#include "content/question_factory.h"
#include "content/question_json.h"
#include "content/random.h"
#include "models/json_read.h"
#include "platform/asset_bundle.h"

#include <QJsonArray>

namespace tiko::tool {

namespace {

constexpr int kDefaultCount = 6;

// Matches the exact spelling, so "Math" is refused where "math" is accepted.
Subject requireSubject(const QString& text)
{
    for (Subject s : allSubjects())
        if (name(s) == text)
            return s;
    throw UsageError(QStringLiteral("Unknown subject \"%1\" (math, science or english)").arg(text));
}

SubjectContent loadContent(const QString& root, int grade, Subject subject)
{
    const AssetBundle bundle(root);
    // The loader holds bundle by reference, so bundle must be declared before the repository and
    // outlive it.
    ContentRepository repository([&bundle](const QString& path) { return bundle.loadString(path); });
    const Future<SubjectContent> content = repository.load(grade, subject);
    if (content.hasError())
        std::rethrow_exception(content.error());
    return content.value();
}

QJsonObject paramsFrom(const std::optional<QString>& text)
{
    // Without --params the generator gets an empty object.
    if (!text)
        return {};
    const QJsonValue value = json::parseDocument(text->toUtf8());
    // Valid JSON is not enough: [1, 2] parses but is refused here.
    if (!value.isObject())
        throw UsageError(QStringLiteral("--params must be a JSON object"));
    return value.toObject();
}

} // namespace

int runQuestions(const QStringList& args)
{
    const Arguments a = parseArguments(args, {QStringLiteral("seed"), QStringLiteral("assets")}, 3, 3);
    const int grade = parseInt(a.positional.at(0), QStringLiteral("GRADE"));
    const Subject subject = requireSubject(a.positional.at(1));
    const QString& lessonId = a.positional.at(2);
    const QString root = a.option(QStringLiteral("assets")).value_or(AssetBundle::defaultRoot());

    const SubjectContent content = loadContent(root, grade, subject);
    const std::optional<Lesson> lesson = content.lessonById(lessonId);
    // The message names the content file searched, since the id may exist under another grade or
    // subject.
    if (!lesson)
        throw ArgumentError(QStringLiteral("No lesson \"%1\" in %2")
                                .arg(lessonId, ContentRepository::assetPath(grade, subject)));

    // One source for the whole run, as a lesson draws it.
    Random random(parseSeed(a.option(QStringLiteral("seed"))));
    QJsonArray activities;
    for (const QList<Question>& questions : buildLessonQuestions(lesson->activities, random))
        activities.append(questionsToJson(questions));
    printJson(activities);
    return 0;
}

int runGenerate(const QStringList& args)
{
    const Arguments a = parseArguments(
        args, {QStringLiteral("params"), QStringLiteral("seed"), QStringLiteral("count")}, 1, 1);
    ActivitySpec spec;
    spec.generator = a.positional.first();
    spec.params = paramsFrom(a.option(QStringLiteral("params")));
    if (const auto count = a.option(QStringLiteral("count")))
        spec.count = parseInt(*count, QStringLiteral("--count"));
    else
        spec.count = kDefaultCount;
    // Zero passes this test; -1 does not.
    if (spec.count < 0)
        throw UsageError(QStringLiteral("--count must not be negative"));

    Random random(parseSeed(a.option(QStringLiteral("seed"))));
    printJson(questionsToJson(buildQuestions(spec, random)));
    return 0;
}

} // namespace tiko::tool
