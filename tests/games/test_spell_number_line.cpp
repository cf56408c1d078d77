/*
 * Plays the spelling and number-line activities as a child would, through taps by index or value
 * and through mouse clicks, and checks how they answer. A test builds a rig, shows a hand-made
 * question in it, acts, and then reads the effects the rig recorded: sounds, speech, Tiko's bubble
 * and mood, and the results in `done`. A solved question reports 1100 ms later, so the rig's clock
 * must be advanced before `done` is read; true there means solved without a mistake. Layout and
 * colours are checked on the views' own rectangles and on grabbed pixels.
 */
#include "activity_rig.h"
#include "content/tiko_lines.h"
#include "core/providers/providers.h"
#include "core/theme.h"
#include "core/voice_providers.h"
#include "fake_narrator.h"
#include "widgets/prompt_text.h"
#include "features/games/common/question_view.h"
#include "features/games/number_line/number_box.h"
#include "features/games/number_line/number_line_activity.h"
#include "features/games/spell/letter_slots.h"
#include "features/games/spell/letter_tiles.h"
#include "features/games/spell/spell_activity.h"
#include "features/lesson/lesson_player.h"
#include "features/lesson/lesson_scope.h"
#include "memory_store.h"
#include "models/json_read.h"
#include "core/animation_providers.h"
#include "platform/animation/frame_clock.h"
#include "platform/asset_bundle.h"
#include "widgets/big_card.h"
#include "widgets/paint_helpers.h"
#include "widgets/round_icon_button.h"
#include "widgets/shake.h"

#include <QtTest>

using namespace tiko;

namespace {

// The English half is compared letter for letter in spellEncouragesThenHints, so a change here
// must be made there too. The same goes for kLineHint and numberLineHintThenReveal.
const LocalizedText kSpellHint = LocalizedText::of(QStringLiteral("اسمع الكلمة كويس"),
                                                   QStringLiteral("Say it slowly: t-r-e-e"));
const LocalizedText kLineHint = LocalizedText::of(QStringLiteral("كل خطوة بتزود 1."),
                                                  QStringLiteral("Each step adds 1."));

// The views under test get their questions by hand, in a panel of 900 × 520.
struct Rig : test::ActivityRig {
    using ActivityRig::ActivityRig;
    // Hides the base's show, so the tests pass just the question and share one panel size.
    template <class View, class Q> View* show(const Q& question)
    {
        // The base must be named here: an unqualified show would find this one-argument template
        // and hide the base's, and the call with a size would not compile.
        return ActivityRig::show<View>(question, QSize(900, 520));
    }
};

// The tile numbers used in the tests come from this order: e 0, t 1, x 2, r 3, e 4, k 5. Tiles 2
// and 5 are decoys, and the word is spelled by 1, 3, 0, 4 or by 1, 3, 4, 0.
SpellQuestion tree()
{
    SpellQuestion q;
    q.word = QStringLiteral("tree");
    q.emoji = QStringLiteral("🌳");
    q.letters = QStringList{"e", "t", "x", "r", "e", "k"};
    q.hint = kSpellHint;
    return q;
}

// Ticks run from min in steps of step and need not reach max. A step of 0 is passed on as it is,
// because ticksAndLabels tests that case.
NumberLineQuestion line(int min, int max, int step, int target)
{
    NumberLineQuestion q;
    q.prompt = LocalizedText::of(QStringLiteral("الرقم ده مكانه فين؟"), QStringLiteral("Where does it go?"));
    q.min = min;
    q.max = max;
    q.step = step;
    q.target = target;
    q.hint = kLineHint;
    return q;
}

// Clicks like a finger: press and release at one point of `widget`.
void clickAt(QWidget* widget, const QPointF& pos)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pos.toPoint());
}

// Compares channel by channel and ignores alpha, which leaves room for smoothed edges. With the
// default tolerance a red of 200 matches 212 but not 213, and one channel too far off is enough to
// fail.
bool near(const QColor& a, const QColor& b, int tolerance = 12)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills a table first,
// and the slot of the same name without the ending then runs once for each row, reading its values
// with QFETCH.
class TestSpellNumberLine : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other slots. Test mode sends the standard paths to a separate place, so
    // the run leaves the user's own settings and data alone; the fonts must be loaded before a
    // view measures or paints text.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        loadAppFonts(AssetBundle().root() + QStringLiteral("/fonts"));
    }

    // --- Spelling ---------------------------------------------------------

    void spellAcceptsEitherRepeatedLetter_data()
    {
        // A row holds tile indexes, not letters, since the two e tiles can be told apart only by
        // index.
        QTest::addColumn<QList<int>>("taps");
        // "tree" from e t x r e k: the two e tiles (0 and 4) in either order.
        QTest::newRow("first e first") << QList<int>{1, 3, 0, 4};
        QTest::newRow("second e first") << QList<int>{1, 3, 4, 0};
    }

    void spellAcceptsEitherRepeatedLetter()
    {
        QFETCH(QList<int>, taps);
        Rig rig(Subject::english);
        const SpellQuestion q = tree();
        auto* spell = rig.show<SpellActivity>(q);
        // The word is spoken on arrival, the bubble left alone.
        QCOMPARE(rig.narrator->last(), QStringLiteral("en: tree"));
        // After tap i both the activity and its row of slots must count i + 1 letters, and the
        // tapped tile must be spent. Checking inside the loop shows which tap went wrong.
        for (int i = 0; i < taps.size(); ++i) {
            spell->tapTile(taps[i]);
            QCOMPARE(spell->filled(), i + 1);
            QCOMPARE(spell->letterSlots()->filled(), i + 1);
            QVERIFY(spell->isUsed(taps[i]));
        }
        QVERIFY(spell->isComplete());
        QCOMPARE(spell->mistakes(), 0);
        // Four letters make four sounds, not five: the last letter plays the correct sound in
        // place of a tap.
        QCOMPARE(rig.sfx->played, (QList<Sfx>{Sfx::tap, Sfx::tap, Sfx::tap, Sfx::correct}));
        QVERIFY(TikoLines::praiseLines().contains(rig.player->bubble()));
        // After the word is complete every tile is ignored, even a decoy.
        spell->tapTile(5);
        QCOMPARE(spell->mistakes(), 0);
        QCOMPARE(rig.sfx->played.size(), 4);
        // Advancing 1099 ms and then 1 ms pins the delay at exactly 1100 ms. The result is true
        // because the word was finished without a mistake.
        rig.clock->advance(1099);
        QVERIFY(rig.done.isEmpty());
        rig.clock->advance(1);
        QCOMPARE(rig.done, QList<bool>{true});
    }

    // A spent tile must be dead on both ways in: the direct call with its index and a real click
    // in the middle of its rectangle.
    void spellUsedTileDoesNothing()
    {
        Rig rig(Subject::english);
        const SpellQuestion q = tree();
        auto* spell = rig.show<SpellActivity>(q);
        spell->tapTile(1); // t
        // The word has been spoken on arrival, so the test keeps the count reached after the first
        // tap and later checks that it has not grown, instead of expecting a fixed number.
        const int spoken = int(rig.narrator->spoken.size());
        spell->tapTile(1); // the same tile again: no sound, no speech, no mistake
        clickAt(spell->letterTiles(), spell->letterTiles()->tileRect(1).center());
        QCOMPARE(spell->filled(), 1);
        QCOMPARE(spell->mistakes(), 0);
        QCOMPARE(rig.sfx->played, QList<Sfx>{Sfx::tap});
        QCOMPARE(rig.narrator->spoken.size(), spoken);
        QVERIFY(!spell->letterTiles()->card(1)->isTappable());
        // Only the spent tile fades. Tile 0, the other letter checked, stays fully opaque.
        QCOMPARE(spell->letterTiles()->opacity(1), LetterTiles::kUsedOpacity);
        QCOMPARE(spell->letterTiles()->opacity(0), 1.0);
    }

    // Walks through the answers to mistakes in order: the first brings a word of encouragement,
    // the second and later ones the question's hint. The word can still be finished afterwards,
    // but the result is then false.
    void spellEncouragesThenHints()
    {
        Rig rig(Subject::english, false);
        const SpellQuestion q = tree();
        auto* spell = rig.show<SpellActivity>(q);
        LetterTiles* tiles = spell->letterTiles();

        spell->tapTile(2); // x: the first mistake
        QCOMPARE(rig.sfx->played, QList<Sfx>{Sfx::wrong});
        QVERIFY(TikoLines::encourageLines().contains(rig.player->bubble()));
        QCOMPARE(rig.player->mood(), TikoMood::encouraging);
        // The activity names the tile that was tapped wrongly, and the shake itself runs on that
        // tile's own Shake object. Both are checked, so the index and the motion cannot drift
        // apart.
        QCOMPARE(spell->shakeTile(), std::optional<int>(2));
        QVERIFY(tiles->shake(2)->isShaking());
        // Goes 20 ms beyond the shake's length, so that the motion is over and not just at its
        // last frame.
        rig.clock->advance(Shake::kDurationMs + 20);
        QVERIFY(!tiles->shake(2)->isShaking());

        spell->tapTile(5); // k: from the second mistake on, the hint
        QCOMPARE(rig.bubbleEn(), QStringLiteral("Say it slowly: t-r-e-e"));
        QCOMPARE(rig.narrator->last(), QStringLiteral("en: Say it slowly: t-r-e-e"));
        QVERIFY(tiles->shake(5)->isShaking());
        QVERIFY(!tiles->shake(2)->isShaking()); // the earlier tile keeps still
        // A wrong tap does not spend the tile. Tiles 2, 5 and 2 again make three mistakes, while
        // no slot has been filled yet.
        spell->tapTile(2); // a wrong tile may be tapped again; it is one more mistake
        QCOMPARE(spell->mistakes(), 3);
        QCOMPARE(rig.bubbleEn(), QStringLiteral("Say it slowly: t-r-e-e"));

        for (int i : {1, 3, 0, 4})
            spell->tapTile(i);
        rig.clock->advance(1100);
        // The word is complete, but the three mistakes turn the result to false.
        QCOMPARE(rig.done, QList<bool>{false});
    }

    // Without a hint there is nothing to show from the second mistake on, so the activity must
    // fall back to encouragement and not leave an empty bubble.
    void spellWithoutHintEncouragesEveryTime()
    {
        Rig rig(Subject::english);
        SpellQuestion q = tree();
        q.hint.reset();
        auto* spell = rig.show<SpellActivity>(q);
        spell->tapTile(2);
        spell->tapTile(5);
        QVERIFY(TikoLines::encourageLines().contains(rig.player->bubble()));
        QCOMPARE(rig.sfx->played, (QList<Sfx>{Sfx::wrong, Sfx::wrong}));
        for (int i : {1, 3, 0, 4})
            spell->tapTile(i);
        // A view that leaves within the 1100 ms reports nothing.
        rig.clock->advance(500);
        // Deleting the view in the middle of the delay stands for a child leaving the question
        // early. The clock then reaches 500 + 1000 = 1500 ms, well past 1100, so a report still
        // waiting would show up in `done`.
        delete spell;
        rig.clock->advance(1000);
        QVERIFY(rig.done.isEmpty());
    }

    void spellSpeakerAndHeading()
    {
        Rig rig(Subject::english);
        const SpellQuestion q = tree();
        auto* spell = rig.show<SpellActivity>(q);
        QCOMPARE(spell->heading()->text(), QStringLiteral("Spell the word"));
        // Drops the word spoken on arrival, so that the list afterwards holds just what the
        // speaker button caused.
        rig.narrator->spoken.clear();
        clickAt(spell->speakerButton(), spell->speakerButton()->circleRect().center());
        QCOMPARE(rig.narrator->spoken, QStringList{"en: tree"});
        QCOMPARE(rig.player->mood(), TikoMood::talking);
        QCOMPARE(SpellActivity::headingFor(AppLang::ar), QStringLiteral("رتّب الحروف لتكوّن الكلمة"));
        QCOMPARE(SpellActivity::headingFor(AppLang::ar, Gender::girl), QStringLiteral("رتّبي الحروف عشان تكوّني الكلمة"));
        // Letters are whole characters, not UTF-16 units: the emoji takes two units, so the string
        // has a length of 4 but must give 3 letters. Cutting by unit would split the emoji into
        // two halves.
        QCOMPARE(SpellActivity::lettersOf(QStringLiteral("a😀b")), (QStringList{"a", "😀", "b"}));
    }

    // The heading follows the Arabic interface, but the English word must still be built from left
    // to right, so the view fixes its own direction and the slots and tiles are checked one
    // against the next.
    void spellRunsLeftToRightInArabic()
    {
        Rig rig(Subject::science); // lesson language: the interface's, Arabic
        const SpellQuestion q = tree();
        auto* spell = rig.show<SpellActivity>(q);
        QCOMPARE(spell->heading()->text(), QStringLiteral("رتّب الحروف لتكوّن الكلمة"));
        QCOMPARE(spell->layoutDirection(), Qt::LeftToRight);
        LetterSlots* row = spell->letterSlots();
        LetterTiles* tiles = spell->letterTiles();
        for (int i = 1; i < 4; ++i)
            QVERIFY(row->slotRect(i).left() > row->slotRect(i - 1).right());
        for (int i = 1; i < tiles->count(); ++i)
            QVERIFY(tiles->tileRect(i).left() > tiles->tileRect(i - 1).right());
        QCOMPARE(tiles->tileRect(1).left() - tiles->tileRect(0).right(), LetterTiles::kGap);
        // Each card sits on its computed place.
        const QRectF card0 = tiles->card(0)->surfaceRect().translated(QPointF(tiles->card(0)->mapTo(tiles, QPoint())));
        // A card's rectangle is in its own coordinates and is moved into those of the tile row
        // before comparing. Widgets sit on whole pixels, hence the tolerance of 1.
        QVERIFY(qAbs(card0.left() - tiles->tileRect(0).left()) <= 1);

        // A press near a tile's right edge lies inside its neighbour's jolt
        // room; it still belongs to the tile under it.
        const QRectF t = tiles->tileRect(1);
        clickAt(tiles, QPointF(t.right() - 2, t.center().y()));
        QVERIFY(spell->isUsed(1));
        QCOMPARE(spell->filled(), 1);
        clickAt(tiles, QPointF(tiles->tileRect(3).left() + 2, tiles->tileRect(3).center().y()));
        QVERIFY(spell->isUsed(3));

        // The filled slots are green, the next one purple-edged, the rest white.
        QCOMPARE(row->look(0), LetterSlots::Look::filled);
        // Tiles 1 and 3 gave t and r, so slots 0 and 1 are filled, slot 2 is the next one and slot
        // 3 is still empty.
        QCOMPARE(row->look(2), LetterSlots::Look::next);
        QCOMPARE(row->look(3), LetterSlots::Look::empty);
        const QImage shot = row->grab().toImage();
        const QRectF s0 = row->slotRect(0);
        QVERIFY(near(shot.pixelColor(QPointF(s0.left() + 8, s0.bottom() - 8).toPoint()), palette::success));
        // Two depths tell the parts of a slot apart: 1.5 px in from the left lies on its coloured
        // edge, 8 px in from the left and bottom lies on its fill.
        const QRectF s2 = row->slotRect(2);
        QVERIFY(near(shot.pixelColor(QPointF(s2.left() + 1.5, s2.center().y()).toPoint()), palette::accent));
        QVERIFY(near(shot.pixelColor(QPointF(s2.left() + 8, s2.bottom() - 8).toPoint()), Qt::white));
    }

    void spellTilesWrapAndSlotsShrink()
    {
        Rig rig(Subject::english);
        SpellQuestion q;
        q.word = QStringLiteral("butterfly");
        q.emoji = QStringLiteral("🦋");
        // Splitting on an empty string gives an empty part at each end, which SkipEmptyParts
        // drops. The nine letters of the word and three decoys make twelve tiles.
        q.letters = q.word.split(QString(), Qt::SkipEmptyParts) + QStringList{"a", "c", "d"};
        auto* spell = rig.show<SpellActivity>(q);
        rig.scope->resize(320, 400);
        spell->setGeometry(rig.scope->rect());
        // Lets the pending resize and layout events run, since the rectangles read below depend on
        // the new size.
        QCoreApplication::processEvents();
        LetterTiles* tiles = spell->letterTiles();
        // Twelve tiles, as many a row as fit; full rows start at the same place.
        int across = 1;
        // Counts the tiles that share the first tile's top. When the loop ends, `across` is both
        // the length of the first row and the index of the first tile in the second.
        while (across < tiles->count() && tiles->tileRect(across).top() == tiles->tileRect(0).top())
            ++across;
        // At least two tiles in the first row and at least one below it; otherwise the next checks
        // would look at a tile that does not exist.
        QVERIFY(across > 1 && across < tiles->count());
        QVERIFY(tiles->tileRect(across).top() > tiles->tileRect(0).bottom());
        QCOMPARE(tiles->tileRect(across).left(), tiles->tileRect(0).left());
        QVERIFY(tiles->height() >= tiles->heightForWidth(tiles->width()));
        QVERIFY(tiles->tileRect(tiles->count() - 1).bottom() <= tiles->height());
        // A full row keeps its end tiles' jolt room and shadows inside.
        for (int i = 0; i < tiles->count(); ++i)
            QVERIFY2(tiles->rect().contains(tiles->card(i)->parentWidget()->geometry()), qPrintable(QString::number(i)));
        LetterSlots* row = spell->letterSlots();
        // Nine slots at full size are too wide for this panel, so the whole row is scaled down.
        // Slot 8 is the last, and half a pixel is allowed for rounding at both ends.
        QVERIFY(row->scale() < 1.0);
        QVERIFY(row->slotRect(8).right() <= row->width() + 0.5);
        QVERIFY(row->slotRect(0).left() >= -0.5);
    }

    // --- Number line ------------------------------------------------------

    void ticksAndLabels_data()
    {
        // In these rows the labels are the ticks at index 0, count / 2 and the end, with repeats
        // left out. Eleven ticks give indexes 0, 5 and 10; five give 0, 2 and 4.
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("step");
        QTest::addColumn<QList<int>>("ticks");
        QTest::addColumn<QList<int>>("labels");
        QTest::newRow("0..10 by 1") << 0 << 10 << 1 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
                                    << QList<int>{0, 5, 10};
        // The steps do not reach 9: the last tick is 8, and it is labelled.
        QTest::newRow("0..9 by 2") << 0 << 9 << 2 << QList<int>{0, 2, 4, 6, 8} << QList<int>{0, 4, 8};
        // With four ticks there is no true middle: 4 / 2 = 2 picks the later of the two, 30 and
        // not 20.
        QTest::newRow("even count") << 10 << 40 << 10 << QList<int>{10, 20, 30, 40} << QList<int>{10, 30, 40};
        // A step of 0 could never get from 3 to 9, so the line keeps just its first tick. That
        // tick is first, middle and last at once and is labelled once.
        QTest::newRow("no step") << 3 << 9 << 0 << QList<int>{3} << QList<int>{3};
    }

    void ticksAndLabels()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, step);
        QFETCH(QList<int>, ticks);
        QFETCH(QList<int>, labels);
        QCOMPARE(NumberLineActivity::tickValues(min, max, step), ticks);
        QCOMPARE(NumberLineActivity::labelledValues(ticks), labels);
        // The view labels the same ticks.
        Rig rig(Subject::math);
        // The target has to lie on a tick: the second one is used, 2 for 0..9 by 2, and min where
        // there is just one tick.
        const NumberLineQuestion q = line(min, max, step, ticks.value(1, min));
        auto* activity = rig.show<NumberLineActivity>(q);
        NumberLineView* view = activity->line();
        QList<int> shown;
        for (int i = 0; i < view->values().size(); ++i)
            if (view->isLabelled(i))
                shown.append(view->values()[i]);
        QCOMPARE(shown, labels);
    }

    void numberLineHintThenReveal()
    {
        Rig rig(Subject::math);
        // With min 0 and step 1 a tick's index equals its value, so tickCenter(7), which takes an
        // index, and tapValue(7), which takes a value, mean the same tick.
        const NumberLineQuestion q = line(0, 10, 1, 7);
        auto* activity = rig.show<NumberLineActivity>(q);
        QCOMPARE(rig.narrator->last(), QStringLiteral("ar: الرقم ده مكانه فين؟"));
        NumberLineView* view = activity->line();

        clickAt(view, view->tickCenter(3));
        QCOMPARE(activity->tickState(3), NumberLineActivity::TickState::wrong);
        QCOMPARE(rig.bubbleEn(), QStringLiteral("Each step adds 1."));
        // The first mistake brings the hint only; the right tick must not be given away yet.
        QCOMPARE(activity->tickState(7), NumberLineActivity::TickState::normal);
        clickAt(view, view->tickCenter(3)); // already red: nothing
        QCOMPARE(rig.sfx->played, QList<Sfx>{Sfx::wrong});

        clickAt(view, view->tickCenter(9));
        QCOMPARE(rig.player->mood(), TikoMood::thinking);
        QCOMPARE(activity->tickState(7), NumberLineActivity::TickState::revealed);
        activity->tapValue(1); // every later wrong tick reveals again
        QCOMPARE(rig.sfx->played, (QList<Sfx>{Sfx::wrong, Sfx::wrong, Sfx::wrong}));
        QCOMPARE(rig.player->mood(), TikoMood::thinking);

        const QImage before = view->grab().toImage();
        const QPointF c7 = view->tickCenter(7);
        // About 16 px from the tick's centre, inside its circle but off the middle. The same point
        // is read again after the solution, so the two colours can be compared directly.
        const QPoint inCircle = (c7 + QPointF(12, 10)).toPoint();
        // A revealed tick is halfway between white and the success colour and gets a wider
        // tolerance; the solved tick further down must show the full colour.
        QVERIFY(near(before.pixelColor(inCircle), mixed(Qt::white, palette::success, 0.5), 20));
        QVERIFY(near(before.pixelColor((view->tickCenter(3) + QPointF(12, 10)).toPoint()), palette::error));

        clickAt(view, c7);
        QVERIFY(activity->isSolved());
        QCOMPARE(activity->tickState(7), NumberLineActivity::TickState::correct);
        QCOMPARE(rig.sfx->played.last(), Sfx::correct);
        activity->tapValue(5); // solved: ignored
        // Three wrong sounds and one correct one make four; the tap on 5 adds none.
        QCOMPARE(rig.sfx->played.size(), 4);
        const QImage after = view->grab().toImage();
        QVERIFY(near(after.pixelColor(inCircle), palette::success));
        // The pin stands above the tick, drawn in colour.
        bool pinInk = false;
        // Searches upwards from 31 to 68 px above the tick and stops at the first strongly
        // coloured, nearly opaque pixel. Greys, pale tints and soft edges do not count as the pin.
        for (int dy = -68; dy < -30 && !pinInk; ++dy) {
            const QColor px = after.pixelColor((c7 + QPointF(0, dy)).toPoint());
            pinInk = px.saturation() > 80 && px.alpha() > 200;
        }
        QVERIFY(pinInk);
        rig.clock->advance(1099);
        QVERIFY(rig.done.isEmpty());
        rig.clock->advance(1);
        QCOMPARE(rig.done, QList<bool>{false});
    }

    void numberLineFirstTryWithoutHint()
    {
        Rig rig(Subject::math);
        NumberLineQuestion q = line(0, 100, 10, 40);
        q.hint.reset();
        auto* activity = rig.show<NumberLineActivity>(q);
        activity->tapValue(60);
        QVERIFY(TikoLines::encourageLines().contains(rig.player->bubble()));
        activity->tapValue(40);
        rig.clock->advance(1100);
        QCOMPARE(rig.done, QList<bool>{false});

        // A second rig, so that sounds, results and mistakes start from nothing. The same question
        // is now solved with the first click and must report true.
        Rig again(Subject::math);
        auto* clean = again.show<NumberLineActivity>(q);
        // Tick 4 stands for 0 + 4 × 10 = 40, the target.
        clickAt(clean->line(), clean->line()->tickCenter(4) + QPointF(0, 40)); // anywhere in the cell
        QVERIFY(clean->isSolved());
        again.clock->advance(1100);
        QCOMPARE(again.done, QList<bool>{true});
    }

    void numberLineArabicDigitsLeftToRight()
    {
        Rig rig(Subject::math);
        const NumberLineQuestion q = line(0, 10, 1, 7);
        auto* activity = rig.show<NumberLineActivity>(q);
        NumberLineView* view = activity->line();
        QCOMPARE(activity->targetBox()->text(), QStringLiteral("٧"));
        QCOMPARE(view->labelText(10), QStringLiteral("١٠"));
        QCOMPARE(view->labelText(5), QStringLiteral("٥"));
        // Smallest on the left, ticks (W - 48) / 10 apart from 24 in.
        const QRectF area = view->lineRect();
        QCOMPARE(view->tickCenter(0).x(), area.left() + 24);
        QCOMPARE(view->tickCenter(10).x(), area.right() - 24);
        QCOMPARE(view->lineY(), area.top() + 0.45 * area.height());
        // The line lies below the number box; the pin's room reaches above it.
        QVERIFY(area.top() >= activity->targetBox()->geometry().bottom());

        // Western digits when the parents choose them.
        rig.container.read(settingsProvider()).update([](const AppSettings& s) { return s.copyWith({}, false); });
        // The view was built before the setting changed, so the number box and the labels have to
        // follow the setting while they are on screen.
        QCOMPARE(activity->targetBox()->text(), QStringLiteral("7"));
        QCOMPARE(view->labelText(10), QStringLiteral("10"));
    }

    // A five-digit end label is whole inside the view, centred under its
    // tick, which moves in to make room; the line keeps its ends.
    void endLabelsStayInside_data()
    {
        QTest::addColumn<bool>("arabic");
        QTest::newRow("Arabic-Indic digits") << true;
        QTest::newRow("Western digits") << false;
    }

    void endLabelsStayInside()
    {
        QFETCH(bool, arabic);
        Rig rig(Subject::math);
        if (!arabic)
            rig.container.read(settingsProvider()).update([](const AppSettings& s) { return s.copyWith({}, false); });
        auto* activity = rig.show<NumberLineActivity>(line(0, 10000, 1000, 3000));
        NumberLineView* view = activity->line();
        QCOMPARE(view->labelText(10), arabic ? QStringLiteral("١٠٠٠٠") : QStringLiteral("10000"));
        // Rendered onto a white image of the view's own size, so the dark label ink can be told
        // from the background by brightness alone.
        QImage image(view->size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        view->render(&image);
        const int top = int(view->lineY() + NumberLineView::kLabelTop);
        const QImage labels = image.copy(0, top, image.width(), 40);
        // Gives the smallest rectangle around the dark pixels between two columns. It stays empty
        // if there are none, since each pixel found is joined to it.
        const auto inkIn = [&](int from, int to) {
            QRect ink;
            for (int y = 0; y < labels.height(); ++y)
                for (int x = from; x < to; ++x)
                    if (labels.pixelColor(x, y).value() < 110)
                        ink |= QRect(x, y, 1, 1);
            return ink;
        };
        // Only the outer thirds are searched, which keeps the middle label, 5000, out of both
        // rectangles.
        const int third = image.width() / 3;
        const QRect first = inkIn(0, third);
        const QRect last = inkIn(image.width() - third, image.width());
        // At least one blank column must remain at either edge: ink touching column 0 or the last
        // column could mean that a digit is cut off.
        QVERIFY2(first.left() > 0, qPrintable(QString::number(first.left())));
        QVERIFY2(last.right() < image.width() - 1, qPrintable(QString::number(last.right())));
        QVERIFY(qAbs(first.center().x() - view->tickCenter(0).x()) <= 2);
        QVERIFY(qAbs(last.center().x() - view->tickCenter(10).x()) <= 2);
    }

    // The same dispatcher must build the right view for either activity type. The result callbacks
    // do nothing, because only the class of the view is checked, and the unique pointers delete
    // both views before the rig goes.
    void questionViewDispatch()
    {
        Rig rig(Subject::english);
        const Question spell = tree();
        const Question number = line(0, 10, 1, 3);
        std::unique_ptr<QWidget> a(createQuestionView(*rig.scope, ActivityType::spellWord, spell, [](bool) {}));
        std::unique_ptr<QWidget> b(createQuestionView(*rig.scope, ActivityType::numberLine, number, [](bool) {}));
        QVERIFY(qobject_cast<SpellActivity*>(a.get()));
        QVERIFY(qobject_cast<NumberLineActivity*>(b.get()));
    }
};

QTEST_MAIN(TestSpellNumberLine)
#include "test_spell_number_line.moc"
