/*
 * Drives the matching and sorting activities with simulated mouse and touch input, then checks the
 * looks, layout, sounds, speech bubble and result that follow. Each test builds its own Rig and
 * reads what it recorded: sfx->played for sounds, narrator for speech, player for bubble and mood,
 * done for the final outcome. The helpers at the top make the questions and turn a tap or drag
 * into the mouse events a chip receives. Chips and bins are addressed by their index in the
 * question, not by their place on screen, so shuffling does not disturb the steps. Animation time
 * moves when a test advances rig.clock.
 */
#include "activity_rig.h"
#include "content/tiko_lines.h"
#include "core/providers/providers.h"
#include "core/settings_notifier.h"
#include "core/theme.h"
#include "core/voice_providers.h"
#include "fake_narrator.h"
#include "features/games/common/drag_layer.h"
#include "features/games/common/option_label.h"
#include "features/games/common/play_chip.h"
#include "widgets/prompt_text.h"
#include "features/games/common/question_view.h"
#include "features/games/match_sort/match_activity.h"
#include "features/games/match_sort/sort_activity.h"
#include "features/games/match_sort/sort_bin.h"
#include "features/lesson/lesson_player.h"
#include "features/lesson/lesson_scope.h"
#include "memory_store.h"
#include "models/json_read.h"
#include "core/animation_providers.h"
#include "platform/animation/frame_clock.h"
#include "visual_checks.h"
#include "widgets/shake.h"

#include <QScrollArea>
#include <QtTest>

using namespace tiko;

namespace {

// Expected colours as the widgets report them: green behind a joined or placed chip, purple for
// the border of something chosen or under a drag, light purple for the background that goes with
// it on a chip.
const QColor kGreen(0x34, 0xC7, 0x7B);
const QColor kPurple(0x7B, 0x5C, 0xFA);
const QColor kLightPurple(0xED, 0xE7, 0xFF);

LocalizedText text(const QString& ar, const QString& en)
{
    return LocalizedText::of(ar, en);
}

// Left i belongs with right i, wherever the shuffle puts the right one. Without a hint, a wrong
// answer has to fall back on one of TikoLines::encourageLines(), so both settings are needed to
// reach both branches.
MatchQuestion matchQuestion(bool withHint)
{
    MatchQuestion q;
    q.prompt = text("وصل", "Match");
    q.pairs = {{ChoiceOption::ofNumber(1), ChoiceOption::ofEmoji("🍎")},
               {ChoiceOption::ofNumber(2), ChoiceOption::ofEmoji("🍌")},
               {ChoiceOption::ofNumber(3), ChoiceOption::ofEmoji("🍇")},
               {ChoiceOption::ofNumber(4), ChoiceOption::ofEmoji("🍓")}};
    if (withHint)
        q.hint = text("عد كويس", "Count well");
    return q;
}

// Items 0, 2, 4 are animals (bin 0), items 1, 3 are plants (bin 1).
SortQuestion sortQuestion(int groups = 2)
{
    // Needs at least two groups, because the odd items point at group 1. More groups than that
    // stay empty: with five, bins 2, 3 and 4 have a title but nothing to receive.
    SortQuestion q;
    q.prompt = text("رتب", "Sort");
    // Group 0 alone has an emoji. The others leave it empty, which lets a test check that their
    // title starts with the word and not with a space.
    for (int g = 0; g < groups; ++g)
        q.groups.append({text("مجموعة", g == 0 ? "Animals" : "Plants"), g == 0 ? "🐾" : ""});
    const QStringList names{"cat", "tree", "dog", "rose", "cow"};
    for (int i = 0; i < names.size(); ++i)
        q.items.append({ChoiceOption::ofEmoji("🐱", text(names[i], names[i])), i % 2});
    q.hint = text("فكر", "Think");
    return q;
}

using Rig = test::ActivityRig;

QPoint centreOf(QWidget* w)
{
    // The point is in the widget's own coordinates; it has to be mapped before it is used with
    // another widget.
    return w->rect().center();
}

// Presses `from` at its centre, moves past the drag distance and on to
// `to`'s centre, then lets go there, as a mouse or a finger would.
void dragOnto(QWidget* from, QWidget* to, bool release = true)
{
    // All the events go to `from`, even once the pointer is over `to`, because Qt keeps sending
    // mouse events to the widget that was pressed. That is why the end point is mapped through
    // global coordinates back into `from`.
    const QPoint start = centreOf(from);
    QTest::mousePress(from, Qt::LeftButton, {}, start);
    QTest::mouseMove(from, start + QPoint(0, 20));
    const QPoint end = from->mapFromGlobal(to->mapToGlobal(centreOf(to)));
    QTest::mouseMove(from, end);
    // With release false the button stays down so that the caller can look at the drag in
    // progress; the caller then has to send the release itself.
    if (release)
        QTest::mouseRelease(from, Qt::LeftButton, {}, end);
}

// The opacity a widget alone paints at `at`, over nothing.
int alphaAt(QWidget* w, QPoint at)
{
    // The image starts transparent and the render flags leave out the window background, so the
    // alpha read back comes from the widget's own painting. A widget drawn at 30 % gives about 0.3
    // × 255 = 76, a solid one 255.
    QImage image(w->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return qAlpha(image.pixel(at));
}

void tapOn(QWidget* w)
{
    // Press and release fall on the same point, so the movement is zero and the chip cannot take
    // it for a drag.
    QTest::mouseClick(w, Qt::LeftButton, {}, centreOf(w));
}

// The chip must have an OptionLabel below it, since the found pointer is used without a check.
// Rendering the label alone keeps the chip's border and background out of the ink measurements.
QImage labelOf(QWidget* chip)
{
    return test::renderAlone(*chip->findChild<OptionLabel*>());
}

// The emoji stands left of the word: "🍋 lemon" read left to right.
bool emojiLeftOfWord(const QImage& image, bool darkWord)
{
    // The two parts are told apart by colour: the emoji is the colourful ink, the word the nearly
    // grey ink.
    const QRect emoji = test::inkBounds(image, test::isColourful);
    // Half-transparent edge pixels are dropped by the alpha test. A dark word is looked for on a
    // white chip, and a pale, bright one on a green chip, where the label turns white.
    const QRect word = test::inkBounds(image, [darkWord](const QColor& c) {
        return c.alpha() > 128 && (darkWord ? c.value() < 110 : c.hsvSaturation() < 40 && c.value() > 200);
    });
    // If either part is not found the answer is false, so a missing glyph fails the test instead
    // of passing by accident.
    return !emoji.isEmpty() && !word.isEmpty() && emoji.center().x() < word.center().x();
}

} // namespace

// QtTest runs each private slot as a test, apart from initTestCase() and the slots ending in
// _data, which supply the rows for the test of the same name. No member fields are kept, so tests
// share no state through this object.
class TestMatchSort : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Sends QStandardPaths to test locations, so a run does not touch the settings or files of
        // the real application.
        QStandardPaths::setTestModeEnabled(true);
        // Sizes and ink positions are measured below, and they depend on the font, so the app's
        // own fonts are loaded before any view is built.
        loadAppFonts(AssetBundle().root() + QStringLiteral("/fonts"));
    }

    void questionViewPicksTheseViews()
    {
        Rig rig;
        const Question match(matchQuestion(false));
        const Question sort(sortQuestion());
        // These views have no parent, so the unique_ptr owns them. Being declared after the rig
        // and the questions, they are destroyed before them.
        std::unique_ptr<QWidget> a(createQuestionView(*rig.scope, ActivityType::dragMatch, match, {}));
        std::unique_ptr<QWidget> b(createQuestionView(*rig.scope, ActivityType::sortIntoGroups, sort, {}));
        QVERIFY(qobject_cast<MatchActivity*>(a.get()));
        QVERIFY(qobject_cast<SortActivity*>(b.get()));
    }

    // ---- Match -----------------------------------------------------------

    void matchWrongPartnerShakesAndClearsSelection_data()
    {
        QTest::addColumn<bool>("withHint");
        QTest::newRow("hint") << true;
        QTest::newRow("encouragement") << false;
    }

    // A wrong partner has four effects to check together: the sound, the bubble and mood, the
    // shake, and the loss of the selection. The child has to choose a first option again before
    // the next try.
    void matchWrongPartnerShakesAndClearsSelection()
    {
        QFETCH(bool, withHint);
        Rig rig;
        const MatchQuestion q = matchQuestion(withHint);
        auto* view = rig.show<MatchActivity>(q);
        QCOMPARE(rig.narrator->last(), QStringLiteral("ar: وصل"));

        tapOn(view->leftChip(0));
        QCOMPARE(view->selected(), 0);
        QCOMPARE(view->leftChip(0)->look().background, kLightPurple);
        QCOMPARE(view->leftChip(0)->look().border, kPurple);
        QCOMPARE(rig.sfx->played, QList<Sfx>{Sfx::tap});

        tapOn(view->rightChip(2));
        // The second tap adds wrong and no further tap, so one wrong try by tapping leaves exactly
        // two sounds.
        QCOMPARE(rig.sfx->played, (QList<Sfx>{Sfx::tap, Sfx::wrong}));
        if (withHint)
            QCOMPARE(rig.player->bubble().display(AppLang::en), QStringLiteral("Count well"));
        else
            QVERIFY(TikoLines::encourageLines().contains(rig.player->bubble()));
        QCOMPARE(rig.player->mood(), TikoMood::encouraging);
        QCOMPARE(view->shakeTarget(), 2);
        // Only the partner that was tapped gets a new trigger value; its neighbour stays at 0 and
        // therefore keeps still.
        QCOMPARE(view->rightShake(2)->trigger(), 1);
        QCOMPARE(view->rightShake(1)->trigger(), 0);
        QVERIFY(!view->selected());
        QCOMPARE(view->leftChip(0)->look().background, QColor(Qt::white));

        // With nothing chosen a tap on a partner does nothing.
        tapOn(view->rightChip(0));
        // Still the two sounds from before: a partner tapped without a selection is neither a join
        // nor a mistake.
        QCOMPARE(rig.sfx->played.size(), 2);
        QVERIFY(view->matched().isEmpty());

        // Another wrong partner: only that one shakes.
        tapOn(view->leftChip(0));
        tapOn(view->rightChip(3));
        // The trigger carries the running number of mistakes, not the number of shakes of that
        // chip. Partner 3 shakes for the first time yet holds 2, as this is the second mistake,
        // while partner 2 keeps the 1 it got from the first.
        QCOMPARE(view->rightShake(3)->trigger(), 2);
        QCOMPARE(view->rightShake(2)->trigger(), 1);
    }

    void matchOnlyTheLastJoinPlaysCorrect_data()
    {
        QTest::addColumn<bool>("withMistake");
        QTest::newRow("clean") << false;
        QTest::newRow("one mistake") << true;
    }

    void matchOnlyTheLastJoinPlaysCorrect()
    {
        QFETCH(bool, withMistake);
        Rig rig;
        const MatchQuestion q = matchQuestion(false);
        auto* view = rig.show<MatchActivity>(q);
        // Left 3 on right 0 is one mistake, which must show up at the very end as a result of
        // false.
        if (withMistake)
            dragOnto(view->leftChip(3), view->rightChip(0));
        // Forgets the sounds of the optional mistake, so the list below is the same for both rows.
        rig.sfx->played.clear();

        // Joined by dragging and by tap-then-tap, in any order.
        dragOnto(view->leftChip(2), view->rightChip(2));
        tapOn(view->leftChip(0));
        tapOn(view->rightChip(0));
        dragOnto(view->leftChip(3), view->rightChip(3));
        // Four taps for three joins: one for the first drag, two for choosing left 0 and then its
        // partner, one for the last drag. None of them is correct, because a pair is still open.
        QCOMPARE(rig.sfx->played, (QList<Sfx>{Sfx::tap, Sfx::tap, Sfx::tap, Sfx::tap}));
        QVERIFY(!view->isSolved());
        QCOMPARE(view->rightChip(2)->look().background, kGreen);
        QCOMPARE(alphaAt(view->leftChip(2), view->leftChip(2)->boxRect().center().toPoint() + QPoint(0, 20)), 255);
        // A joined chip turns its label white to stand out on the green, and can no longer be
        // picked up. Full alpha on the line above shows that it is not left as a ghost, which
        // would read about 76.
        QCOMPARE(view->leftChip(2)->look().label, QColor(Qt::white));
        QVERIFY(!view->leftChip(2)->isDraggable());

        dragOnto(view->leftChip(1), view->rightChip(1));
        QCOMPARE(rig.sfx->played.last(), Sfx::correct);
        QCOMPARE(rig.sfx->played.count(Sfx::correct), 1);
        QVERIFY(TikoLines::praiseLines().contains(rig.player->bubble()));
        QCOMPARE(view->matched().size(), 4);

        // The result is held back for 1100 ms after the last join. Stopping at 1099 and then
        // adding 1 pins the exact moment, and shows that nothing is reported early.
        rig.clock->advance(1099);
        QVERIFY(rig.done.isEmpty());
        rig.clock->advance(1);
        // The result is true only for a round without mistakes, and it is reported once.
        QCOMPARE(rig.done, QList<bool>{!withMistake});
    }

    void matchDropOnAMatchedPartnerIsRefused()
    {
        Rig rig;
        const MatchQuestion q = matchQuestion(true);
        auto* view = rig.show<MatchActivity>(q);
        dragOnto(view->leftChip(0), view->rightChip(0));
        rig.sfx->played.clear();

        dragOnto(view->leftChip(1), view->rightChip(0), false);
        QVERIFY(!view->dragOver()); // a matched partner does not light up
        QVERIFY(!view->dragLayer()->hovered());
        // Lets go at a point inside the matched partner, so the drop itself is refused; releasing
        // elsewhere would prove nothing about the partner.
        QTest::mouseRelease(view->leftChip(1), Qt::LeftButton, {},
                            view->leftChip(1)->mapFromGlobal(view->rightChip(0)->mapToGlobal(QPoint(20, 20))));
        // A refused drop is neutral: no sound, no mistake and no change to the matched set, so it
        // cannot spoil a clean result.
        QVERIFY(rig.sfx->played.isEmpty());
        QCOMPARE(view->mistakes(), 0);
        QCOMPARE(view->matched(), QSet<int>{0});
        QVERIFY(!view->leftChip(1)->isGhost());
        // This rig has not asked for smoothMotion(), so the layer is idle right after the release,
        // with no glide to wait for.
        QVERIFY(!view->dragLayer()->isActive());

        // A matched first option can be neither tapped nor dragged.
        tapOn(view->leftChip(0));
        dragOnto(view->leftChip(0), view->rightChip(1));
        // Left 0 on right 1 would be a wrong pair, so the silence shows that the drag never began.
        QVERIFY(rig.sfx->played.isEmpty());
        QVERIFY(!view->selected());
    }

    void matchDragShowsGhostAndHighlight()
    {
        Rig rig;
        const MatchQuestion q = matchQuestion(false);
        auto* view = rig.show<MatchActivity>(q);
        PlayChip* chip = view->leftChip(1);
        PlayChip* partner = view->rightChip(1);
        // Away from the chip's centre on purpose: a picture that was centred on the pointer would
        // fail the position check further down.
        const QPoint grab(30, 25);
        QTest::mousePress(chip, Qt::LeftButton, {}, grab);
        QTest::mouseMove(chip, grab + QPoint(3, 0)); // within the drag distance: still a tap
        QVERIFY(!view->dragLayer()->isDragging());
        // The pointer's place over the partner, given in the coordinates of the chip that holds
        // the mouse.
        const QPoint over = chip->mapFromGlobal(partner->mapToGlobal(centreOf(partner)));
        QTest::mouseMove(chip, over);
        QVERIFY(view->dragLayer()->isDragging());
        QVERIFY(chip->isGhost());
        // The picture is held where the chip was grabbed.
        const QPoint pointer = chip->mapTo(chip->window(), over);
        // imagePos() is the picture's top left corner in window coordinates. With the pointer at
        // (400, 300) and a grab at (30, 25) it is (370, 275).
        QCOMPARE(*view->dragLayer()->imagePos(), pointer - grab);
        QCOMPARE(view->dragOver(), 1);
        QCOMPARE(partner->look().background, kLightPurple);
        QCOMPARE(partner->look().border, kPurple);

        // The chip left behind is drawn at 30 %, the picture at 90 %.
        const QPoint plain(int(chip->boxRect().left()) + 8, int(chip->boxRect().center().y()));
        // The sample point lies 8 in from the box's left edge at half height, on plain background.
        // 30 % of 255 is about 76, and the shadow underneath may add a little, hence the range up
        // to 86.
        const int ghost = alphaAt(chip, plain);
        QVERIFY2(ghost >= 76 && ghost <= 86, qPrintable(QString::number(ghost))); // over its faint shadow
        // The picture is found by its object name below the scope, since it is not a child of the
        // chip.
        auto* image = rig.scope->findChild<QWidget*>(QStringLiteral("dragImage"));
        QVERIFY(image && image->isVisible());
        QCOMPARE(alphaAt(image, QPoint(1, 1)), 0); // clear round its corners
        // The picture is laid out like the chip, so the same sample point serves. 90 % of 255 is
        // 229.5, allowed to be off by 3.
        const int picture = alphaAt(image, plain);
        QVERIFY2(std::abs(picture - 230) <= 3, qPrintable(QString::number(picture)));

        // Still 40 away from the grab, so this remains a drag, but over no partner. The highlight
        // must follow the pointer off, and the release then joins nothing.
        QTest::mouseMove(chip, grab + QPoint(0, 40)); // back off the partner
        QVERIFY(!view->dragOver());
        QCOMPARE(partner->look().background, QColor(Qt::white));
        QTest::mouseRelease(chip, Qt::LeftButton, {}, grab + QPoint(0, 40));
        QVERIFY(!chip->isGhost());
        QVERIFY(view->matched().isEmpty());
    }

    void touchDragsAndTapsLikeTheMouse()
    {
        Rig rig;
        const MatchQuestion q = matchQuestion(false);
        auto* view = rig.show<MatchActivity>(q);
        // The touches are sent to the window, so it has to be on screen before the first one.
        QVERIFY(QTest::qWaitForWindowExposed(rig.scope.get()));
        QWidget* window = rig.scope.get();
        // Touch points are given relative to the window, unlike the mouse helpers, which use the
        // pressed widget's coordinates.
        const auto at = [window](QWidget* w) { return w->mapTo(window, centreOf(w)); };
        QPointingDevice* finger = QTest::createTouchDevice();

        // Touch screens reach the chips as the mouse events Qt makes from touches.
        const QPoint from = at(view->leftChip(0));
        const QPoint to = at(view->rightChip(0));
        // Each touchEvent() sequence is a temporary that sends its event when the statement ends,
        // so press, moves and release arrive one after another and not as a single batch.
        QTest::touchEvent(window, finger).press(0, from, window);
        QTest::touchEvent(window, finger).move(0, from + QPoint(0, 30), window);
        QTest::touchEvent(window, finger).move(0, to, window);
        QVERIFY(view->dragLayer()->isDragging());
        QCOMPARE(view->dragOver(), 0);
        QTest::touchEvent(window, finger).release(0, to, window);
        QCOMPARE(view->matched(), QSet<int>{0});

        // Pressed and released on one spot with no move between, so it counts as a tap and
        // selects.
        QTest::touchEvent(window, finger).press(1, at(view->leftChip(1)), window);
        QTest::touchEvent(window, finger).release(1, at(view->leftChip(1)), window);
        QCOMPARE(view->selected(), 1);
        // One tap for the join made by dragging and one for the selection, the same as with the
        // mouse.
        QCOMPARE(rig.sfx->played, (QList<Sfx>{Sfx::tap, Sfx::tap}));
    }

    void dropOutsideGlidesBack()
    {
        Rig rig;
        // Turns on real transitions. Without it the drag layer would be idle at once and there
        // would be no halfway point to look at.
        rig.smoothMotion();
        const MatchQuestion q = matchQuestion(false);
        auto* view = rig.show<MatchActivity>(q);
        rig.clock->advance(1000); // the looks settle
        PlayChip* chip = view->leftChip(0);
        const QPoint grab = centreOf(chip);
        const QPoint away = grab + QPoint(0, 200);
        QTest::mousePress(chip, Qt::LeftButton, {}, grab);
        QTest::mouseMove(chip, away);
        const QPoint home = chip->mapTo(chip->window(), QPoint(0, 0));
        // The pointer went straight down by 200, so the picture has too, wherever on the chip it
        // was grabbed.
        const QPoint dropped = home + QPoint(0, 200);
        QCOMPARE(*view->dragLayer()->imagePos(), dropped);
        QTest::mouseRelease(chip, Qt::LeftButton, {}, away);

        QVERIFY(view->dragLayer()->isReturning());
        // The chip stays a ghost while its picture is on the way back, so that the two are not
        // both seen solid.
        QVERIFY(chip->isGhost());
        // Half the return time. The path is vertical, so x must not change, while y is only
        // required to lie between the ends, which leaves the easing curve free.
        rig.clock->advance(DragLayer::kReturnMs / 2);
        const QPoint midway = *view->dragLayer()->imagePos();
        QCOMPARE(midway.x(), home.x());
        QVERIFY(midway.y() > home.y() && midway.y() < dropped.y());
        // One and a half return times have now passed, so the glide is over: the picture is gone
        // and the chip solid again.
        rig.clock->advance(DragLayer::kReturnMs);
        QVERIFY(!view->dragLayer()->isActive());
        QVERIFY(!view->dragLayer()->imagePos());
        QVERIFY(!chip->isGhost());
        QVERIFY(rig.sfx->played.isEmpty());
    }

    void matchSecondColumnIsShuffledPerView()
    {
        Rig rig;
        const MatchQuestion q = matchQuestion(false);
        QSet<QList<int>> orders;
        // Four partners can stand in 24 orders, so 30 views with a fair shuffle practically never
        // agree on one. Sorting each order first shows that it is a true permutation, with no
        // partner lost or doubled.
        for (int k = 0; k < 30; ++k) {
            MatchActivity view(*rig.scope, q, {});
            QList<int> order = view.rightOrder();
            QList<int> sorted = order;
            std::sort(sorted.begin(), sorted.end());
            QCOMPARE(sorted, (QList<int>{0, 1, 2, 3}));
            orders.insert(order);
        }
        QVERIFY(orders.size() > 1);
    }

    void textsFollowTheDigitsAndTheLanguage()
    {
        Rig rig;
        const MatchQuestion match = matchQuestion(false);
        const SortQuestion sort = sortQuestion();
        auto* m = rig.show<MatchActivity>(match);
        // Built directly with the scope as parent, so both views are alive when the settings
        // change and the scope deletes this one.
        auto* s = new SortActivity(*rig.scope, sort, {}, rig.scope.get());
        QCOMPARE(m->leftChip(1)->accessibleName(), QStringLiteral("٢"));
        QCOMPARE(s->bin(0)->title(), QStringLiteral("🐾 مجموعة"));
        // update() is given a function from the old settings to the new. The views are not rebuilt
        // afterwards, so the checks below show that the existing ones listen for the change.
        rig.container.read(settingsProvider()).update([](const AppSettings& a) {
            return a.copyWith(AppLang::en, false);
        });
        QCOMPARE(m->leftChip(1)->accessibleName(), QStringLiteral("2"));
        QCOMPARE(s->bin(0)->title(), QStringLiteral("🐾 Animals"));
        QCOMPARE(s->bin(1)->title(), QStringLiteral("Plants")); // no emoji, no leading space
        QCOMPARE(s->prompt()->text(), QStringLiteral("Sort"));
    }

    // Numbers joined to counts of things: every count is drawn at one size,
    // however many things it holds.
    void matchCountsAreDrawnAtOneSize()
    {
        Rig rig;
        MatchQuestion q;
        q.prompt = text("وصل", "Match");
        q.pairs = {{ChoiceOption::ofNumber(1), ChoiceOption::ofEmoji("🍓")},
                   {ChoiceOption::ofNumber(3), ChoiceOption::ofEmoji("🍎🍎🍎")},
                   {ChoiceOption::ofNumber(6), ChoiceOption::ofEmoji("🌸🌸🌸🌸🌸🌸")}};
        // A small view, so the room for six flowers in a chip limits the size of all three.
        auto* view = rig.show<MatchActivity>(q, QSize(400, 260));
        const double size = view->rightChip(0)->label()->shownSize();
        QCOMPARE(view->rightChip(1)->label()->shownSize(), size);
        QCOMPARE(view->rightChip(2)->label()->shownSize(), size);
        // The lone strawberry could be drawn larger on its own.
        QVERIFY(view->rightChip(0)->label()->fittingSize(view->rightChip(0)->label()->size()) > size);
    }

    // In the Arabic interface an English lesson's chips read left to right,
    // as the bins' titles do; the columns and bins keep the screen's order.
    void englishChipsReadLeftToRightInTheArabicInterface()
    {
        Rig rig(Subject::english);
        // Set on the scope before the view is shown, so that the columns take the right-to-left
        // order.
        rig.scope->setLayoutDirection(Qt::RightToLeft);
        MatchQuestion match;
        match.prompt = text("وصل", "Match");
        match.pairs = {{ChoiceOption::ofEmoji("💃"), ChoiceOption::ofText(LocalizedText::both("She is dancing."))},
                       {ChoiceOption::ofEmoji("🎤"), ChoiceOption::ofText(LocalizedText::both("She is singing."))}};
        auto* m = rig.show<MatchActivity>(match);
        QVERIFY(m->leftChip(0)->mapToGlobal(QPoint()).x() > m->rightChip(0)->mapToGlobal(QPoint()).x());
        // A full stop has far less ink than a capital letter. The right end holding under half the
        // ink of the left means the stop closes the sentence on the right; laid out right to left,
        // it would jump to the front.
        const test::InkEnds ends = test::inkEnds(labelOf(m->rightChip(0)));
        QVERIFY2(ends.right * 2 < ends.left, qPrintable(QStringLiteral("%1 %2").arg(ends.left).arg(ends.right)));
        delete m;

        SortQuestion sort;
        sort.prompt = text("رتب", "Sort");
        sort.groups = {{text("فاكهة", "fruit"), "🍋"}, {text("حيوان", "animal"), "🐶"}};
        sort.items = {{ChoiceOption::ofEmoji("🍋", text("ليمون", "lemon")), 0},
                      {ChoiceOption::ofEmoji("🐶", text("كلب", "dog")), 1}};
        auto* s = rig.show<SortActivity>(sort);
        // Bin 0 comes first, which in a right-to-left screen is the right-hand side, so its x is
        // the larger.
        QVERIFY(s->bin(0)->x() > s->bin(1)->x());
        QVERIFY(emojiLeftOfWord(labelOf(s->itemChip(0)), true));
        const QImage bin = test::renderAlone(*s->bin(0));
        QVERIFY(emojiLeftOfWord(bin.copy(0, 0, bin.width(), 48), true)); // the title
        tapOn(s->itemChip(0));
        tapOn(s->bin(0));
        QCOMPARE(s->bin(0)->items().size(), 1);
        // The chip in the bin has a white label on green, so the word is searched for as pale ink,
        // where the tray chip above had a dark one.
        QVERIFY(emojiLeftOfWord(labelOf(s->bin(0)->items().constFirst()), false));
    }

    // ---- Sort ------------------------------------------------------------

    void sortCompactSizes_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("compact");
        // The limit is exclusive: a view 359 high is compact, one of 360 is not.
        QTest::newRow("359 high") << 359 << true;
        QTest::newRow("360 high") << 360 << false;
        QTest::newRow("720 high") << 720 << false;
    }

    void sortCompactSizes()
    {
        QFETCH(int, height);
        QFETCH(bool, compact);
        Rig rig;
        const SortQuestion q = sortQuestion();
        auto* view = rig.show<SortActivity>(q, QSize(900, height));
        QCOMPARE(view->isCompact(), compact);
        const SortActivity::Metrics m = SortActivity::metricsFor(compact);
        QCOMPARE(m.chipHeight, compact ? 42 : 52);
        QCOMPARE(view->itemChip(0)->boxRect().height(), double(m.chipHeight));
        QCOMPARE(view->itemChip(0)->style().labelSize, compact ? 17.0 : 20.0);
        QCOMPARE(view->itemChip(0)->style().padding.left(), compact ? 10 : 14);
        // The prompt takes one line of 1.25 times its type size, rounded up: 18 gives 22.5 and so
        // 23, 22 gives 27.5 and so 28.
        QCOMPARE(view->prompt()->heightForWidth(900), int(std::ceil((compact ? 18 : 22) * 1.25)));
        // Gaps: prompt, tray, bins, top to bottom.
        QCOMPARE(view->tray()->y(), view->prompt()->height() + (compact ? 4 : 6));
        // QRect::bottom() is the last row inside the tray, so 1 is added to reach the first row
        // below it before the gap is counted.
        QCOMPARE(view->bin(0)->y(), view->tray()->geometry().bottom() + 1 + (compact ? 6 : 10));
        // The bins take all the height that is left, down to the view's last row.
        QCOMPARE(view->bin(0)->geometry().bottom(), height - 1);
    }

    void sortTrayNeverTakesMoreThanFortyPercent()
    {
        Rig rig;
        SortQuestion q = sortQuestion();
        for (int i = 0; i < 30; ++i)
            q.items.append({ChoiceOption::ofText(text("كلمة طويلة", "a long word")), 0});
        auto* view = rig.show<SortActivity>(q, QSize(500, 340));
        // 40 % of 340 is 136. The 35 items need more than that, and the cap keeps them from
        // pushing the bins out of the view.
        QVERIFY(view->tray()->height() <= int(340 * 0.4));
        QVERIFY(view->tray()->widget()->height() > view->tray()->height()); // it scrolls
        // Back to normal size when the window grows.
        view->resize(500, 700);
        // 700 is past the compact limit, so the sizes are worked out anew on resize: the tray may
        // now reach 280, and chips go from 42 back to 52.
        QVERIFY(!view->isCompact());
        QVERIFY(view->tray()->height() <= 280);
        QCOMPARE(view->itemChip(0)->boxRect().height(), 52.0);
    }

    void sortWrongBinShakesTheItem()
    {
        Rig rig;
        const SortQuestion q = sortQuestion();
        auto* view = rig.show<SortActivity>(q);
        QCOMPARE(rig.narrator->last(), QStringLiteral("ar: رتب"));
        tapOn(view->itemChip(1));
        QCOMPARE(view->selected(), 1);
        QCOMPARE(view->itemChip(1)->look().border, kPurple);
        // Choosing an item changes the bins as well: their borders turn purple to show where it
        // can go.
        QVERIFY(view->bin(0)->isSelecting());
        QCOMPARE(view->bin(0)->shownBorderColor(), kPurple);
        QCOMPARE(view->bin(0)->shownBorderWidth(), 3.0);

        tapOn(view->bin(0)); // item 1 is a plant
        QCOMPARE(rig.sfx->played, (QList<Sfx>{Sfx::tap, Sfx::wrong}));
        QCOMPARE(rig.player->bubble().display(AppLang::en), QStringLiteral("Think"));
        // In sorting it is the item that shakes, not the bin, whereas in matching the wrongly
        // tapped partner does.
        QCOMPARE(view->shakeItem(), 1);
        QCOMPARE(view->itemShake(1)->trigger(), 1);
        QCOMPARE(view->itemShake(0)->trigger(), 0);
        QVERIFY(!view->selected());
        QVERIFY(!view->bin(0)->isSelecting());
        QVERIFY(view->itemChip(1)->isVisible()); // still in the tray
        QVERIFY(view->placed().isEmpty());

        // Dragged onto the wrong bin: the same, and the picture goes home.
        dragOnto(view->itemChip(2), view->bin(1));
        QCOMPARE(view->mistakes(), 2);
        // As in matching, the trigger is the running mistake count: item 2 gets 2 for the second
        // mistake, and item 1 keeps its 1.
        QCOMPARE(view->itemShake(2)->trigger(), 2);
        QCOMPARE(view->itemShake(1)->trigger(), 1);
        QVERIFY(!view->itemChip(2)->isGhost());
        QVERIFY(view->itemChip(2)->isVisible());
    }

    void sortBinsKeepOrderOfPlacementAndLastPlaysCorrect()
    {
        Rig rig;
        const SortQuestion q = sortQuestion();
        auto* view = rig.show<SortActivity>(q);
        // Dragging: the bin under the pointer lights up with a wide border.
        dragOnto(view->itemChip(4), view->bin(0), false);
        QVERIFY(view->bin(0)->isDragOver());
        // Wider than the border of 3 that bins show while an item is chosen, so a drag target
        // stands out more.
        QCOMPARE(view->bin(0)->shownBorderWidth(), 5.0);
        QCOMPARE(view->bin(0)->shownBorderColor(), kPurple);
        QVERIFY(!view->bin(1)->isDragOver());
        // dragOnto() was told not to let go, so the release is sent by hand, at the same bin
        // centre the drag ended on.
        const QPoint end = view->itemChip(4)->mapFromGlobal(view->bin(0)->mapToGlobal(centreOf(view->bin(0))));
        QTest::mouseRelease(view->itemChip(4), Qt::LeftButton, {}, end);
        QVERIFY(!view->bin(0)->isDragOver());
        // Once placed, an item's chip in the tray is hidden, and the bin shows the item instead.
        QVERIFY(!view->itemChip(4)->isVisible());

        tapOn(view->itemChip(0));
        tapOn(view->bin(0));
        dragOnto(view->itemChip(3), view->bin(1));
        tapOn(view->itemChip(1));
        tapOn(view->bin(1)->items().first()); // a tap on a bin's content is a tap on the bin
        // One list for all bins, in the order the items were placed, not in the question's order.
        QCOMPARE(view->placed(), (QList<int>{4, 0, 3, 1}));
        QCOMPARE(rig.sfx->played.count(Sfx::correct), 0);
        // A lower bound, as choosing an item and placing it may both sound; what matters here is
        // that correct has not been played.
        QVERIFY(rig.sfx->played.count(Sfx::tap) >= 4);

        QStringList names;
        for (PlayChip* chip : view->bin(0)->items())
            names << chip->option().text->en.value_or(QString());
        // Item 4 was placed before item 0, so the cow stands ahead of the cat.
        QCOMPARE(names, (QStringList{"cow", "cat"}));
        QCOMPARE(view->bin(0)->items().first()->look().background, kGreen);

        dragOnto(view->itemChip(2), view->bin(0));
        QCOMPARE(rig.sfx->played.last(), Sfx::correct);
        QCOMPARE(rig.sfx->played.count(Sfx::correct), 1);
        QVERIFY(view->isSolved());
        // With no items left the tray gives up its height.
        QVERIFY(view->tray()->height() == 0);
        // The same 1100 ms wait as in matching. All five items went straight to their own bins, so
        // the result is true.
        rig.clock->advance(1100);
        QCOMPARE(rig.done, QList<bool>{true});
    }

    void sortBinColoursRepeat()
    {
        Rig rig;
        const SortQuestion q = sortQuestion(5);
        auto* view = rig.show<SortActivity>(q, QSize(1200, 600));
        QCOMPARE(SortBin::backgroundFor(0), QColor(0xE8, 0xF0, 0xFF));
        QCOMPARE(SortBin::backgroundFor(1), QColor(0xFF, 0xEE, 0xF5));
        QCOMPARE(SortBin::backgroundFor(2), QColor(0xE9, 0xFB, 0xF1));
        QCOMPARE(SortBin::backgroundFor(3), QColor(0xFF, 0xF4, 0xDE));
        // The fifth bin is drawn in the first bin's colour.
        const QImage first = view->bin(0)->grab().toImage();
        const QImage fifth = view->bin(4)->grab().toImage();
        // 20 in from the left and the bottom, clear of the border and of the title at the top. Bin
        // 4 receives no items, and its index wraps round: 4 % 4 = 0.
        const QPoint inside(20, fifth.height() - 20);
        QCOMPARE(QColor(fifth.pixel(inside)), QColor(0xE8, 0xF0, 0xFF));
        QCOMPARE(QColor(first.pixel(inside)), QColor(0xE8, 0xF0, 0xFF));
        // Bins share the width, 5 apart on each side.
        QCOMPARE(view->bin(0)->width(), 1200 / 5 - 10);
        // right() is the last column inside a bin, hence the extra 1. Each bin is 1200 / 5 - 10 =
        // 230 wide; if bin 0 covers 5 to 234 and bin 1 starts at 245, the gap is 245 - 234 - 1 =
        // 10.
        QCOMPARE(view->bin(1)->x() - view->bin(0)->geometry().right() - 1, 10);
    }
};

// Supplies main() with the application object that widgets need. The moc output is included below
// it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestMatchSort)
#include "test_match_sort.moc"
