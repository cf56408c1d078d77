// The daily play limit: the one day it counts on (a clock set back finds
// that day spent), a parent's extra minutes, how it is stored in the child's
// profile, and what it does to the redirect.
#include "core/play_tally.h"
#include "core/profiles_notifier.h"
#include "core/router/paths.h"
#include "core/router/redirect.h"
#include "memory_store.h"
#include "models/play_limit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace tiko;

namespace {

const QDate kMonday(2027, 1, 4);
constexpr int kMinute = 60;
// (day offset from Monday, seconds played)
using Plays = QList<QPair<int, int>>;

PlayLimit limitOf(int minutes)
{
    return PlayLimit{}.withMinutes(minutes);
}

LessonPlay playOn(QDate day, int seconds)
{
    LessonPlay play;
    play.add(day, SubjectPlay{seconds, 0, 0, 0, 0});
    return play;
}

QJsonObject storedProfile(test::MemoryStore& store, int index = 0)
{
    return QJsonDocument::fromJson(store.values.value(QStringLiteral("profiles")).toUtf8()).array().at(index).toObject();
}

// One child in a store in memory, on a clock that starts on Monday morning.
struct OneChild {
    test::MemoryStore store;
    VirtualScheduler scheduler;
    SchedulerWallClock wall{scheduler, QDateTime(kMonday, QTime(9, 0))};
    ProfilesNotifier profiles{store, wall};
    QString id = profiles.add(QStringLiteral("Salma"), QStringLiteral("🐱"), 1).value().id;
};

} // namespace

class TestPlayLimit : public QObject {
    Q_OBJECT

private slots:
    // Play is laid on the record day by day: (day offset, seconds), then
    // what is used and left on the day of the check.
    void countsOnTheLatestDaySeen_data()
    {
        QTest::addColumn<Plays>("plays");
        QTest::addColumn<int>("checkDay");
        QTest::addColumn<int>("used");
        QTest::addColumn<bool>("up");
        QTest::newRow("one day adds up") << Plays{{0, 10 * kMinute}, {0, 20 * kMinute}} << 0 << 30 * kMinute << true;
        QTest::newRow("the next day starts afresh") << Plays{{0, 30 * kMinute}} << 1 << 0 << false;
        QTest::newRow("play the next day replaces the count") << Plays{{0, 30 * kMinute}, {1, 5 * kMinute}} << 1
                                                              << 5 * kMinute << false;
        QTest::newRow("clock set back: the spent day holds") << Plays{{0, 30 * kMinute}} << -1 << 30 * kMinute << true;
        QTest::newRow("play on an earlier day counts on the latest")
            << Plays{{0, 20 * kMinute}, {-1, 10 * kMinute}} << -1 << 30 * kMinute << true;
        QTest::newRow("back to the real day after setting back")
            << Plays{{0, 20 * kMinute}, {-3, 10 * kMinute}} << 0 << 30 * kMinute << true;
        QTest::newRow("forward and back again: the later day is kept")
            << Plays{{0, 30 * kMinute}, {5, 30 * kMinute}, {0, 0}} << 0 << 30 * kMinute << true;
    }

    void countsOnTheLatestDaySeen()
    {
        QFETCH(Plays, plays);
        QFETCH(int, checkDay);
        QFETCH(int, used);
        QFETCH(bool, up);
        PlayLimit limit = limitOf(30);
        for (const auto& [day, seconds] : plays)
            limit = limit.withPlay(kMonday.addDays(day), seconds);
        const QDate today = kMonday.addDays(checkDay);
        QCOMPARE(limit.secondsUsed(today), used);
        QCOMPARE(limit.isUp(today), up);
        QCOMPARE(*limit.secondsLeft(today), std::max(0, 30 * kMinute - used));
    }

    void extraMinutesLastTheDayTheyWereGivenOn()
    {
        const PlayLimit spent = limitOf(15).withPlay(kMonday, 15 * kMinute);
        QVERIFY(spent.isUp(kMonday));
        const PlayLimit extended = spent.extended(kMonday);
        QCOMPARE(*extended.secondsLeft(kMonday), 15 * kMinute);
        // The lesson on screen counts before it is saved.
        QVERIFY(extended.isUp(kMonday, 15 * kMinute));
        QVERIFY(!extended.isUp(kMonday, 15 * kMinute - 1));
        // Given once: setting the clock back does not give them again, and
        // they stay with the day they were given for.
        QCOMPARE(*extended.secondsLeft(kMonday.addDays(-1)), 15 * kMinute);
        QCOMPARE(extended.extended(kMonday.addDays(-1)).extraMinutes, 30);
        // Gone the next day, with the day's play.
        const PlayLimit tuesday = extended.withPlay(kMonday.addDays(1), kMinute);
        QCOMPARE(tuesday.extraMinutes, 0);
        QCOMPARE(*tuesday.secondsLeft(kMonday.addDays(1)), 14 * kMinute);
        QCOMPARE(*extended.secondsLeft(kMonday.addDays(1)), 15 * kMinute);
    }

    void noLimitNeverEndsTheDay()
    {
        const PlayLimit off = PlayLimit{}.withPlay(kMonday, 5 * 60 * kMinute);
        QVERIFY(!off.isOn());
        QVERIFY(!off.secondsLeft(kMonday));
        QVERIFY(!off.isUp(kMonday, 1000 * kMinute));
        // Turned on later the same day, the day's play already counts.
        QVERIFY(off.withMinutes(60).isUp(kMonday));
    }

    void storedInTheProfileOnlyOnceNeeded()
    {
        OneChild c;
        auto& [store, scheduler, wall, profiles, id] = c;
        QVERIFY(!storedProfile(store).contains(QStringLiteral("dailyLimit")));

        profiles.setLimitMinutes(id, 30);
        QCOMPARE(storedProfile(store).value(QStringLiteral("dailyLimit")).toObject(),
                 QJsonObject({{QStringLiteral("minutes"), 30}}));
        profiles.extendLimit(id);
        const QJsonObject stored = storedProfile(store).value(QStringLiteral("dailyLimit")).toObject();
        QCOMPARE(stored.value(QStringLiteral("day")).toString(), QStringLiteral("2027-01-04"));
        QCOMPARE(stored.value(QStringLiteral("extraMinutes")).toInt(), 15);

        // Read back whole; a record from before the limit reads as none.
        QCOMPARE(ProfilesNotifier::load(store).profiles.first().limit, profiles.state().profiles.first().limit);
        QStringList problems;
        const QList<Profile> old = ProfilesNotifier::parse(
            QStringLiteral(R"([{"id":"1","name":"Omar","avatar":"🐶","grade":2,"progress":{}}])"), problems);
        QVERIFY(problems.isEmpty());
        QCOMPARE(old.first().limit, PlayLimit{});
        QVERIFY(!old.first().limit.isUp(kMonday));
        // A broken one costs its profile, which is kept aside as any other.
        ProfilesNotifier::parse(
            QStringLiteral(R"([{"id":"1","name":"Omar","avatar":"🐶","grade":2,"dailyLimit":{"minutes":30,"day":"soon"}}])"),
            problems);
        QCOMPARE(problems.size(), 1);
    }

    void playIsCountedInTheSameSaveAsTheHistory()
    {
        OneChild c;
        auto& [store, scheduler, wall, profiles, id] = c;
        profiles.setLimitMinutes(id, 15);

        store.log.clear();
        profiles.recordResult(QStringLiteral("l1"), 3, 3, 3, playOn(kMonday, 10 * kMinute));
        QCOMPARE(store.log, (QStringList{"write profiles", "write activeProfile", "write playHistory"}));
        QCOMPARE(profiles.state().active()->limit.seconds, 10 * kMinute);

        // A lesson left halfway: the same, one save; watchers hear later.
        QSignalSpy changed(&profiles, &NotifierBase::changed);
        store.log.clear();
        profiles.addPlay(id, playOn(kMonday, 5 * kMinute));
        QCOMPARE(store.log, (QStringList{"write profiles", "write activeProfile", "write playHistory"}));
        QCOMPARE(profiles.state().active()->limit.seconds, 15 * kMinute);
        QCOMPARE(profiles.history().of(id).day(kMonday).total().seconds, 15 * kMinute);
        QCOMPARE(changed.size(), 0);
        QTRY_COMPARE(changed.size(), 1);
        QVERIFY(profiles.state().active()->limit.isUp(kMonday));

        // The clock set back a day: the same record, kept over a restart.
        wall.setStart(QDateTime(kMonday.addDays(-1), QTime(9, 0)));
        ProfilesNotifier again(store, wall);
        QVERIFY(again.state().active()->limit.isUp(again.history().today()));
        again.extendLimit(id);
        again.addPlay(id, playOn(again.history().today(), 15 * kMinute));
        const PlayLimit kept = again.state().active()->limit;
        QCOMPARE(kept.day, kMonday);
        QCOMPARE(kept.seconds, 30 * kMinute);
        QVERIFY(kept.isUp(kMonday.addDays(-1)));
        QVERIFY(kept.isUp(kMonday));
    }

    void theTallyTellsTheTimeNotSavedYet()
    {
        VirtualScheduler scheduler;
        SchedulerWallClock wall(scheduler, QDateTime(kMonday, QTime(9, 0)));
        PlayTally tally(scheduler, wall, Subject::math);
        tally.setCounting(true);
        scheduler.advance(90'000);
        QCOMPARE(tally.unsavedSeconds(), 90);
        // Walked away: it stops where the tally stops.
        scheduler.advance(10 * 60'000);
        QCOMPARE(tally.unsavedSeconds(), int(PlayTally::kIdleLimitMs / 1000));
        // What the take saves, and then nothing is left unsaved.
        QCOMPARE(tally.take().days.value(kMonday).seconds, int(PlayTally::kIdleLimitMs / 1000));
        QCOMPARE(tally.unsavedSeconds(), 0);
    }

    void aChildWhoseTimeIsUpIsSentHomeFromTheMaps_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("resting");
        QTest::addColumn<QString>("playing");
        QTest::newRow("a map") << paths::subject(Subject::math) << paths::home() << "";
        QTest::newRow("the rewards") << paths::rewards() << paths::home() << "";
        QTest::newRow("home") << paths::home() << "" << "";
        QTest::newRow("a lesson on screen plays to its end") << paths::lesson(Subject::math, "l1") << "" << "";
        QTest::newRow("the parents' area") << paths::parents() << "" << "";
        QTest::newRow("the picker") << paths::profiles() << "" << "";
    }

    void aChildWhoseTimeIsUpIsSentHomeFromTheMaps()
    {
        QFETCH(QString, location);
        QFETCH(QString, resting);
        QFETCH(QString, playing);
        ProfilesState state;
        Profile child;
        child.id = QStringLiteral("1");
        child.limit = limitOf(15).withPlay(kMonday, 15 * kMinute);
        state.profiles = {child};
        state.activeId = child.id;
        QCOMPARE(redirectFor(location, state, kMonday).value_or(QString()), resting);
        QCOMPARE(redirectFor(location, state, kMonday.addDays(1)).value_or(QString()), playing);
        QCOMPARE(redirectFor(location, state).value_or(QString()), playing);
    }
};

QTEST_GUILESS_MAIN(TestPlayLimit)
#include "test_play_limit.moc"
