// The day's play limit on the real screens: a lesson in progress when the
// time runs out is finished, then Tiko says goodbye and the home screen
// rests; a parent past the gate adds 15 minutes; the next day, and only the
// next, opens play again, whatever the clock is set back to.
#include "../app/screen_program.h"
#include "content/tiko_lines.h"
#include "features/home/home_screen.h"
#include "features/home/rest_card.h"
#include "features/home/subject_card.h"
#include "features/parents/parents_dashboard.h"
#include "features/parents/parents_gate.h"
#include "features/parents/parents_screen.h"
#include "features/parents/play_limit_row.h"
#include "features/parents/profile_progress_card.h"
#include "widgets/choice_chip.h"
#include "widgets/round_icon_button.h"
#include "widgets/speech_bubble.h"

#include <QtTest>

using namespace tiko;
using test::Program;

namespace {

constexpr int kMinuteMs = 60'000;

// A child with a limit of 15 minutes who has played `minutes` of them today.
void childWhoPlayed(Program& p, int minutes)
{
    p.child();
    const QString id = *p.profiles().state().activeId;
    p.profiles().setLimitMinutes(id, 15);
    LessonPlay play;
    play.add(p.profiles().history().today(), SubjectPlay{minutes * 60, 0, 0, 0, 0});
    p.profiles().addPlay(id, play);
    p.settle();
}

void tap(Program& p, QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QRect(QPoint(), w->size()).center());
    p.settle();
}

// In the active window, the first math lesson begun by a child who played
// 14 of their 15 minutes; null when it does not open.
LessonPlayer* lastMinuteLesson(Program& p)
{
    p.window.activateWindow();
    if (!QTest::qWaitForWindowActive(&p.window))
        return nullptr;
    childWhoPlayed(p, 14);
    LessonPlayer* player = p.lesson("math", "g1-math-count-10");
    if (player)
        player->begin();
    return player;
}

HomeScreen* home(Program& p)
{
    return qobject_cast<HomeScreen*>(p.screen());
}

bool showsSubjects(HomeScreen* screen)
{
    for (SubjectCard* card : screen->cards())
        if (card->isHidden())
            return false;
    return true;
}

} // namespace

class TestRestScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(loadAppFonts(AssetBundle().root() + QStringLiteral("/fonts")) >= 1);
    }

    void theLessonInProgressFinishesThenTikoRests()
    {
        Program p(AppLang::ar, {1280, 720}, {});
        LessonPlayer* player = lastMinuteLesson(p);
        QVERIFY(player);
        p.settle();
        player->onQuestionDone(true);
        // Two minutes on the lesson, the child busy: the day's 15 are past,
        // and the lesson goes on.
        for (int i = 0; i < 2; ++i) {
            p.settle(kMinuteMs);
            player->tally().input();
        }
        QVERIFY(player->playTimeIsUp());
        QCOMPARE(player->stage(), LessonPlayer::Stage::playing);
        QCOMPARE(p.router().location(), QStringLiteral("/lesson/math/g1-math-count-10"));
        for (int guard = 0; guard < 100 && player->stage() == LessonPlayer::Stage::playing; ++guard) {
            player->onQuestionDone(true);
            p.settle();
        }
        p.settle(10'000);
        p.narrator->finishCurrent(); // the results line, said whole
        p.settle();
        QCOMPARE(player->stage(), LessonPlayer::Stage::results);
        QVERIFY(player->endsDay());
        // The stars first, then the goodbye; home is the only way on.
        const QString results = TikoLines::results(player->stars()).ar.value();
        const QString goodbye = TikoLines::timeUp().ar.value();
        QCOMPARE(p.narrator->spoken.mid(p.narrator->spoken.size() - 2),
                 (QStringList{"ar: " + player->fmt().digits(results), "ar: " + goodbye}));
        QCOMPARE(player->bubble(), TikoLines::timeUp());
        QWidget* lesson = p.screen();
        for (const char* gone : {"againButton", "nextButton", "mapButton"})
            QVERIFY2(!lesson->findChild<QWidget*>(gone), gone);
        auto* homeButton = lesson->findChild<QAbstractButton*>("homeButton");
        QVERIFY(homeButton);
        homeButton->click();
        p.settle();

        HomeScreen* rest = home(p);
        QVERIFY(rest);
        QVERIFY(rest->isResting());
        QVERIFY(rest->restCard()->isVisible());
        QVERIFY(!showsSubjects(rest));
        QVERIFY(!rest->findChild<QWidget*>("rewardsButton")->isVisible());
        QVERIFY(rest->findChild<QWidget*>("switchChildButton")->isVisible()); // a sibling's turn
        QVERIFY(rest->parentsButton()->isVisible());
        QVERIFY(rest->findChild<QWidget*>("sleepy")->isVisible());
        p.settle(HomeScreen::kSentenceWaitMs);
        QCOMPARE(p.narrator->last(), "ar: " + TikoLines::resting().ar.value());
        QCOMPARE(rest->bubble()->text(), TikoLines::resting().ar.value());
        // The maps and the rewards lead back here.
        for (const QString& elsewhere : {QStringLiteral("/subject/math"), QStringLiteral("/rewards")}) {
            p.go(elsewhere);
            QCOMPARE(p.router().location(), QStringLiteral("/home"));
        }
    }

    void timeRunningOutOnTheResultsLeadsHome_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("next lesson") << "nextButton";
        QTest::newRow("play again") << "againButton";
    }

    void timeRunningOutOnTheResultsLeadsHome()
    {
        QFETCH(QString, button);
        Program p(AppLang::en, {1280, 720}, {});
        LessonPlayer* player = lastMinuteLesson(p);
        QVERIFY(player);
        for (int guard = 0; guard < 100 && player->stage() == LessonPlayer::Stage::playing; ++guard) {
            player->onQuestionDone(true);
            p.settle();
        }
        QCOMPARE(player->stage(), LessonPlayer::Stage::results);
        QVERIFY(!player->endsDay());
        // A minute and more looking at the stars.
        p.settle(kMinuteMs);
        player->tally().input();
        p.settle(kMinuteMs);
        auto* more = p.screen()->findChild<QAbstractButton*>(button);
        QVERIFY(more);
        more->click();
        p.settle();
        p.settle();
        QCOMPARE(p.router().location(), QStringLiteral("/home"));
        QVERIFY(home(p)->isResting());
    }

    void aLessonLeftHalfwayAlsoEndsTheDay()
    {
        Program p(AppLang::en, {1280, 720}, {});
        LessonPlayer* player = lastMinuteLesson(p);
        QVERIFY(player);
        p.settle(kMinuteMs);
        player->tally().input();
        p.settle(kMinuteMs);
        // Closed on the way to the map: its time is saved as it goes, and
        // the map gives way to the rest.
        tap(p, p.screen()->findChild<RoundIconButton*>("closeButton"));
        QCOMPARE(p.router().location(), QStringLiteral("/home"));
        QVERIFY(home(p)->isResting());
        QCOMPARE(home(p)->restCard()->titleText(), QStringLiteral("Play time is over for today"));
    }

    void aParentPastTheGateAddsFifteenMinutes()
    {
        Program p(AppLang::ar, {1280, 720}, {});
        p.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&p.window));
        childWhoPlayed(p, 15);
        p.go(QStringLiteral("/home"));
        QVERIFY(home(p)->isResting());
        QCOMPARE(home(p)->restCard()->grownUpsText(), QStringLiteral("بابا أو ماما يقدروا يزوّدوا ١٥ دقيقة من ركن الأهل."));

        // From the keyboard: the parents' corner is the one way on.
        home(p)->parentsButton()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(home(p)->parentsButton(), Qt::Key_Return);
        p.settle();
        auto* parents = qobject_cast<ParentsScreen*>(p.screen());
        QVERIFY(parents && parents->gate());
        ParentsGate* gate = parents->gate();
        gate->answerField()->lineEdit()->setText(QString::number(gate->a() * gate->b() + 1));
        gate->check();
        p.settle();
        QVERIFY(!parents->isUnlocked());
        gate->answerField()->lineEdit()->setText(QString::number(gate->a() * gate->b()));
        gate->check();
        p.settle();
        QVERIFY(parents->isUnlocked());

        const QString id = *p.profiles().state().activeId;
        auto* row = parents->dashboard()->cardFor(id)->findChild<PlayLimitRow*>();
        QVERIFY(row);
        QVERIFY(row->chip(15)->isChecked());
        QCOMPARE(row->todayText(), QStringLiteral("وقت النهارده خلص: ١٥ من ١٥ دقيقة"));
        QVERIFY(row->moreTimeButton());
        // From the keyboard, and focus stays on the button's place.
        row->moreTimeButton()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(row->moreTimeButton(), Qt::Key_Space);
        p.settle();
        row = parents->dashboard()->cardFor(id)->findChild<PlayLimitRow*>();
        QVERIFY(!row->moreTimeButton());
        QCOMPARE(row->todayText(), QStringLiteral("وقت اللعب النهارده: ١٥ من ٣٠ دقيقة"));
        // A chip chosen by key keeps the focus on the card made anew.
        row->chip(30)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(row->chip(30), Qt::Key_Space);
        p.settle();
        QCOMPARE(p.profiles().state().active()->limit.minutes, 30);
        row = parents->dashboard()->cardFor(id)->findChild<PlayLimitRow*>();
        QVERIFY(row->chip(30)->isChecked());
        QVERIFY(row->chip(30)->hasFocus());

        tap(p, parents->backButton());
        QVERIFY(home(p));
        QVERIFY(!home(p)->isResting());
        QVERIFY(showsSubjects(home(p)));
        QVERIFY(home(p)->findChild<QWidget*>("rewardsButton")->isVisible());
        QVERIFY(!home(p)->findChild<QWidget*>("sleepy")->isVisible());
        p.go(QStringLiteral("/subject/math"));
        QCOMPARE(p.router().location(), QStringLiteral("/subject/math"));
    }

    void theNextDayPlaysAgainAndASetBackClockDoesNot()
    {
        Program p(AppLang::en, {1280, 720}, {});
        childWhoPlayed(p, 15);
        p.go(QStringLiteral("/home"));
        QVERIFY(home(p)->isResting());
        // The clock set back a day: still the spent day.
        const QDateTime monday = p.wallClock->now();
        p.wallClock->setStart(monday.addDays(-1).addMSecs(-p.clock->nowMs()));
        p.settle(HomeScreen::kRestCheckMs);
        QVERIFY(home(p)->isResting());
        p.go(QStringLiteral("/subject/math"));
        QCOMPARE(p.router().location(), QStringLiteral("/home"));
        // Back to Monday evening, then past midnight: a new day, no limit
        // reached, and the screen sees it by itself.
        p.wallClock->setStart(monday.addMSecs(-p.clock->nowMs()));
        p.settle(HomeScreen::kRestCheckMs);
        QVERIFY(home(p)->isResting());
        p.settle(9 * 60 * kMinuteMs);
        QCOMPARE(p.wallClock->now().date(), monday.date().addDays(1));
        QVERIFY(!home(p)->isResting());
        QVERIFY(showsSubjects(home(p)));
    }
};

QTEST_MAIN(TestRestScreen)
#include "test_rest_screen.moc"
