// Every screen, in both languages, at the window's minimum size and at full
// HD: no visible widget reaches outside its parent (what scrolls inside a
// scroll area's viewport excepted), no text is cut in its label or button,
// and nothing but the world map needs a sideways scroll.
#include "features/home/home_screen.h"
#include "screen_program.h"
#include "core/router/paths.h"
#include "features/parents/parents_gate.h"
#include "features/parents/parents_screen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace tiko;
using namespace tiko::test;

namespace {

// A kind added here gets a lesson in withOneLessonPerKind and a case in screenCases. The first one
// is also the lesson both results cases play in math, so it has to be a kind the math file has.
const QStringList kKinds{"multipleChoice", "listenAndPick", "dragMatch", "sortIntoGroups",
                         "spellWord",      "numberLine",    "balloonPop"};
// Id of the added unit and prefix of its lesson ids, as in "layout-numberLine". The cases build
// the same ids again to open the lessons, so both sides must join the parts with one hyphen.
const QString kLayoutUnit = QStringLiteral("layout");

// The math pictures drawn by painters of their own, each as a lesson of one
// activity: name, activity type, generator, its params.
struct PictureLesson {
    // Also the English title and, through pictureLessonId, part of the lesson's id, so two rows
    // must not share a name.
    const char* name;
    const char* type;
    const char* generator;
    // Text of one JSON object. Text that does not parse becomes an empty object, so a typo here
    // means a lesson without params, not an error.
    const char* params;
};
// Each row becomes one more lesson in the math file and one more screen case. A generator may come
// back with other params or another activity type when that changes what is drawn.
const PictureLesson kPictureLessons[] = {
    {"area", "multipleChoice", "area", R"({"kinds":["L"],"maxSide":6})"},
    {"solid", "multipleChoice", "solids", R"({"ask":"name"})"},
    {"solid things", "multipleChoice", "solids", R"({"ask":"thing"})"},
    {"calendar", "multipleChoice", "calendar", R"({"asks":["day"]})"},
    {"thermometer", "multipleChoice", "thermometer", "{}"},
    {"remainder", "multipleChoice", "remainder", "{}"},
    {"remainder balloons", "balloonPop", "remainder", R"({"ask":"left"})"},
    {"fractions compared", "multipleChoice", "fractionCompare", "{}"},
};

// "solid things" gives "picture-solid-things", and with the unit's prefix the lesson is
// "layout-picture-solid-things". The lesson is written and opened through this one function, so
// the two ids cannot drift apart.
QString pictureLessonId(const char* name)
{
    return QStringLiteral("picture-") + QString::fromLatin1(name).replace(QLatin1Char(' '), QLatin1Char('-'));
}

// The shipped grade-1 file of a subject with one more unit at its end: a
// lesson per activity kind the subject has, each holding the first activity
// of that kind the shipped lessons have, titled and introduced as its lesson.
QString withOneLessonPerKind(const QString& text, const QString& subject)
{
    QJsonObject file = QJsonDocument::fromJson(text.toUtf8()).object();
    QJsonArray units = file.value("units").toArray();
    QJsonArray lessons;
    // A kind the file has no activity of adds no lesson. Its case must then open the other
    // subject, which subjectOf in screenCases settles.
    for (const QString& kind : kKinds) {
        // The array is appended to further down, so it is not const; as_const keeps this loop on
        // the const iterators, which do not detach it.
        for (const QJsonValue& unit : std::as_const(units)) {
            // A break leaves only one loop, so the flag carries it out of the lesson and unit
            // loops too. Without it a kind could add several lessons with the same id.
            bool found = false;
            for (const QJsonValue& lessonValue : unit.toObject().value("lessons").toArray()) {
                for (const QJsonValue& activity : lessonValue.toObject().value("activities").toArray()) {
                    if (activity.toObject().value("type").toString() != kind)
                        continue;
                    // A copy of the whole lesson keeps its title and intro; the two inserts
                    // replace only the id and the activities.
                    QJsonObject lesson = lessonValue.toObject();
                    lesson.insert("id", kLayoutUnit + '-' + kind);
                    lesson.insert("activities", QJsonArray{activity});
                    lessons.append(lesson);
                    found = true;
                    break;
                }
                if (found)
                    break;
            }
            if (found)
                break;
        }
    }
    // The picture cases open their lessons in math, so no other subject needs them.
    if (subject == QLatin1String("math")) {
        for (const PictureLesson& picture : kPictureLessons) {
            const QJsonObject activity{{"type", picture.type},
                                       {"prompt", QJsonObject{{"ar", "سؤال"}, {"en", "A question"}}},
                                       {"count", 1},
                                       {"generator", picture.generator},
                                       {"params", QJsonDocument::fromJson(picture.params).object()}};
            lessons.append(QJsonObject{{"id", kLayoutUnit + '-' + pictureLessonId(picture.name)},
                                       {"title", QJsonObject{{"ar", "صورة"}, {"en", picture.name}}},
                                       {"activities", QJsonArray{activity}}});
        }
    }
    // The unit goes in last, so the shipped units keep their places.
    QJsonObject unit{{"id", kLayoutUnit}, {"title", QJsonObject{{"ar", "تجربة"}, {"en", "Layout " + subject}}},
                     {"lessons", lessons}};
    units.append(unit);
    file.insert("units", units);
    // Back to text, because a Program is given its content as a map from asset path to file text.
    return QString::fromUtf8(QJsonDocument(file).toJson(QJsonDocument::Compact));
}

using Setup = std::function<bool(Program&)>;

// `kind` is whatever follows "layout-" in the lesson's id, so the picture lessons come through
// here too. True only when the lesson has left its intro and a question is on the screen.
bool playKind(Program& p, const QString& subject, const QString& kind)
{
    p.child();
    LessonPlayer* player = p.lesson(subject, kLayoutUnit + '-' + kind);
    if (!player)
        return false;
    player->begin();
    p.settle();
    return player->stage() == LessonPlayer::Stage::playing;
}

// Every question answered right at the first try, up to the results.
void playToResults(Program& p, LessonPlayer& player)
{
    player.begin();
    p.settle();
    // The limit of 100 rounds ends the loop for a lesson that never leaves the playing stage; the
    // caller's check of the stage then fails the case instead of the test hanging.
    for (int guard = 0; guard < 100 && player.stage() == LessonPlayer::Stage::playing; ++guard) {
        // Tells the player the result directly instead of pressing an option, so it works for any
        // kind of activity.
        player.onQuestionDone(true);
        p.settle();
    }
    p.settle();
}

// `setup` takes a new Program to the screen and says whether it arrived; false fails the row as
// "was not reached".
struct ScreenCase {
    QString name;
    Setup setup;
};

// Called once for the rows and again in each row, which finds its case by index. The order must
// therefore be the same on every call and not depend on anything that changes between them.
QList<ScreenCase> screenCases()
{
    QList<ScreenCase> cases{
        {"onboarding", [](Program& p) { return p.router().location() == QStringLiteral("/onboarding"); }},
        {"profiles",
         [](Program& p) {
             // Long and short names stand side by side, so a card that only has room for a short
             // one is caught as cut text.
             for (const char* name : {"Salma Abdelrahman", "Youssef", "Malak Mostafa Kamel", "Omar"})
                 p.profiles().add(name, QStringLiteral("🐱"), 2);
             p.profiles().select(std::nullopt);
             p.go(QStringLiteral("/profiles"));
             return p.router().location() == QStringLiteral("/profiles");
         }},
        {"home",
         [](Program& p) {
             p.child(7);
             p.go(QStringLiteral("/home"));
             return p.router().location() == QStringLiteral("/home");
         }},
        {"home resting",
         [](Program& p) {
             p.child(7);
             p.spendTheDay();
             p.go(QStringLiteral("/home"));
             // The location is the same as for the plain home, so only the screen itself can tell
             // that it is resting.
             auto* home = qobject_cast<HomeScreen*>(p.screen());
             return home && home->isResting();
         }},
        {"world map",
         [](Program& p) {
             p.child();
             p.go(QStringLiteral("/subject/science"));
             return p.router().location() == QStringLiteral("/subject/science");
         }},
        {"lesson intro",
         [](Program& p) {
             p.child();
             // Without a call to begin() the player stays on its intro.
             LessonPlayer* player = p.lesson("math", kLayoutUnit + "-numberLine");
             return player && player->stage() == LessonPlayer::Stage::intro;
         }},
        {"lesson not found",
         [](Program& p) {
             p.child();
             p.go(QStringLiteral("/lesson/math/no-such-lesson"));
             auto* screen = qobject_cast<LessonScreen*>(p.screen());
             return screen && !screen->errorText().isEmpty();
         }},
        {"results",
         [](Program& p) {
             p.child(2); // three more open the first sticker
             // This lesson heads the added unit and others follow it, so the results have a next
             // lesson to offer.
             LessonPlayer* player = p.lesson("math", kLayoutUnit + '-' + kKinds.first());
             if (!player)
                 return false;
             playToResults(p, *player);
             return player->stage() == LessonPlayer::Stage::results && player->gotSticker() && player->nextLesson();
         }},
        {"results ending the day",
         [](Program& p) {
             p.child();
             // The day is spent before the lesson starts, so its results are the ones that end the
             // day.
             p.spendTheDay();
             LessonPlayer* player = p.lesson("math", kLayoutUnit + '-' + kKinds.first());
             if (!player)
                 return false;
             playToResults(p, *player);
             return player->stage() == LessonPlayer::Stage::results && player->endsDay();
         }},
        {"parents gate",
         [](Program& p) {
             p.child();
             p.go(QStringLiteral("/parents"));
             // The gate is a child of the parents screen, not a screen of its own, so it is looked
             // for inside.
             return p.screen()->findChild<ParentsGate*>() != nullptr;
         }},
        {"parents dashboard",
         [](Program& p) {
             p.child(5);
             p.spendTheDay(); // her card offers 15 minutes more
             p.profiles().add(QStringLiteral("Youssef"), QStringLiteral("🦁"), 3);
             p.go(QStringLiteral("/parents"));
             auto* gate = p.screen()->findChild<ParentsGate*>();
             if (!gate)
                 return false;
             // The gate asks for a product, so the answer comes from its own factors: for 6 and 7
             // the field gets "42".
             gate->answerField()->lineEdit()->setText(QString::number(gate->a() * gate->b()));
             gate->check();
             p.settle();
             auto* parents = qobject_cast<ParentsScreen*>(p.screen());
             return parents && parents->isUnlocked();
         }},
        {"voice studio",
         [](Program& p) {
             p.child();
             p.go(QStringLiteral("/voice-studio"));
             // Held by reference, so the wait below sees the value change when loading ends.
             AsyncValue<QList<VoiceLine>>& lines = p.container().read(voiceLinesProvider());
             // Runs the event loop until loading ends and gives up after the default five seconds.
             if (!QTest::qWaitFor([&] { return !lines.isLoading(); }))
                 return false;
             p.settle();
             // Loading also ends on an error, so a value is asked for separately.
             return lines.hasValue() && p.router().location() == QStringLiteral("/voice-studio");
         }},
        {"progress",
         [](Program& p) {
             p.child(5);
             // The id is only known once the child exists. Without an active child it is empty,
             // and the check below fails the case.
             const QString id = p.profiles().state().activeId.value_or(QString());
             p.go(paths::progress(id));
             return !id.isEmpty() && p.router().location() == paths::progress(id);
         }},
        {"rewards",
         [](Program& p) {
             p.child(11);
             p.go(QStringLiteral("/rewards"));
             return p.router().location() == QStringLiteral("/rewards");
         }},
    };
    // Kinds not named here are opened in math, so a kind that the math file lacks must be added.
    const QHash<QString, QString> subjectOf{{"listenAndPick", "english"}, {"spellWord", "english"}};
    for (const QString& kind : kKinds) {
        const QString subject = subjectOf.value(kind, QStringLiteral("math"));
        // Captured by copy, because the lambda is kept in the list after the loop's variables are
        // gone.
        cases.append({"lesson " + kind, [subject, kind](Program& p) { return playKind(p, subject, kind); }});
    }
    for (const PictureLesson& picture : kPictureLessons) {
        const QString id = pictureLessonId(picture.name);
        cases.append({QStringLiteral("picture ") + picture.name, [id](Program& p) { return playKind(p, "math", id); }});
    }
    return cases;
}

} // namespace

// The changed content files are made once and shared; each row builds its own Program from them
// and so starts from a new one.
class TestScreenLayout : public QObject {
    Q_OBJECT

    QHash<QString, QString> m_content;

private slots:
    // Runs once before the rows. If a check fails here, Qt Test runs none of them.
    void initTestCase()
    {
        // From here on QStandardPaths answers with test folders, which keeps saved data apart from
        // a real user's.
        QStandardPaths::setTestModeEnabled(true);
        const QString assets = AssetBundle().root();
        // Whether a text is cut depends on its font, so the app's own fonts must be there before a
        // screen is measured.
        QVERIFY(loadAppFonts(assets + QStringLiteral("/fonts")) >= 1);
        // Only the subjects whose added lessons are opened by the cases need the extra unit.
        for (const QString& subject : {QStringLiteral("math"), QStringLiteral("english")}) {
            const QString path = QStringLiteral("assets/content/grade1/%1.json").arg(subject);
            // Dropping the six letters of "assets" leaves "/content/grade1/math.json", which is
            // joined to the real folder.
            const QString shipped = readText(assets + path.mid(int(qstrlen("assets"))));
            QVERIFY2(!shipped.isEmpty(), qPrintable(path));
            m_content.insert(path, withOneLessonPerKind(shipped, subject));
        }
    }

    // One row for each case, language and size: 14 fixed cases, 7 kinds and 8 pictures make 29,
    // times 2 and 2 is 116 rows.
    void everyScreenIsWhole_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<AppLang>("lang");
        QTest::addColumn<QSize>("size");
        const QList<ScreenCase> cases = screenCases();
        for (int i = 0; i < cases.size(); ++i)
            for (AppLang lang : {AppLang::ar, AppLang::en})
                for (QSize size : {VaredWithTikoApp::kMinimumSize, QSize(1920, 1080)})
                    QTest::addRow("%s, %s, %dx%d", qPrintable(cases[i].name), lang == AppLang::ar ? "ar" : "en",
                                  size.width(), size.height())
                        << i << lang << size;
    }

    void everyScreenIsWhole()
    {
        QFETCH(int, index);
        QFETCH(AppLang, lang);
        QFETCH(QSize, size);
        const ScreenCase screen = screenCases().at(index);
        Program program(lang, size, m_content);
        QVERIFY2(screen.setup(program), qPrintable(screen.name + " was not reached"));
        program.settle();
        // A layout that needs more room than the row gives can push the window larger. The checks
        // below would then pass at the wrong size, so the size is compared first.
        QCOMPARE(program.window.size(), size);
        QCOMPARE(program.screen()->size(), size);
        // Shows that the row's language reached the screen, since Arabic is laid out from right to
        // left.
        QCOMPARE(program.screen()->layoutDirection(), lang == AppLang::ar ? Qt::RightToLeft : Qt::LeftToRight);

        // For a person to look at: TIKO_SCREEN_SHOTS=folder keeps a picture of each.
        if (const QString shots = qEnvironmentVariable("TIKO_SCREEN_SHOTS"); !shots.isEmpty())
            program.window.grab().save(QDir(shots).filePath(QString::fromLatin1(QTest::currentDataTag()) + ".png"));

        const QStringList sideways = sidewaysScrollIn(program.screen());
        QVERIFY2(sideways.isEmpty(), qPrintable(sideways.join(QStringLiteral("\n    "))));
        // This check starts at the window, the other two at the screen. Each returns a list, so a
        // failing row prints all that the check found.
        const QStringList problems = cutIn(&program.window);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n    "))));
        // Every control a child or parent reaches by key is named for a screen reader.
        const QStringList unnamed = unnamedControlsIn(program.screen());
        QVERIFY2(unnamed.isEmpty(), qPrintable("unnamed: " + unnamed.join(QStringLiteral("\n    "))));
    }
};

QTEST_MAIN(TestScreenLayout)
#include "test_screen_layout.moc"
