/*
 * Tests collectVoiceLines, which turns the phrase book and the lesson content into the list of
 * texts to be recorded. Most tests build content as JSON in memory: lesson and file write it,
 * contentFiles adds empty files for the other grades and subjects, and serve hands them to a
 * ContentRepository as its loader. The results are often compared as "text @ context" strings, so
 * one comparison covers wording, order and origin. The test of thread counts uses the shipped
 * content instead. The futures are read as soon as the collection returns, without an event loop.
 */
#include "content/content_repository.h"
#include "content/question_factory.h"
#include "content/random.h"
#include "content/tiko_lines.h"
#include "core/voice/clip_id.h"
#include "core/voice/voice_lines.h"
#include "models/errors.h"
#include "platform/asset_bundle.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <stop_token>

using namespace tiko;

namespace {

using Files = QHash<QString, QString>;

// A content file with a single unit that holds all the given lessons.
QString file(int grade, const QString& subject, const QJsonArray& lessons)
{
    const QJsonObject root{{"grade", grade},
                           {"subject", subject},
                           {"units", QJsonArray{QJsonObject{{"id", "u1"}, {"lessons", lessons}}}}};
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact));
}

// The Arabic title is the same for every lesson; the English one shows up in the context of its
// lines, as in "Grade 1 · Math · Counting". A null intro stands for a lesson without one.
QJsonObject lesson(const QString& id, const QString& title, const QJsonValue& intro, const QJsonArray& activities)
{
    return {{"id", id}, {"title", QJsonObject{{"ar", "درس"}, {"en", title}}}, {"intro", intro}, {"activities", activities}};
}

// Every content file of the collection, empty unless given.
Files contentFiles(const Files& given)
{
    // Three grades and two subjects make six files. A missing file fails the whole collection, so
    // each test starts from the full set and the given files then replace the empty ones under the
    // same path.
    Files files;
    for (int grade = 1; grade <= 3; ++grade)
        for (const char* subject : {"math", "science"})
            files.insert(ContentRepository::assetPath(grade, subjectFromName(subject)),
                         file(grade, subject, QJsonArray{}));
    for (auto it = given.begin(); it != given.end(); ++it)
        files.insert(it.key(), it.value());
    return files;
}

ContentRepository::Loader serve(const Files& files)
{
    // The loader keeps its own copy of the files, so it may outlive the argument. A path it does
    // not know gives a failed future, whose message failuresFailTheWholeCollection expects back
    // unchanged.
    return [files](const QString& path) {
        if (!files.contains(path))
            return Future<QString>::failedWith(ArgumentError("Unable to load asset: " + path));
        return Future<QString>::ready(files.value(path));
    };
}

Future<QList<VoiceLine>> collect(const Files& files, const VoiceLinesOptions& options = {})
{
    ContentRepository repository(serve(files));
    return collectVoiceLines(repository, options);
}

QList<VoiceLine> shippedLines(int threads)
{
    // The loader refers to the bundle, so the bundle is declared first and destroyed last.
    const AssetBundle bundle;
    ContentRepository repository([&bundle](const QString& path) { return bundle.loadString(path); });
    VoiceLinesOptions options;
    options.threads = threads;
    const Future<QList<VoiceLine>> lines = collectVoiceLines(repository, options);
    // QVERIFY returns without a value and cannot be used in a function that returns one, so a
    // failure here ends the whole program with its message.
    if (!lines.hasValue())
        qFatal("the shipped content gives no voice lines: %s", qPrintable(lines.errorMessage()));
    return lines.value();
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

// An activity of one skip-counting question per build. The choice of steps decides how often a
// text comes back over the seeds: the more steps, the rarer each one.
QJsonObject skipCounting(const QJsonArray& steps)
{
    return {{"type", "multipleChoice"},
            {"prompt", QJsonObject{{"ar", "كمّل"}, {"en", "Go on"}}},
            {"generator", "skipCount"},
            {"count", 1},
            {"params", QJsonObject{{"steps", steps}, {"max", 200}}}};
}

// What a generated activity speaks over the seeds 0 to 39, in order: each
// text as said to a boy, then to a girl where that differs.
struct Spoken {
    // Already passed through speakableText, so it can be compared directly with the text of a
    // VoiceLine.
    QString text;
    bool girl;
};
// Replays the generation separately, so that a test can count occurrences for itself. The order is
// part of the result: seed by seed, the prompt before the hint, the boy's form before the girl's,
// because the third occurrence decides a line's context. It needs an activity of choice questions
// that all have a hint, since the hint is dereferenced unchecked.
QList<Spoken> spokenTexts(const QJsonObject& activity)
{
    QList<Spoken> texts;
    const ActivitySpec spec = ActivitySpec::fromJson(activity);
    for (int seed = 0; seed < 40; ++seed) {
        // A fresh generator for each seed keeps its questions independent of the seeds before it.
        Random random{quint64(seed)};
        for (const Question& q : buildQuestions(spec, random)) {
            for (const LocalizedText& text : {q.as<ChoiceQuestion>()->prompt, *q.hint()}) {
                const LocalizedText spoken = text.forSpeech();
                texts.append({speakableText(*spoken.ar), false});
                if (spoken.arGirl)
                    texts.append({speakableText(*spoken.arGirl), true});
            }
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
        // The prompt differs from the math one only by a double space and an emoji. It must not
        // become a second line; the grade 1 context stays, since that file comes first.
        const QJsonArray scienceActivities{QJsonObject{
            {"type", "multipleChoice"},
            {"prompt", QJsonObject{{"ar", "اختار  الإجابة الصح ✨"}, {"en", "Pick"}}},
            {"pool", QJsonArray{QJsonObject{{"options", QJsonArray{"أ", "ب"}}, {"answer", 0}}}}}};
        // Word problems are read out as they are written; each story with its
        // numbers is one of a kind and stays out, while their hints recur.
        const QJsonObject stories{{"type", "multipleChoice"}, {"generator", "wordProblem"}, {"count", 2}};
        const QList<VoiceLine> lines = collected(contentFiles({
            {"assets/content/grade1/math.json",
             file(1, "math", {lesson("m1", "Counting", QJsonObject{{"ar", "يلا بينا! 🚀"}, {"en", "Go"}}, mathActivities)})},
            {"assets/content/grade2/science.json",
             file(2, "science", {lesson("s1", "Plants", QJsonObject{{"en", "English only"}}, scienceActivities)})},
            {"assets/content/grade3/math.json", file(3, "math", {lesson("w1", "Stories", QJsonValue(), {stories})})},
        }));

        // The whole phrase book comes before the lessons, and a girl's form directly after its
        // line.
        const QList<LocalizedText> book = TikoLines::all();
        QStringList expected;
        for (const LocalizedText& line : book) {
            expected.append(speakableText(*line.ar) + " @ Tiko");
            if (line.arGirl)
                expected.append(speakableText(*line.arGirl) + " @ Tiko · Girl");
        }
        // The intro repeats "يلا بينا!" and the science prompt the math one
        // (emoji and spaces aside); the emoji-only question adds nothing; an
        // authored text with a number is taken at once.
        expected.append("اختار الإجابة الصح @ Grade 1 · Math · Counting");
        expected.append("عندي 3 تفاحات @ Grade 1 · Math · Counting");
        // Only this first part has a fixed order here. What the generated stories add is checked
        // by content below.
        QCOMPARE(describe(lines).mid(0, expected.size()), expected);
        const QStringList storyLines = describe(lines).mid(expected.size());
        QVERIFY(storyLines.contains(speakableText("\"كمان\" يعني هنجمع.") + " @ Grade 3 · Math · Stories"));
        QVERIFY(storyLines.contains(speakableText("\"فضل\" يعني هنطرح.") + " @ Grade 3 · Math · Stories"));
        // A line here with another context would be a repeat from the first two lessons that was
        // not dropped.
        for (const VoiceLine& line : lines.mid(expected.size())) {
            QVERIFY2(line.context == "Grade 3 · Math · Stories" || line.context == "Grade 3 · Math · Stories · Girl",
                     qPrintable(line.context));
            // A story's numbers make its text one of a kind, so a digit here would mean that a
            // story got in.
            QVERIFY2(!line.text.contains(QRegularExpression("[0-9]")), qPrintable(line.text));
        }

        // The id follows from language and text alone. As many ids as lines means that no text is
        // listed twice and no two lines share an id.
        QSet<QString> ids;
        for (const VoiceLine& line : lines) {
            QCOMPARE(line.lang, AppLang::ar);
            QCOMPARE(line.id, clipId(AppLang::ar, line.text));
            ids.insert(line.id);
        }
        QCOMPARE(ids.size(), lines.size());
    }

    // Parents record both forms of a text that speaks to the child: the
    // girl's comes right after the boy's, marked in its context, from the
    // phrase book, intros, prompts and the questions built from a pool.
    void bothFormsOfWhatSpeaksToTheChild()
    {
        const auto text = [](const char* ar, const char* arGirl) {
            return QJsonObject{{"ar", QString::fromUtf8(ar)}, {"arGirl", QString::fromUtf8(arGirl)}, {"en", "e"}};
        };
        const QJsonArray activities{QJsonObject{
            {"type", "multipleChoice"},
            {"prompt", text("اختار", "اختاري")},
            {"count", 1},
            {"pool", QJsonArray{QJsonObject{{"q", text("عُدّ", "عُدّي")},
                                            {"options", QJsonArray{1, 2}},
                                            {"answer", 0},
                                            {"hint", text("بص كويس", "بصّي كويس")}}}}}};
        const QList<VoiceLine> lines = collected(contentFiles({{"assets/content/grade1/math.json",
            file(1, "math", {lesson("m1", "Counting", text("جاهز؟", "جاهزة؟"), activities)})}}));

        const QStringList all = describe(lines);
        // The place is looked up, so the check of the girl's form right after it does not depend
        // on where praise stands in the book.
        const qsizetype bravo = all.indexOf("برافو عليك! @ Tiko");
        QVERIFY(bravo >= 0);
        QCOMPARE(all.at(bravo + 1), "برافو عليكي! @ Tiko · Girl");
        QVERIFY(all.contains("تحفة! إنتي بطلة @ Tiko · Girl"));
        QVERIFY(all.contains("واو! تلات نجوم! إنتي عبقرية! @ Tiko · Girl"));
        const QString c = " @ Grade 1 · Math · Counting";
        // Four texts in two forms make the last eight lines: intro, prompt, question and hint, in
        // that order. They stand at the end because every other content file is empty.
        QCOMPARE(all.mid(all.size() - 8), (QStringList{"جاهز؟" + c, "جاهزة؟" + c + " · Girl", "اختار" + c,
                                                       "اختاري" + c + " · Girl", "عُدّ" + c, "عُدّي" + c + " · Girl",
                                                       "بص كويس" + c, "بصّي كويس" + c + " · Girl"}));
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
        // No text is listed twice, so the map loses no line.
        QHash<QString, QString> contextOf;
        for (const VoiceLine& line : lines)
            contextOf.insert(line.text, line.context);

        // Count the occurrences the way the seeds produce them.
        QHash<QString, int> seen;
        QHash<QString, QString> thirdIn;
        // The counts run on from the first lesson into the second. A text heard twice in First and
        // once in Second is recorded under Second; the test for exactly 3 keeps later occurrences
        // from changing that.
        for (const auto& [activity, context] :
             {std::pair{first, QString("Grade 1 · Math · First")}, std::pair{second, QString("Grade 1 · Math · Second")}})
            for (const auto& [text, girl] : spokenTexts(activity))
                if (++seen[text] == 3)
                    thirdIn.insert(text, girl ? context + " · Girl" : context);

        int rare = 0;
        int thirdInSecond = 0;
        for (auto it = seen.begin(); it != seen.end(); ++it) {
            // Only texts with a number wait for a third occurrence. One without would be taken at
            // once and upset the counts below.
            QVERIFY(it.key().contains(QRegularExpression("[0-9]")));
            if (it.value() < 3) {
                ++rare;
                // One or two occurrences over both lessons are too few, and the text stays out of
                // the catalogue.
                QVERIFY2(!contextOf.contains(it.key()), qPrintable(it.key()));
            } else {
                QCOMPARE(contextOf.value(it.key()), thirdIn.value(it.key()));
                // Adds 1 when the third occurrence fell in the second lesson.
                thirdInSecond += thirdIn.value(it.key()).endsWith("Second");
            }
        }
        // The fixture shows both sides of the rule.
        QVERIFY(rare > 0);
        QVERIFY(thirdInSecond > 0);
        // Each text heard at least three times adds one line, however often it recurs. With 50
        // different texts of which 20 are rare, that would be the book's lines plus 1 and 30.
        QCOMPARE(lines.size(), bookLines() + 1 + (seen.size() - rare)); // + the prompt "كمّل"
    }

    void failuresFailTheWholeCollection_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("content"); // "" drops the file
        QTest::addColumn<QString>("error");
        QTest::newRow("missing file") << "assets/content/grade3/science.json" << ""
                                      << "Unable to load asset: assets/content/grade3/science.json";
        // The activity has a pool but no generator. The file itself is valid JSON and loads; the
        // failure comes when the questions are built.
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
        // A row can only carry a string, so the empty one means that the path is taken out and the
        // loader fails on it.
        if (content.isEmpty())
            files.remove(path);
        else
            files.insert(path, content);
        const Future<QList<VoiceLine>> lines = collect(files);
        QVERIFY(lines.hasError());
        QCOMPARE(lines.errorMessage(), error);
    }

    // The activities are shared out among threads; the catalogue is put
    // together in content order all the same.
    void sameLinesWhateverTheThreads_data()
    {
        QTest::addColumn<int>("threads");
        QTest::newRow("two") << 2;
        QTest::newRow("three") << 3;
        // The last row runs at the limit set by the options, whatever its value.
        QTest::newRow("four") << VoiceLinesOptions::kMaxThreads;
    }
    void sameLinesWhateverTheThreads()
    {
        QFETCH(int, threads);
        // Static, so the single-threaded list is collected once, by the first row to run, and
        // serves the others as well.
        static const QList<VoiceLine> oneThread = shippedLines(1);
        // Without lines from the lessons, the comparison would cover just the phrase book and
        // prove nothing about shared work.
        QVERIFY(oneThread.size() > bookLines());
        QCOMPARE(shippedLines(threads), oneThread);
    }

    // An error in an early activity is reported even when the helpers have
    // also met a later one, or a later file is missing.
    void theFirstFailureInContentOrderIsReported()
    {
        // Zero pairs is the fault that must be reported. The activity after it is broken in
        // another way, so the message tells which of the two won.
        const QJsonObject badMatch{{"type", "dragMatch"}, {"params", QJsonObject{{"pairs", 0}}},
                                   {"pool", QJsonArray{QJsonObject{{"a", 1}, {"b", 2}}}}};
        const QJsonObject badLine{{"type", "numberLine"}, {"pool", QJsonArray{QJsonObject{}}}};
        QJsonArray lessons;
        for (int i = 0; i < 30; ++i) // enough activities for every helper to take some
            lessons.append(lesson(QString::number(i), "L", QJsonValue(), {skipCounting({2, 5})}));
        lessons.append(lesson("x", "X", QJsonValue(), {badMatch}));
        lessons.append(lesson("y", "Y", QJsonValue(), {badLine}));
        Files files = contentFiles({{"assets/content/grade1/science.json", file(1, "science", lessons)}});
        // A third failure, in a later grade: the missing file must not hide the activity that
        // fails before it in content order.
        files.remove("assets/content/grade3/math.json");
        VoiceLinesOptions options;
        options.threads = VoiceLinesOptions::kMaxThreads;
        const Future<QList<VoiceLine>> lines = collect(files, options);
        QVERIFY(lines.hasError());
        QCOMPARE(lines.errorMessage(), "\"pairs\" must be at least 1");
    }

    // A stop ends the collection early: no more files are read and no line
    // is given.
    void aStopEndsTheCollection_data()
    {
        QTest::addColumn<int>("stopAtLoad"); // 0: before the collection starts
        QTest::newRow("before it starts") << 0;
        QTest::newRow("while the first file is read") << 1;
        // There are six content files, so the sixth load is the last.
        QTest::newRow("while the last file is read") << 6;
    }
    void aStopEndsTheCollection()
    {
        QFETCH(int, stopAtLoad);
        std::stop_source stop;
        // The request comes before the collection gets its token, so not even the first file may
        // be loaded.
        if (stopAtLoad == 0)
            stop.request_stop();
        int loads = 0;
        const ContentRepository::Loader files = serve(contentFiles({}));
        ContentRepository repository([&](const QString& path) {
            // The count goes up first, so the first load is 1. The file is still handed over after
            // the request: a read under way completes, and the collection has to notice the stop
            // by itself.
            if (++loads == stopAtLoad)
                stop.request_stop();
            return files(path);
        });
        VoiceLinesOptions options;
        options.stop = stop.get_token();
        const Future<QList<VoiceLine>> lines = collectVoiceLines(repository, options);
        QVERIFY(lines.hasError());
        QVERIFY(lines.errorMessage().contains("no longer needed"));
        // No load may follow the one that asked for the stop. In the last row all six files were
        // read, so the error there shows that the stop still counts after loading.
        QCOMPARE(loads, stopAtLoad);
    }

private:
    // The phrase book's lines in the catalogue: each line, and its girl's form.
    static qsizetype bookLines()
    {
        const QList<LocalizedText> book = TikoLines::all();
        // A line counts once, and once more if it has a girl's form. This holds as long as no two
        // texts of the book are the same when spoken, since the catalogue lists a text only once.
        return book.size() + std::count_if(book.cbegin(), book.cend(), [](const LocalizedText& l) { return bool(l.arGirl); });
    }
};

QTEST_MAIN(TestVoiceLines)
#include "test_voice_lines.moc"
