/*
 * Plays whole lessons on a real LessonScreen against a fake clock, narrator, sound player and
 * store, so no test waits for lesson time to pass. The screen tests build a Rig, open one of the
 * JSON lessons below, click buttons found by object name and compare the LessonPlayer's state with
 * what the widgets show. A lesson runs from intro through playing to results, and the clock has to
 * be advanced by hand before a delayed step happens. The Rig owns the container that the screens
 * read from, so it is declared first and outlives them. A few table tests at the end call static
 * helpers and need no screen.
 */
#include "content/tiko_lines.h"
#include "core/providers/providers.h"
#include "core/theme.h"
#include "core/voice_providers.h"
#include "fake_narrator.h"
#include "features/games/choice/choice_activity.h"
#include "features/games/common/option_button.h"
#include "features/games/common/option_label.h"
#include "features/lesson/lesson_player_view.h"
#include "features/lesson/lesson_progress_bar.h"
#include "features/lesson/lesson_scope.h"
#include "features/lesson/lesson_screen.h"
#include "features/lesson/lesson_texts.h"
#include "memory_store.h"
#include "screen_rig.h"
#include "core/animation_providers.h"
#include "platform/animation/frame_clock.h"
#include "routes.h"
#include "widgets/primary_button.h"
#include "widgets/shake.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QtTest>

using namespace tiko;

namespace {

// Every activity here asks for one question, so one right answer ends a lesson. The order inside
// "u1" matters: "two" is followed by "money" and so offers a next button, while "money" is last
// and must not. The unit "u0" holds one story written in the pool and one made by a generator.
const QString kMath = QStringLiteral(R"({"grade":1,"subject":"math","units":[
  {"id":"u0","lessons":[
    {"id":"written","activities":[
      {"type":"multipleChoice","prompt":{"ar":"اسمع الحدوتة وحلّها","en":"Listen to the story"},"count":1,
       "pool":[{"q":{"ar":"مع سلمى 10 جنيه، واشترت كراسة بـ 6 جنيه. فضل معاها كام؟","en":"Salma has 10 pounds."},
                "options":[4,5],"answer":0}]}]},
    {"id":"generated","activities":[
      {"type":"multipleChoice","prompt":{"ar":"اسمع الحدوتة وحلّها","en":"Listen to the story"},"count":1,
       "generator":"wordProblem","params":{"digits":2}}]}]},
  {"id":"u1","lessons":[
    {"id":"four","title":{"ar":"أربعة","en":"Four options"},"emoji":"🍎","activities":[
      {"type":"multipleChoice","prompt":{"ar":"اختار","en":"Pick"},"count":1,
       "pool":[{"options":[1,2,3,4],"answer":2,"hint":{"ar":"فكر","en":"Think"}}]}]},
    {"id":"two","activities":[
      {"type":"multipleChoice","count":1,"pool":[{"options":[{"emoji":"🐱"},{"emoji":"🐶"}],"answer":0}]}]},
    {"id":"money","activities":[
      {"type":"multipleChoice","count":1,"pool":[{"options":[{"emoji":"🐱"},"a long option text here"],"answer":0}]}]}]}]})");

// One pool item of two is broken: about every other build fails.
const QString kFlaky = QStringLiteral(R"({"grade":1,"subject":"english","units":[{"id":"u1","lessons":[
  {"id":"flaky","activities":[{"type":"multipleChoice","count":1,
     "pool":[{"options":[1,2],"answer":0},{"options":[1,2],"answer":5}]}]}]}]})");

// Adds lesson content and one child to the shared screen rig. A test may put more entries into
// files after construction, as the flaky English lesson does, but must do so before opening the
// screen that needs them.
struct Rig : test::ScreenRig {
    QHash<QString, QString> files;

    // Science is given text that is not JSON, so opening one of its lessons reaches the loading
    // error. The child is in grade 1 to match the "grade1" folder of the paths, and adding a
    // profile also makes it the active one, which later tests rely on when they read activeId.
    Rig()
    {
        files.insert(QStringLiteral("assets/content/grade1/math.json"), kMath);
        files.insert(QStringLiteral("assets/content/grade1/science.json"), QStringLiteral("{ not json"));
        test::serveContent(container, files);
        installAppRoutes(container);
        container.read(profilesProvider()).add("Salma", "🐱", 1);
    }

    // The caller owns the screen, and resetting the pointer is how a test leaves a lesson. It is
    // shown at once because some checks ask for visible labels or an active window.
    std::unique_ptr<LessonScreen> screen(const QString& lessonId, Subject subject = Subject::math)
    {
        auto s = std::make_unique<LessonScreen>(container, subject, lessonId);
        s->resize(1280, 720);
        s->show();
        return s;
    }
};

// Gives null when no question view is up, for instance during the intro. Look the view up again
// after the stage changes instead of keeping the pointer.
ChoiceActivity* choiceOf(LessonScreen& screen)
{
    return screen.findChild<ChoiceActivity*>();
}

// Searches all descendants by object name and gives null when there is none, which the tests use
// to prove a button is absent. A widget waiting for deleteLater is still found, hence the explicit
// flushes of DeferredDelete events before some lookups.
QAbstractButton* button(QWidget& w, const char* name)
{
    return w.findChild<QAbstractButton*>(QString::fromLatin1(name));
}

} // namespace

class TestLessonScreen : public QObject {
    Q_OBJECT

private slots:
    // Test mode comes first, so that standard paths point away from the user's real data before
    // anything asks for them. The fonts are loaded once for all tests.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        loadAppFonts(AssetBundle().root() + QStringLiteral("/fonts"));
    }

    void errorsAndEmptyStates()
    {
        Rig rig;
        // The subject loads here but holds no lesson with this id, so only the general message
        // appears. The broken subject below adds a second line with the parser's reason.
        auto unknown = rig.screen("nope");
        QCOMPARE(unknown->errorText(), QStringLiteral("حدث خطأ في تحميل الدروس"));
        auto broken = rig.screen("x", Subject::science);
        QVERIFY(broken->errorText().startsWith(QStringLiteral("حدث خطأ في تحميل الدروس\nInvalid JSON")));
        // Neither leaves the child stuck: "Map" goes back to the subject's map.
        QVERIFY(button(*unknown, "mapButton"));
        QCOMPARE(broken->findChildren<QAbstractButton*>().size(), 1);
        QCOMPARE(button(*broken, "mapButton")->text(), QStringLiteral("الخريطة"));
        button(*broken, "mapButton")->click();
        QCOMPARE(rig.container.read(routerProvider()).location(), QStringLiteral("/subject/science"));
        // With no child selected the screen shows neither a player nor an error.
        rig.container.read(profilesProvider()).select(std::nullopt);
        auto empty = rig.screen("four");
        QVERIFY(!empty->player());
        QVERIFY(empty->errorText().isEmpty());
    }

    // Covers both outcomes of rebuilding a lesson from the results. Chance decides which pool item
    // is drawn, so each loop repeats until it gets the outcome it needs. With even odds, 64 tries
    // would all go the same way about once in 2^64 runs.
    void aFailedPlayAgainGivesWayToAGoodOne()
    {
        Rig rig;
        rig.files.insert(QStringLiteral("assets/content/grade1/english.json"), kFlaky);
        std::unique_ptr<LessonScreen> screen;
        // A failed build leaves the screen without a player, so a fresh screen is opened until one
        // has it.
        for (int i = 0; i < 64 && !(screen && screen->player()); ++i)
            screen = rig.screen("flaky", Subject::english);
        QVERIFY(screen->player());
        LessonPlayer* player = screen->player();
        // Works from either stage a restart can leave. After a good build the player is back at
        // the intro, so its one question is answered first; after a failed one it is still at the
        // results and the button can be pressed straight away. Views replaced on the way are
        // deleted before the button is looked up, so the click can't land on a stale one.
        const auto playAgainFromResults = [&] {
            if (player->stage() != LessonPlayer::Stage::results) {
                player->begin();
                player->onQuestionDone(true);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            QCOMPARE(player->stage(), LessonPlayer::Stage::results);
            button(*screen, "againButton")->click();
        };

        // A build that fails keeps the results up and says why.
        for (int i = 0; i < 64 && !player->error(); ++i)
            playAgainFromResults();
        QVERIFY(player->error());
        QCOMPARE(player->stage(), LessonPlayer::Stage::results);
        auto* problem = screen->findChild<QLabel*>(QStringLiteral("lessonError"));
        QVERIFY(problem && problem->isVisible());
        // The label joins the general message and the player's own error with a line break, so
        // both must match exactly.
        QCOMPARE(problem->text(), QStringLiteral("حدث خطأ في تحميل الدروس\n") + *player->error());
        QVERIFY(button(*screen, "mapButton"));

        // The next good build plays.
        for (int i = 0; i < 64 && player->error(); ++i)
            button(*screen, "againButton")->click();
        // A good build has to clear the old error as well as return to the intro.
        QVERIFY(!player->error());
        QCOMPARE(player->stage(), LessonPlayer::Stage::intro);
        // Lets views queued for deletion go before the next button is looked up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        button(*screen, "letsGoButton")->click();
        QCOMPARE(player->stage(), LessonPlayer::Stage::playing);
    }

    // The sticker line speaks to the child as Tiko does: a boy (or a child
    // whose parents did not say) and a girl.
    void theStickerLineSpeaksToTheChild_data()
    {
        // The two rows differ only in the verb: خدت for a child with no gender set, خدتي for a
        // girl.
        QTest::addColumn<std::optional<Gender>>("gender");
        QTest::addColumn<QString>("line");
        QTest::newRow("not chosen") << std::optional<Gender>() << QStringLiteral("🎁 خدت ستيكر جديد!");
        QTest::newRow("girl") << std::optional<Gender>(Gender::girl) << QStringLiteral("🎁 خدتي ستيكر جديد!");
    }
    void theStickerLineSpeaksToTheChild()
    {
        QFETCH(std::optional<Gender>, gender);
        QFETCH(QString, line);
        Rig rig;
        // The rig has already added Salma, so this also relies on the newest profile becoming the
        // active one.
        rig.container.read(profilesProvider()).add("Mona", "🐱", 1, gender);
        auto screen = rig.screen("four");
        LessonPlayer* player = screen->player();
        // Calling the player directly skips the clicks and the pause after a right answer, since
        // only the results matter here.
        player->begin();
        player->onQuestionDone(true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(player->stage(), LessonPlayer::Stage::results);
        QVERIFY(player->gotSticker());
        auto* sticker = screen->findChild<QLabel*>(QStringLiteral("stickerLine"));
        QVERIFY(sticker);
        QCOMPARE(sticker->text(), line);
    }

    // With four options the first wrong tap gives the hint, the second reveals the answer, and the
    // lesson still waits for the child to tap the right one.
    void choiceHintThenRevealThenRight()
    {
        Rig rig;
        auto screen = rig.screen("four");
        LessonPlayer* player = screen->player();
        QVERIFY(player);
        QVERIFY(screen->findChild<LessonProgressBar*>()->target() == 0.0);
        button(*screen, "letsGoButton")->click();
        QCOMPARE(player->stage(), LessonPlayer::Stage::playing);
        rig.clock->advance(0);
        ChoiceActivity* choice = choiceOf(*screen);
        QVERIFY(choice);
        QCOMPARE(screen->findChildren<ChoiceActivity*>().size(), 1); // one view per question
        QVERIFY(!choice->usesGrid());
        QCOMPARE(rig.narrator->spoken.count(QStringLiteral("ar: اختار")), 1);
        // The answer's place is read from the built question, not taken from the JSON, so the test
        // holds wherever the right option ends up. Adding 1 and 2 modulo 4 gives two different
        // wrong options: answer 2 gives 3 and 0, answer 3 gives 0 and 1.
        const int answer = player->currentQuestion().as<ChoiceQuestion>()->answerIndex;
        const int wrong1 = (answer + 1) % 4;
        const int wrong2 = (answer + 2) % 4;

        choice->optionButton(wrong1)->click();
        QCOMPARE(choice->optionState(wrong1), ChoiceActivity::OptionState::wrong);
        QCOMPARE(player->bubble().display(AppLang::en), QStringLiteral("Think")); // the hint
        QCOMPARE(choice->shakes(), 1);
        QVERIFY(!choice->isRevealed());
        choice->optionButton(wrong1)->click(); // already wrong: nothing
        // Still one wrong sound after two taps, so the repeated tap was ignored and did not count
        // as the second mistake.
        QCOMPARE(rig.sfx->played.count(Sfx::wrong), 1);

        choice->optionButton(wrong2)->click();
        QVERIFY(choice->isRevealed());
        QCOMPARE(choice->optionState(answer), ChoiceActivity::OptionState::revealed);
        QCOMPARE(player->mood(), TikoMood::thinking);

        choice->optionButton(answer)->click();
        QCOMPARE(choice->optionState(answer), ChoiceActivity::OptionState::correct);
        QCOMPARE(choice->optionButton(answer)->scale(), 1.08);
        QCOMPARE(player->mood(), TikoMood::happy);
        // Stopping at 1099 ms and then adding 1 pins the pause after a right answer to exactly
        // 1100 ms.
        rig.clock->advance(1099);
        QCOMPARE(player->stage(), LessonPlayer::Stage::playing);
        rig.clock->advance(1);
        // Not right on the first try: 0 of 1, one star, the results shown.
        QCOMPARE(player->stage(), LessonPlayer::Stage::results);
        QCOMPARE(player->stars(), 1);
        QCOMPARE(screen->findChild<LessonProgressBar*>()->target(), 1.0);
        QCOMPARE(screen->findChild<QLabel*>("summary")->text(), QStringLiteral("٠ إجابات صح من أول مرة من ١"));
        QVERIFY(button(*screen, "mapButton") && button(*screen, "againButton") && button(*screen, "nextButton"));

        // Playing again has to put the progress bar back to zero along with the stage.
        button(*screen, "againButton")->click();
        QCOMPARE(player->stage(), LessonPlayer::Stage::intro);
        QCOMPARE(screen->findChild<LessonProgressBar*>()->target(), 0.0);
    }

    // Adds up the stretches that should count and compares the total once the screen is closed.
    void playTimeCountsOnlyWhileTheWindowIsInUse()
    {
        Rig rig;
        const QString child = rig.profiles().state().activeId.value();
        // Reads the history afresh on each call, because it changes only when the lesson is saved.
        // The date is the day the fake clock stands on.
        const auto seconds = [&] {
            const ChildHistory history = rig.container.read(playHistoryProvider()).of(child);
            return history.day(QDate(2027, 1, 4)).of(Subject::math).seconds;
        };
        auto screen = rig.screen("four");
        screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
        // The tally belongs to the player, so this reference must not be used after the screen is
        // reset.
        PlayTally& tally = screen->player()->tally();
        QVERIFY(tally.isCounting());
        rig.clock->advance(30'000);

        // Another window in front: nothing counts.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!tally.isCounting());
        rig.clock->advance(60'000);
        other.hide();
        screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
        QVERIFY(tally.isCounting());
        rig.clock->advance(10'000);

        // Minimised: nothing counts.
        screen->showMinimized();
        // The window system reports a minimised window with a delay, so the check is retried
        // instead of made once.
        QTRY_VERIFY(!tally.isCounting());
        rig.clock->advance(60'000);
        screen->showNormal();
        screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
        QTRY_VERIFY(tally.isCounting());

        // Idle: two minutes count, then nothing until the next input, here
        // the pointer moved over the window (as the window system delivers it).
        rig.clock->advance(5 * 60'000);
        // Five minutes have passed without input, of which only the first two count.
        QMouseEvent move(QEvent::MouseMove, QPointF(40, 40), screen->mapToGlobal(QPointF(40, 40)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        // The event goes to the native window handle, not to a widget, so it takes the same route
        // as real input.
        QCoreApplication::sendEvent(screen->windowHandle(), &move);
        rig.clock->advance(5'000);
        QCOMPARE(seconds(), 0); // saved when the lesson ends or is left
        screen.reset();
        // 165 seconds in all. The minute behind another window, the minute minimised and the last
        // three idle minutes are left out.
        QCOMPARE(seconds(), 30 + 10 + 120 + 5);

        // A lesson left because its child was removed leaves no history behind.
        screen = rig.screen("four");
        screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
        QVERIFY(screen->player()->tally().isCounting());
        rig.clock->advance(60'000);
        // The child goes while the lesson is still open, so closing it must not write a new record
        // for a missing profile. The empty list also shows that the 165 seconds saved earlier went
        // with the child.
        rig.profiles().remove(child);
        screen.reset();
        QVERIFY(rig.container.read(playHistoryProvider()).state().children().isEmpty());
    }

    void aFinishedLessonIsInTheHistoryWithItsResult()
    {
        Rig rig;
        const QString child = rig.profiles().state().activeId.value();
        auto screen = rig.screen("four");
        screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
        LessonPlayer* player = screen->player();
        button(*screen, "letsGoButton")->click();
        rig.clock->advance(20'000);
        ChoiceActivity* choice = choiceOf(*screen);
        const int answer = player->currentQuestion().as<ChoiceQuestion>()->answerIndex;
        // Clears the writes made while setting up, so the log compared below holds only those of
        // finishing the lesson.
        rig.store->log.clear();
        choice->optionButton(answer)->click();
        rig.clock->advance(1100);
        QCOMPARE(player->stage(), LessonPlayer::Stage::results);
        // One save holds the result and the play.
        QCOMPARE(rig.store->log, QStringList({"write profiles", "write activeProfile", "write playHistory"}));
        const PlayDay today = rig.container.read(playHistoryProvider()).of(child).day(QDate(2027, 1, 4));
        // The 20,000 ms before the tap and the 1,100 ms after it make 21.1 seconds, kept as 21
        // whole ones.
        QCOMPARE(today.of(Subject::math), (SubjectPlay{21, 1, 1, 1, 3}));
        QCOMPARE(today.subjects.size(), 1);
    }

    // A story is read out as it is shown, whether a person wrote it or a
    // generator made it (generated ones were read as one stock sentence).
    void storiesAreReadOutAsShown_data()
    {
        QTest::addColumn<QString>("lessonId");
        QTest::newRow("written") << QStringLiteral("written");
        QTest::newRow("generated") << QStringLiteral("generated");
    }
    // The expected speech is built from the current question with the player's own formatter, so a
    // generated story can be checked without knowing its numbers in advance.
    void storiesAreReadOutAsShown()
    {
        QFETCH(QString, lessonId);
        Rig rig;
        auto screen = rig.screen(lessonId);
        LessonPlayer* player = screen->player();
        button(*screen, "letsGoButton")->click();
        rig.clock->advance(0);
        const std::optional<LocalizedText>& prompt = player->currentQuestion().as<ChoiceQuestion>()->prompt;
        QVERIFY(prompt);
        const QString shown = player->fmt().text(*prompt);
        // At least one Arabic-Indic digit is required, which a fixed sentence without numbers
        // would fail.
        QVERIFY2(shown.contains(QRegularExpression(QStringLiteral("[٠-٩]"))), qPrintable(shown)); // with its numbers
        QCOMPARE(rig.narrator->last(), QStringLiteral("ar: ") + shown);
    }

    // The results line counts right answers as Arabic does: one, two, 3 to
    // 10 and from 11 on (with the singular again).
    void resultsLineCountsTheAnswers_data()
    {
        // Only the count of right answers picks the noun's form. 0 and 10 take the plural إجابات,
        // 12 goes back to the singular إجابة, and 1 and 2 are put in words with no digit. The
        // total is always a plain number.
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("arabic");
        QTest::newRow("none") << 0 << 1 << QStringLiteral("٠ إجابات صح من أول مرة من ١");
        QTest::newRow("one") << 1 << 4 << QStringLiteral("إجابة واحدة صح من أول مرة من ٤");
        QTest::newRow("two") << 2 << 4 << QStringLiteral("إجابتين صح من أول مرة من ٤");
        QTest::newRow("ten") << 10 << 13 << QStringLiteral("١٠ إجابات صح من أول مرة من ١٣");
        QTest::newRow("twelve") << 12 << 13 << QStringLiteral("١٢ إجابة صح من أول مرة من ١٣");
    }
    void resultsLineCountsTheAnswers()
    {
        QFETCH(int, right);
        QFETCH(int, total);
        QFETCH(QString, arabic);
        QCOMPARE(firstTryRight(NumFmt{AppLang::ar, true}, right, total), arabic);
        // English keeps one pattern for every count, so 1 of 4 reads "1 of 4 right on the first
        // try".
        QCOMPARE(firstTryRight(NumFmt{AppLang::en, true}, right, total),
                 QStringLiteral("%1 of %2 right on the first try").arg(right).arg(total));
    }

    // A wrong tap on one of two options leaves only the answer, so it is revealed on the first
    // mistake instead of the second.
    void twoOptionsRevealAtOnce()
    {
        Rig rig;
        auto screen = rig.screen("two");
        button(*screen, "letsGoButton")->click();
        rig.clock->advance(0);
        ChoiceActivity* choice = choiceOf(*screen);
        const int answer = screen->player()->currentQuestion().as<ChoiceQuestion>()->answerIndex;
        // 1 - answer is the other index: 0 gives 1 and 1 gives 0.
        choice->optionButton(1 - answer)->click();
        QVERIFY(choice->isRevealed());
        QCOMPARE(screen->player()->mood(), TikoMood::thinking);
        QVERIFY(OptionLabel::isEmojiOnly(ChoiceOption::ofEmoji("🐱")));
        // This lesson is followed by "money".
        choice->optionButton(answer)->click();
        rig.clock->advance(1100);
        QVERIFY(button(*screen, "nextButton"));
    }

    void longTextsUseTheGridAndTheLastLessonHasNoNext()
    {
        Rig rig;
        auto screen = rig.screen("money");
        button(*screen, "letsGoButton")->click();
        rig.clock->advance(0);
        ChoiceActivity* choice = choiceOf(*screen);
        // One long text is enough to switch to the grid, although the other option is a single
        // emoji.
        QVERIFY(choice->usesGrid());
        // Built by hand because no lesson above has money options; needsGrid is static and needs
        // no view.
        ChoiceQuestion money;
        money.options = {ChoiceOption::ofMoney(50), ChoiceOption::ofMoney(100)};
        QVERIFY(ChoiceActivity::needsGrid(money, NumFmt{}, AppLang::ar));
        choice->optionButton(screen->player()->currentQuestion().as<ChoiceQuestion>()->answerIndex)->click();
        rig.clock->advance(1100);
        QVERIFY(button(*screen, "mapButton"));
        QVERIFY(!button(*screen, "nextButton"));
        // Right on the first try earns three stars, against one star after the two mistakes in the
        // four-option test.
        QCOMPARE(screen->player()->stars(), 3);
    }

    // The numbers fit a mascot of 0.55 of the height kept between 90 and 190: 300 gives 165, while
    // 100 and 1000 hit the bounds. The panel fits the larger of 24% of the width and 1.15 times
    // the mascot: 0.24 × 800 = 192 for "short", but 1.15 × 190 = 218.5 for "tall".
    void sidePanelSizes_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("mascot");
        QTest::addColumn<double>("panel");
        QTest::newRow("short") << 100.0 << 800.0 << 90.0 << 192.0;
        QTest::newRow("tall") << 1000.0 << 800.0 << 190.0 << 218.5;
        QTest::newRow("between") << 300.0 << 1000.0 << 165.0 << 240.0;
    }

    void sidePanelSizes()
    {
        QFETCH(double, height);
        QFETCH(double, width);
        QFETCH(double, mascot);
        QFETCH(double, panel);
        // The computed mascot size is passed on, so the panel width is checked for the size the
        // first function really gives.
        const double s = LessonPlayerView::mascotSizeFor(height);
        QCOMPARE(s, mascot);
        QCOMPARE(LessonPlayerView::sidePanelWidthFor(s, width), panel);
    }
};

// Widgets need a QApplication, which this main creates. The moc file is included below because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestLessonScreen)
#include "test_lesson_screen.moc"
