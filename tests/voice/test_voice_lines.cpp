#include "content/content_repository.h"
#include "content/question_factory.h"
#include "content/random.h"
#include "content/tiko_lines.h"
#include "core/voice/clip_id.h"
#include "core/voice/voice_lines.h"
#include "models/errors.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace tiko;

namespace {

using Files = QHash<QString, QString>;

QString file(int grade, const QString& subject, const QJsonArray& lessons)
{
    const QJsonObject root{{"grade", grade},
                           {"subject", subject},
                           {"units", QJsonArray{QJsonObject{{"id", "u1"}, {"lessons", lessons}}}}};
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact));
}

QJsonObject lesson(const QString& id, const QString& title, const QJsonValue& intro, const QJsonArray& activities)
{
    return {{"id", id}, {"title", QJsonObject{{"ar", "درس"}, {"en", title}}}, {"intro", intro}, {"activities", activities}};
}

// Every content file of the collection, empty unless given.
Files contentFiles(const Files& given)
{
    Files files;
    for (int grade = 1; grade <= 3; ++grade)
        for (const char* subject : {"math", "science"})
            files.insert(ContentRepository::assetPath(grade, subjectFromName(subject)),
                         file(grade, subject, QJsonArray{}));
    for (auto it = given.begin(); it != given.end(); ++it)
        files.insert(it.key(), it.value());
    return files;
}

Future<QList<VoiceLine>> collect(const Files& files)
{
    ContentRepository repository([files](const QString& path) {
        if (!files.contains(path))
            return Future<QString>::failedWith(ArgumentError("Unable to load asset: " + path));
        return Future<QString>::ready(files.value(path));
    });
    return collectVoiceLines(repository);
}

QList<VoiceLine> collected(const Files& files)
{
    const Future<QList<VoiceLine>> lines = collect(files);
    if (!lines.hasValue())
        qFatal("collection failed: %s", qPrintable(lines.errorMessage()));
    return lines.value();
}

QStringList describe(const QList<VoiceLine>& lines)
{
    QStringList out;
    for (const VoiceLine& l : lines)
        out.append(l.text + " @ " + l.context);
    return out;
}

QJsonObject skipCounting(const QJsonArray& steps)
{
    return {{"type", "multipleChoice"},
            {"prompt", QJsonObject{{"ar", "كمّل"}, {"en", "Go on"}}},
            {"generator", "skipCount"},
            {"count", 1},
            {"params", QJsonObject{{"steps", steps}, {"max", 200}}}};
}

// What a generated activity speaks over the seeds 0 to 39, in order.
QStringList spokenTexts(const QJsonObject& activity)
{
    QStringList texts;
    const ActivitySpec spec = ActivitySpec::fromJson(activity);
    for (int seed = 0; seed < 40; ++seed) {
        Random random{quint64(seed)};
        for (const Question& q : buildQuestions(spec, random)) {
            texts.append(speakableText(*q.as<ChoiceQuestion>()->prompt.forSpeech().ar));
            texts.append(speakableText(*q.hint()->forSpeech().ar));
        }
    }
    return texts;
}

} // namespace

class TestVoiceLines : public QObject {
    Q_OBJECT

private slots:
    void phraseBookFirstThenLessonsOnceEach()
    {
        const QJsonArray mathActivities{QJsonObject{
            {"type", "multipleChoice"},
            {"prompt", QJsonObject{{"ar", "اختار الإجابة الصح"}, {"en", "Pick"}}},
            {"count", 3},
            {"pool", QJsonArray{
                         QJsonObject{{"q", QJsonObject{{"ar", "🎉"}, {"en", "🎉"}}}, {"options", QJsonArray{1, 2}},
                                     {"answer", 0}, {"hint", QJsonObject{{"ar", "عندي 3 تفاحات"}, {"en", "I have 3"}}}},
                         QJsonObject{{"options", QJsonArray{1, 2}}, {"answer", 1}},
                     }}}};
        const QJsonArray scienceActivities{QJsonObject{
            {"type", "multipleChoice"},
            {"prompt", QJsonObject{{"ar", "اختار  الإجابة الصح ✨"}, {"en", "Pick"}}},
            {"pool", QJsonArray{QJsonObject{{"options", QJsonArray{"أ", "ب"}}, {"answer", 0}}}}}};
        // Word problems are spoken by one line of their own, not by the story
        // with its numbers.
        const QJsonObject stories{{"type", "multipleChoice"}, {"generator", "wordProblem"}, {"count", 2}};
        const QList<VoiceLine> lines = collected(contentFiles({
            {"assets/content/grade1/math.json",
             file(1, "math", {lesson("m1", "Counting", QJsonObject{{"ar", "يلا بينا! 🚀"}, {"en", "Go"}}, mathActivities)})},
            {"assets/content/grade2/science.json",
             file(2, "science", {lesson("s1", "Plants", QJsonObject{{"en", "English only"}}, scienceActivities)})},
            {"assets/content/grade3/math.json", file(3, "math", {lesson("w1", "Stories", QJsonValue(), {stories})})},
        }));

        const QList<LocalizedText> book = TikoLines::all();
        QStringList expected;
        for (const LocalizedText& line : book)
            expected.append(speakableText(*line.ar) + " @ Tiko");
        // The intro repeats "يلا بينا!" and the science prompt the math one
        // (emoji and spaces aside); the emoji-only question adds nothing; an
        // authored text with a number is taken at once.
        expected.append("اختار الإجابة الصح @ Grade 1 · Math · Counting");
        expected.append("عندي 3 تفاحات @ Grade 1 · Math · Counting");
        QCOMPARE(describe(lines).mid(0, expected.size()), expected);
        const QStringList storyLines = describe(lines).mid(expected.size());
        QVERIFY(storyLines.contains("اقرا المسألة كويس وقولّي الإجابة! @ Grade 3 · Math · Stories"));
        for (const VoiceLine& line : lines.mid(expected.size())) {
            QCOMPARE(line.context, "Grade 3 · Math · Stories");
            QVERIFY2(!line.text.contains(QRegularExpression("[0-9]")), qPrintable(line.text));
        }

        QSet<QString> ids;
        for (const VoiceLine& line : lines) {
            QCOMPARE(line.lang, AppLang::ar);
            QCOMPARE(line.id, clipId(AppLang::ar, line.text));
            ids.insert(line.id);
        }
        QCOMPARE(ids.size(), lines.size());
    }

    void generatedTextsWithNumbersCountFromTheirThirdOccurrence()
    {
        // Two lessons with different steps, so that the texts recur unevenly.
        const QJsonObject first = skipCounting({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
        const QJsonObject second = skipCounting({19, 18, 17, 16, 15, 14, 13, 12, 11, 10});
        const QList<VoiceLine> lines = collected(contentFiles({
            {"assets/content/grade1/math.json",
             file(1, "math", {lesson("a", "First", QJsonValue(), {first}), lesson("b", "Second", QJsonValue(), {second})})},
        }));
        QHash<QString, QString> contextOf;
        for (const VoiceLine& line : lines)
            contextOf.insert(line.text, line.context);

        // Count the occurrences the way the seeds produce them.
        QHash<QString, int> seen;
        QHash<QString, QString> thirdIn;
        for (const auto& [activity, context] :
             {std::pair{first, QString("Grade 1 · Math · First")}, std::pair{second, QString("Grade 1 · Math · Second")}})
            for (const QString& text : spokenTexts(activity))
                if (++seen[text] == 3)
                    thirdIn.insert(text, context);

        int rare = 0;
        int thirdInSecond = 0;
        for (auto it = seen.begin(); it != seen.end(); ++it) {
            QVERIFY(it.key().contains(QRegularExpression("[0-9]")));
            if (it.value() < 3) {
                ++rare;
                QVERIFY2(!contextOf.contains(it.key()), qPrintable(it.key()));
            } else {
                QCOMPARE(contextOf.value(it.key()), thirdIn.value(it.key()));
                thirdInSecond += thirdIn.value(it.key()).endsWith("Second");
            }
        }
        // The fixture shows both sides of the rule.
        QVERIFY(rare > 0);
        QVERIFY(thirdInSecond > 0);
        QCOMPARE(lines.size(), book().size() + 1 + (seen.size() - rare)); // + the prompt "كمّل"
    }

    void failuresFailTheWholeCollection_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("content"); // "" drops the file
        QTest::addColumn<QString>("error");
        QTest::newRow("missing file") << "assets/content/grade3/science.json" << ""
                                      << "Unable to load asset: assets/content/grade3/science.json";
        QTest::newRow("activity that cannot be built")
            << "assets/content/grade2/math.json"
            << file(2, "math", {lesson("x", "X", QJsonValue(), {QJsonObject{{"type", "numberLine"}, {"pool", QJsonArray{QJsonObject{}}}}})})
            << "numberLine needs a generator";
    }
    void failuresFailTheWholeCollection()
    {
        QFETCH(QString, path);
        QFETCH(QString, content);
        QFETCH(QString, error);
        Files files = contentFiles({});
        if (content.isEmpty())
            files.remove(path);
        else
            files.insert(path, content);
        const Future<QList<VoiceLine>> lines = collect(files);
        QVERIFY(lines.hasError());
        QCOMPARE(lines.errorMessage(), error);
    }

private:
    static QList<LocalizedText> book() { return TikoLines::all(); }
};

QTEST_MAIN(TestVoiceLines)
#include "test_voice_lines.moc"
