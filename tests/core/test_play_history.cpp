// The play history: what a lesson screen counts (on a virtual clock), the
// record and its bound, and how it is stored beside the profiles.
#include "core/play_tally.h"
#include "core/profiles_notifier.h"
#include "core/storage/box_store.h"
#include "memory_store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace tiko;

namespace {

// In milliseconds, the unit of the scheduler; play records count in whole seconds.
constexpr qint64 kMinute = 60 * 1000;
const QDate kMonday(2027, 1, 4);

// Two clocks that move together: the wall time is derived from the scheduler, so advance() moves
// both. The scheduler has to be declared first, because wall is built from it.
struct Clocks {
    VirtualScheduler scheduler;
    SchedulerWallClock wall{scheduler, QDateTime(kMonday, QTime(16, 0))};
};

// Fills SubjectPlay by position, so the arguments must keep the order of its fields. played(60, 0,
// 1, 1) is one minute with no lesson finished and one question, answered right at the first try.
SubjectPlay played(int seconds, int lessons = 0, int answered = 0, int firstTry = 0, int stars = 0)
{
    return {seconds, lessons, answered, firstTry, stars};
}

// A child who plays one lesson of `subject`, all of it on `day`.
LessonPlay lessonOn(QDate day, const SubjectPlay& play, Subject subject = Subject::math)
{
    LessonPlay lesson;
    lesson.subject = subject;
    lesson.add(day, play);
    return lesson;
}

} // namespace

class TestPlayHistory : public QObject {
    Q_OBJECT

private slots:
    void onlyTimeInUseCounts()
    {
        Clocks c;
        PlayTally tally(c.scheduler, c.wall, Subject::science);
        c.scheduler.advance(5 * kMinute); // built, not shown yet
        // Time starts here; the five minutes since construction are not counted.
        tally.setCounting(true);
        c.scheduler.advance(kMinute);
        tally.input();
        // Walked away: two minutes after the last input, the time stops.
        c.scheduler.advance(10 * kMinute);
        // One minute before the input plus the two minutes allowed after it make 180 seconds. The
        // other eight minutes of the walk away are dropped.
        QCOMPARE(tally.take().days.value(kMonday).seconds, 3 * 60);
        tally.input();
        c.scheduler.advance(30 * 1000);
        // Another window in front, or minimised: nothing counts, inputs or not.
        tally.setCounting(false);
        c.scheduler.advance(kMinute);
        tally.input();
        c.scheduler.advance(kMinute);
        // Back: counts again from then, even before the next input.
        tally.setCounting(true);
        // The last input came a minute before the return. Measured from it, the two minutes would
        // run out after 60 of these 90 seconds, so the full 90 shows that setCounting(true) starts
        // the limit anew.
        c.scheduler.advance(90 * 1000);
        tally.questionDone(true);
        tally.questionDone(false);
        tally.lessonFinished(2);
        const LessonPlay play = tally.take();
        QCOMPARE(play.subject, Subject::science);
        QCOMPARE(play.days.keys(), QList<QDate>{kMonday});
        // 30 seconds before the window lost its turn and 90 after it came back, with one lesson,
        // two questions, one of them right at the first try, and two stars.
        QCOMPARE(play.days.value(kMonday), played(120, 1, 2, 1, 2));
        // Taken: the next take starts afresh.
        QVERIFY(tally.take().isEmpty());
    }

    void partsOfASecondAddUpOverTakes()
    {
        Clocks c;
        PlayTally tally(c.scheduler, c.wall, Subject::math);
        tally.setCounting(true);
        int seconds = 0;
        for (int i = 0; i < 4; ++i) {
            // Four times 1.5 s is 6 s. Cutting each take to whole seconds would give only 4, so
            // take() has to carry the half second over to the next one.
            c.scheduler.advance(1500);
            seconds += tally.take().days.value(kMonday).seconds;
        }
        QCOMPARE(seconds, 6);
    }

    void playOverMidnightIsSharedByTheTwoDays()
    {
        Clocks c;
        c.wall.setStart(QDateTime(kMonday, QTime(23, 59)));
        PlayTally tally(c.scheduler, c.wall, Subject::english);
        tally.setCounting(true);
        c.scheduler.advance(40 * 1000);
        tally.questionDone(true); // 23:59:40
        tally.input();
        // From 23:59:40 these 80 seconds put 20 on Monday and 60 on Tuesday. With the first 40,
        // Monday has 60 as well.
        c.scheduler.advance(80 * 1000);
        tally.questionDone(false); // 00:01:00
        tally.lessonFinished(1);
        const LessonPlay play = tally.take();
        QCOMPARE(play.days.value(kMonday), played(60, 0, 1, 1));
        // Questions, lessons and stars belong to the day they are reported on, so a lesson begun
        // on Monday and finished after midnight counts wholly for Tuesday.
        QCOMPARE(play.days.value(kMonday.addDays(1)), played(60, 1, 1, 0, 1));
    }

    void historyKeepsTheLast400Days()
    {
        const QDate today(2027, 6, 1);
        PlayHistory history;
        // Goes from the oldest day to the newest, as real saves would. plus() returns a new
        // history, so its result has to be assigned.
        for (int back : {700, 401, 400, 399, 398, 1, 0})
            history = history.plus("a", lessonOn(today.addDays(-back), played(60)), today.addDays(-back));
        // Each day saved on that day: the saves of the last day dropped the oldest.
        const QList<PlayDay> days = history.of("a").days();
        QCOMPARE(days.size(), 4); // 0, 1, 398 and 399 days back
        // The 400 days include the day of the save, so the oldest one kept is 399 days back.
        QCOMPARE(days.first().date, today.addDays(-399));
        QCOMPARE(days.last().date, today);
        // The bound follows the day of the save, not the days saved.
        QCOMPARE(history.plus("a", {}, today.addDays(1)).of("a").days().first().date, today.addDays(-398));
        // Even an empty lesson applies the bound. Saved 400 days later, the last played day falls
        // out too, and a child with no days left is no longer listed among children().
        QVERIFY(history.plus("a", {}, today.addDays(400)).of("a").isEmpty());
        QVERIFY(history.plus("a", {}, today.addDays(400)).children().isEmpty());
    }

    void daysAndSubjectsSumAndRoundTrip()
    {
        PlayHistory history;
        history = history.plus("a", lessonOn(kMonday, played(100, 1, 5, 4, 2)), kMonday);
        history = history.plus("a", lessonOn(kMonday, played(50, 0, 2, 2, 0)), kMonday);
        history = history.plus("a", lessonOn(kMonday, played(30, 1, 3, 3, 3), Subject::english), kMonday);
        // Added last but played two days earlier; it must still come first in the stored list.
        history = history.plus("a", lessonOn(kMonday.addDays(-2), played(200, 1, 4, 1, 1)), kMonday);
        history = history.plus("b", lessonOn(kMonday, played(10)), kMonday);
        const ChildHistory a = history.of("a");
        // Two saves for the same day and subject are summed: 100 + 50 seconds, 5 + 2 answered, 4 +
        // 2 at the first try.
        QCOMPARE(a.day(kMonday).of(Subject::math), played(150, 1, 7, 6, 2));
        QCOMPARE(a.day(kMonday).total(), played(180, 2, 10, 9, 5));
        // A day without play gives an empty record, not an error.
        QVERIFY(a.day(kMonday.addDays(-1)).subjects.isEmpty());
        // Both ends of the range count: 150 seconds on the last day and 200 two days before make
        // 350.
        QCOMPARE(a.total(kMonday.addDays(-6), kMonday, Subject::math), played(350, 2, 11, 7, 3));
        // The range starts a day later and leaves the 200 seconds out; over all subjects 150 + 30
        // = 180 seconds, or 3 minutes.
        QCOMPARE(a.total(kMonday.addDays(-1), kMonday).minutes(), 3);
        QVERIFY(history.of("nobody").isEmpty());

        // The prefix pins the stored form: compact, earliest day first, and seconds before
        // lessons, an order that a QJsonObject, which sorts its keys, would not keep.
        const QByteArray text = history.toJson().toJson();
        QVERIFY2(text.startsWith(R"({"a":[{"date":"2027-01-02","subjects":{"math":{"seconds":200,"lessons":1,)"),
                 text.constData());
        QCOMPARE(PlayHistory::fromJson(text), history);
        // A date written twice is summed, out of order is sorted.
        const PlayHistory twice = PlayHistory::fromJson(R"({"a":[
            {"date":"2027-01-04","subjects":{"math":{"seconds":5}}},
            {"date":"2027-01-03","subjects":{"science":{"answered":1}}},
            {"date":"2027-01-04","subjects":{"math":{"seconds":7,"stars":1}}}]})");
        QCOMPARE(twice.of("a").days().size(), 2);
        // The two entries for this day become one: 5 + 7 = 12 seconds and 0 + 1 stars.
        QCOMPARE(twice.of("a").day(kMonday).of(Subject::math), played(12, 0, 0, 0, 1));
    }

    void unreadableRecords_data()
    {
        QTest::addColumn<QByteArray>("text");
        // This row is cut short and does not parse. The others are valid JSON that breaks one rule
        // each, so each row fails for its own reason.
        QTest::newRow("not JSON") << QByteArray(R"({"a":[)");
        QTest::newRow("not an object") << QByteArray(R"([])");
        QTest::newRow("days not a list") << QByteArray(R"({"a":{"date":"2027-01-04"}})");
        QTest::newRow("no date") << QByteArray(R"({"a":[{"subjects":{}}]})");
        QTest::newRow("bad date") << QByteArray(R"({"a":[{"date":"2027-13-04","subjects":{}}]})");
        QTest::newRow("unknown subject") << QByteArray(R"({"a":[{"date":"2027-01-04","subjects":{"art":{}}}]})");
        QTest::newRow("negative") << QByteArray(R"({"a":[{"date":"2027-01-04","subjects":{"math":{"seconds":-5}}}]})");
        // A number written as a string is refused, not converted.
        QTest::newRow("count not a number")
            << QByteArray(R"({"a":[{"date":"2027-01-04","subjects":{"math":{"stars":"3"}}}]})");
    }
    void unreadableRecords()
    {
        QFETCH(QByteArray, text);
        QVERIFY_THROWS_EXCEPTION(TikoError, PlayHistory::fromJson(text));

        // Stored, it is kept aside, the history starts empty, and the next
        // save of the profiles replaces it.
        test::MemoryStore store;
        // Put straight into the store, as if an earlier run had left it there.
        store.values.insert("playHistory", QString::fromUtf8(text));
        // Must come before the notifier is built, since loading gives the warning. It also fails
        // the test if the warning does not appear.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Stored playHistory unreadable \\(kept as playHistory.unreadable\\)"));
        ProfilesNotifier profiles(store);
        QVERIFY(profiles.history().state().children().isEmpty());
        // The text is kept exactly as it was, under a second key.
        QCOMPARE(store.values.value("playHistory.unreadable"), QString::fromUtf8(text));
        profiles.add("Salma", "🐱", 1);
        // The save writes an empty history over the bad text; a store that never had the key stays
        // without it.
        QCOMPARE(store.values.value("playHistory"), QStringLiteral("{}"));
        QCOMPARE(ProfilesNotifier(store).history().state(), PlayHistory());
    }

    void aStoreWithoutTheKeyHasNoHistory()
    {
        test::MemoryStore store;
        ProfilesNotifier profiles(store);
        QVERIFY(profiles.history().state().children().isEmpty());
        profiles.add("Salma", "🐱", 1);
        // Nothing played, nothing written for it.
        QVERIFY(!store.values.contains("playHistory"));
        // The whole log is compared, which fixes the order of the two writes and rules out a
        // third.
        QCOMPARE(store.log, QStringList({"write profiles", "write activeProfile"}));
    }

    void resultAndPlayAreOneSaveAndSurviveARestart()
    {
        QTemporaryDir dir;
        Clocks c;
        c.wall.setStart(QDateTime(kMonday, QTime(23, 50)));
        QString id;
        {
            // The inner block stands for one run of the program. The store is declared before the
            // notifier that uses it, so it goes last, and both are gone before the folder is
            // opened again.
            auto store = BoxStore::openIn(dir.path());
            ProfilesNotifier profiles(*store, c.wall);
            id = profiles.add("Salma", "🐱", 1).value().id;
            PlayTally tally(c.scheduler, c.wall, Subject::math);
            tally.setCounting(true);
            c.scheduler.advance(kMinute);
            tally.questionDone(true);
            tally.lessonFinished(3);
            // Saves the stars and the play in one call. take() empties the tally, so the minute is
            // not counted again by the later save.
            QVERIFY(profiles.recordResult("g1-count", 1, 3, 1, tally.take()).hasValue());
            // Left after the results: its time is saved alone.
            c.scheduler.advance(30 * 1000);
            // Only time has passed since the last take, so this adds 30 seconds and leaves the
            // lesson count at 1.
            QVERIFY(profiles.history().add(id, tally.take()).hasValue());
        }
        // Started again after midnight.
        c.scheduler.advance(20 * kMinute);
        // The clock went from 23:50 through 1, 0.5 and 20 minutes to 00:11:30, so what follows is
        // played on Tuesday.
        auto store = BoxStore::openIn(dir.path());
        ProfilesNotifier profiles(*store, c.wall);
        QCOMPARE(profiles.state().active()->starsFor("g1-count"), 3);
        // 60 seconds from the result and 30 from the later save, summed into one record.
        QCOMPARE(profiles.history().of(id).day(kMonday).of(Subject::math), played(90, 1, 1, 1, 3));
        PlayTally tally(c.scheduler, c.wall, Subject::english);
        tally.setCounting(true);
        c.scheduler.advance(kMinute);
        tally.questionDone(false);
        QVERIFY(profiles.history().add(id, tally.take()).hasValue());
        // Loaded from the store instead of asked from the notifier, so it checks what was written
        // and not what is held in memory.
        const ChildHistory history = PlayHistoryNotifier::load(*store).of(id);
        QCOMPARE(history.days().size(), 2);
        QCOMPARE(history.day(kMonday.addDays(1)).subjects.keys(), QList<Subject>{Subject::english});
        QCOMPARE(history.day(kMonday.addDays(1)).of(Subject::english), played(60, 0, 1));

        // A child removed takes their history along, in the same save.
        QVERIFY(profiles.remove(id).hasValue());
        // Opens the folder anew, so the removal must have reached the disk.
        QVERIFY(PlayHistoryNotifier::load(*BoxStore::openIn(dir.path())).children().isEmpty());
    }

    void aLessonWithoutAChildRecordsNothing()
    {
        test::MemoryStore store;
        ProfilesNotifier profiles(store);
        // No profile was added, so there is nobody to record for. The call still succeeds and
        // writes nothing.
        QVERIFY(profiles.recordResult("x", 1, 1, 1, lessonOn(kMonday, played(60))).hasValue());
        QVERIFY(store.log.isEmpty());
    }

#ifdef TIKO_CONTENT
    // TIKO_CONTENT is both the switch for this test and the path of the program it starts.
    void theToolPrintsAStoresHistory()
    {
        QTemporaryDir dir;
        // Three cases in one store: child 1 has two days, child 2 has a profile but no history,
        // and 9 has history but no profile.
        const QString history = QStringLiteral(R"({"1":[
              {"date":"2027-01-03","subjects":{"math":{"seconds":300,"lessons":1,"answered":6,"firstTry":5,"stars":2}}},
              {"date":"2027-01-04","subjects":{"english":{"seconds":90,"answered":2,"firstTry":2}}}],
            "9":[{"date":"2026-12-01","subjects":{"science":{"seconds":60}}}]})");
        {
            // The block closes the store before the tool opens the same database.
            auto store = BoxStore::openIn(dir.path());
            store->write("profiles", QStringLiteral(R"([{"id":"1","name":"Salma","avatar":"🐱","grade":1},
                                                       {"id":"2","name":"Omar","avatar":"🦁","grade":2}])"));
            store->write("playHistory", history);
        }
        const QString file = dir.filePath("app.db");
        // What the tool printed, or nothing when it did not exit with `code`.
        const auto run = [](const QStringList& args, int code) -> std::optional<std::pair<QJsonDocument, QString>> {
            QProcess tool;
            tool.start(QStringLiteral(TIKO_CONTENT), QStringList{"history"} + args);
            // Covers a tool that did not start or did not end within 30 seconds, as well as a
            // wrong exit code.
            if (!tool.waitForFinished(30000) || tool.exitCode() != code)
                return std::nullopt;
            return std::pair(QJsonDocument::fromJson(tool.readAllStandardOutput()),
                             QString::fromUtf8(tool.readAllStandardError()));
        };
        const auto printed = [&](const QStringList& args) {
            // A failed run becomes an empty document, so the comparisons below fail instead of
            // reading a missing value.
            return run(args, 0).value_or(std::pair(QJsonDocument(), QString())).first;
        };
        const auto failure = [&](const QStringList& args) {
            return run(args, 1).value_or(std::pair(QJsonDocument(), QString())).second;
        };

        // One child, by name or id, from the file or its folder.
        const QJsonObject salma = printed({dir.path(), "Salma"}).object();
        // The folder with a name and the file with an id must lead to the same child and the same
        // output.
        QCOMPARE(printed({file, "1"}).object(), salma);
        QCOMPARE(salma.value("name").toString(), QStringLiteral("Salma"));
        const QJsonArray days = salma.value("days").toArray();
        QCOMPARE(days.size(), 2);
        QCOMPARE(days.at(0)["date"].toString(), QStringLiteral("2027-01-03"));
        const QJsonObject math = days.at(0)["subjects"]["math"].toObject();
        QCOMPARE(math,
                 QJsonObject({{"seconds", 300}, {"lessons", 1}, {"answered", 6}, {"firstTry", 5}, {"stars", 2}}));
        QCOMPARE(days.at(1)["subjects"]["english"]["seconds"].toInt(), 90);
        // Checked by itself because toArray() on a missing key also gives an empty array, so the
        // next line alone could not tell the two apart.
        QVERIFY(printed({file, "Omar"}).object().contains("days"));
        QCOMPARE(printed({file, "Omar"}).object().value("days").toArray(), QJsonArray());

        // Every child, then history whose child is gone.
        const QJsonArray all = printed({file}).array();
        // Two children with profiles and one id known only from the history.
        QCOMPARE(all.size(), 3);
        QCOMPARE(all.at(0).toObject(), salma);
        QCOMPARE(all.at(2)["id"].toString(), QStringLiteral("9"));
        QVERIFY(!all.at(2).toObject().contains("name"));

        // Errors exit 1 and change nothing: an unknown child, a missing
        // file (not made), an unreadable history (not moved aside).
        QVERIFY(failure({file, "Lina"}).contains("No child \"Lina\""));
        QVERIFY(failure({dir.filePath("none.db")}).contains("Cannot open"));
        // Opening a missing database could create it, so the test looks for the file after the
        // failure.
        QVERIFY(!QFile::exists(dir.filePath("none.db")));
        // Valid JSON, but a list where an object is needed.
        BoxStore::openIn(dir.path())->write("playHistory", "[1]");
        QVERIFY(failure({file, "Salma"}).contains("The play history must be a JSON object"));
        // The tool only reports the bad record. Moving it to this key is what a ProfilesNotifier
        // does when it loads one.
        QVERIFY(!BoxStore::openIn(dir.path())->read("playHistory.unreadable"));
    }
#endif
};

QTEST_GUILESS_MAIN(TestPlayHistory)
#include "test_play_history.moc"
