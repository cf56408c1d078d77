// A day with a play limit, end to end, on the real screens and the real
// store: a parent sets 15 minutes, the child plays past them in a lesson,
// which ends with Tiko's goodbye and the rest screen; a parent adds 15
// minutes, a lesson left when they are spent rests again; a restart, and a
// clock set back a day, still find the day spent; the next day plays.
#include "content/tiko_lines.h"
#include "features/home/home_screen.h"
#include "features/parents/parents_dashboard.h"
#include "features/parents/parents_gate.h"
#include "features/parents/parents_screen.h"
#include "features/parents/play_limit_row.h"
#include "features/parents/profile_progress_card.h"
#include "widgets/round_icon_button.h"
#include "features/world_map/lesson_node.h"
#include "session_program.h"
#include "widgets/choice_chip.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace tiko;
using test::Program;

namespace {

constexpr int kMinuteMs = 60'000;

// Minutes on the screen shown, the child moving the pointer every minute.
void busyFor(Program& app, int minutes)
{
    for (int i = 0; i < minutes; ++i) {
        app.settle(kMinuteMs);
        QMouseEvent move(QEvent::MouseMove, QPointF(40, 40), app.window.mapToGlobal(QPointF(40, 40)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(app.window.windowHandle(), &move);
    }
}

// Through the gate from the home screen to the child's limit row.
PlayLimitRow* limitRow(Program& app)
{
    app.tap(app.find<QWidget>("parentsButton"));
    auto* parents = qobject_cast<ParentsScreen*>(app.screen());
    if (!parents || !parents->gate())
        return nullptr;
    ParentsGate* gate = parents->gate();
    QTest::keyClicks(gate->answerField()->lineEdit(), QString::number(gate->a() * gate->b()));
    QTest::keyClick(gate->answerField()->lineEdit(), Qt::Key_Return);
    app.settle();
    const QString id = *app.profiles().state().activeId;
    return parents->isUnlocked() ? parents->dashboard()->cardFor(id)->findChild<PlayLimitRow*>() : nullptr;
}

void backHome(Program& app)
{
    app.tap(qobject_cast<ParentsScreen*>(app.screen())->backButton());
}

// The first lesson of the math map, open.
LessonScreen* firstMathLesson(Program& app)
{
    app.tap(app.find<QWidget>("card:math"));
    const QList<LessonNode*> stops = app.screen() ? app.screen()->findChildren<LessonNode*>() : QList<LessonNode*>();
    if (stops.isEmpty())
        return nullptr;
    app.tap(stops.first());
    app.tap(app.find<QAbstractButton>("letsGoButton"));
    return qobject_cast<LessonScreen*>(app.screen());
}

bool resting(Program& app)
{
    auto* home = qobject_cast<HomeScreen*>(app.screen());
    return home && home->isResting();
}

} // namespace

class TestDayWithLimit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        loadAppFonts(AssetBundle().root() + QStringLiteral("/fonts"));
    }

    void aDayWithALimit()
    {
        QTemporaryDir folder;
        QDateTime monday;
        {
            Program app(folder.path());
            monday = app.wallClock->now();
            app.onboard(QStringLiteral("salma"));
            QCOMPARE(app.location(), QStringLiteral("/home"));

            PlayLimitRow* row = limitRow(app);
            QVERIFY(row);
            QVERIFY(row->chip(0)->isChecked());
            app.tap(row->chip(15));
            backHome(app);
            QCOMPARE(app.profiles().state().active()->limit.minutes, 15);

            // The limit passes in the middle of the lesson; the lesson goes on.
            LessonScreen* lesson = firstMathLesson(app);
            QVERIFY(lesson && lesson->player());
            LessonPlayer* player = lesson->player();
            busyFor(app, 16);
            QVERIFY(player->playTimeIsUp());
            QCOMPARE(player->stage(), LessonPlayer::Stage::playing);
            test::playLessonRight(app, lesson);
            QCOMPARE(player->stage(), LessonPlayer::Stage::results);
            QVERIFY(player->endsDay());
            app.settle(LessonPlayer::kFeedbackCapMs); // the last praise, then the stars
            app.narrator->finishCurrent();
            app.settle();
            QCOMPARE(app.narrator->last(), "ar: " + TikoLines::timeUp().ar.value());
            QVERIFY(!app.find<QWidget>("againButton"));
            app.tap(app.find<QWidget>("homeButton"));
            QVERIFY(resting(app));

            // A parent adds 15 minutes; the child plays them and leaves the
            // lesson halfway: resting again.
            row = limitRow(app);
            QVERIFY(row && row->moreTimeButton());
            app.tap(row->moreTimeButton());
            backHome(app);
            QVERIFY(!resting(app));
            lesson = firstMathLesson(app);
            QVERIFY(lesson && lesson->player());
            busyFor(app, 15);
            app.tap(app.find<QWidget>("closeButton"));
            app.settle(); // the lesson's time is heard of once the screen has gone
            QCOMPARE(app.location(), QStringLiteral("/home"));
            QVERIFY(resting(app));
        }
        // A restart on the same day rests at once.
        {
            Program again(folder.path());
            QCOMPARE(again.location(), QStringLiteral("/home"));
            QVERIFY(resting(again));
            const PlayLimit kept = again.profiles().state().active()->limit;
            QCOMPARE(kept.day, monday.date());
            QCOMPARE(kept.extraMinutes, 15);
            QVERIFY(kept.seconds >= 30 * 60);
        }
        // The computer's clock set back a day: the spent day holds.
        {
            Program setBack(folder.path());
            setBack.wallClock->setStart(monday.addDays(-1).addMSecs(-setBack.clock->nowMs()));
            setBack.router().go(QStringLiteral("/"));
            setBack.settle();
            QVERIFY(resting(setBack));
            setBack.tap(setBack.find<QWidget>("parentsButton"));
            QVERIFY(qobject_cast<ParentsScreen*>(setBack.screen()));
        }
        // The next day: play again, the limit kept.
        Program tuesday(folder.path());
        tuesday.wallClock->setStart(monday.addDays(1).addMSecs(-tuesday.clock->nowMs()));
        tuesday.router().go(QStringLiteral("/"));
        tuesday.settle();
        QCOMPARE(tuesday.location(), QStringLiteral("/home"));
        QVERIFY(!resting(tuesday));
        QCOMPARE(tuesday.profiles().state().active()->limit.minutes, 15);
        LessonScreen* lesson = firstMathLesson(tuesday);
        QVERIFY(lesson && lesson->player());
        QVERIFY(!lesson->player()->playTimeIsUp());
    }
};

QTEST_MAIN(TestDayWithLimit)
#include "test_day_with_limit.moc"
