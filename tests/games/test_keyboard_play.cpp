// Whole lessons played with the keyboard alone, and what a screen reader
// reads of them: the roles and names in the accessibility tree, and what is
// announced as questions and answers come.
#include "core/animation_providers.h"
#include "core/theme.h"
#include "core/providers/providers.h"
#include "core/settings_notifier.h"
#include "fake_narrator.h"
#include "features/games/balloon/balloon.h"
#include "features/games/balloon/balloon_game.h"
#include "features/games/balloon/balloon_pop.h"
#include "features/games/choice/choice_activity.h"
#include "features/games/common/listen_button.h"
#include "features/games/common/option_button.h"
#include "features/games/common/play_chip.h"
#include "features/games/match_sort/match_activity.h"
#include "features/games/match_sort/sort_activity.h"
#include "features/games/match_sort/sort_bin.h"
#include "features/games/spell/letter_keys.h"
#include "features/games/spell/letter_slots.h"
#include "features/games/spell/letter_tiles.h"
#include "features/games/spell/spell_activity.h"
#include "features/games/number_line/number_line_activity.h"
#include "features/lesson/lesson_player.h"
#include "features/lesson/lesson_screen.h"
#include "platform/asset_bundle.h"
#include "platform/game/game_surface.h"
#include "screen_rig.h"
#include "widgets/accessibility.h"
#include "widgets/big_card.h"
#include "widgets/flat_icon_button.h"
#include "widgets/focus_ring.h"
#include "widgets/prompt_text.h"
#include "widgets/shake.h"
#include "widgets/speech_bubble.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QtTest>

#include <functional>
#include <utility>

using namespace tiko;

namespace {

// Each lesson here asks for three questions, and playWhole() checks for exactly that total. The
// sort has two groups and asks for four items, which playSort() relies on when it takes the other
// bin as 1 - group and when it looks up its count phrases. A change to these numbers has to be
// made in those helpers too.
const QString kMath = QStringLiteral(R"({"grade":1,"subject":"math","units":[{"id":"u","lessons":[
  {"id":"choice","activities":[{"type":"multipleChoice","prompt":{"ar":"إيه الرقم الناقص؟","en":"Which number is missing?"},
    "count":3,"generator":"beforeAfter","params":{"max":10}}]},
  {"id":"line","activities":[{"type":"numberLine","prompt":{"ar":"حط الرقم مكانه","en":"Put the number in its place"},
    "count":3,"generator":"numberLine","params":{"step":1,"digits":1}}]},
  {"id":"pop","activities":[{"type":"balloonPop","prompt":{"ar":"فرقع الرقم الناقص","en":"Pop the missing number"},
    "count":3,"generator":"beforeAfter","params":{"max":10}}]},
  {"id":"match","activities":[{"type":"dragMatch","prompt":{"ar":"وصّل كل رقم باسمه","en":"Match each number to its name"},
    "count":3,"params":{"pairs":3},"pool":[{"a":"1","b":{"ar":"واحد","en":"one"}},{"a":"2","b":{"ar":"اتنين","en":"two"}},
    {"a":"3","b":{"ar":"تلاتة","en":"three"}},{"a":"4","b":{"ar":"أربعة","en":"four"}}]}]},
  {"id":"sort","activities":[{"type":"sortIntoGroups","prompt":{"ar":"حط كل رقم في السلة بتاعته","en":"Put each number in its basket"},
    "count":3,"params":{"items":4},"groups":[{"label":{"ar":"أقل من 5","en":"less than 5"},"emoji":"🐜"},
    {"label":{"ar":"أكتر من 5","en":"more than 5"},"emoji":"🐘"}],
    "pool":[{"item":1,"group":0},{"item":2,"group":0},{"item":3,"group":0},{"item":6,"group":1},{"item":7,"group":1},{"item":9,"group":1}]}]},
  {"id":"spellAr","activities":[{"type":"spellWord","prompt":{"ar":"اكتب الكلمة","en":"Spell the word"},"count":3,
    "pool":[{"word":"شمس","emoji":"☀️"},{"word":"قمر","emoji":"🌙"},{"word":"بيت","emoji":"🏠"}]}]}]}]})");
// The words to spell are plain lower-case ASCII, because playSpell() works out each key from the
// letter's distance to 'a'. A capital, an accent or a space in this pool would give the wrong key
// code.
const QString kEnglish = QStringLiteral(R"({"grade":1,"subject":"english","units":[{"id":"e","lessons":[
  {"id":"listen","activities":[{"type":"listenAndPick","prompt":{"ar":"اسمع واختار","en":"Listen and pick"},"count":3,
    "pool":[{"word":"apple","emoji":"🍎"},{"word":"cat","emoji":"🐱"},{"word":"dog","emoji":"🐶"},
            {"word":"fish","emoji":"🐟"}]}]},
  {"id":"spell","activities":[{"type":"spellWord","prompt":{"ar":"اسمع الكلمة واكتبها","en":"Listen and spell the word"},"count":3,
    "pool":[{"word":"cat","emoji":"🐱"},{"word":"dog","emoji":"🐶"},{"word":"sun","emoji":"☀️"},{"word":"bus","emoji":"🚌"}]}]}]}]})");

// What the window's status line last told a screen reader, read through the
// accessibility tree (offscreen, Qt delivers no accessibility events).
QString told(const QWidget* anyInWindow)
{
    // Any widget of the lesson will do as the argument, since the search starts again from its
    // window. Only the window's direct children are looked at, so the status line has to sit at
    // that level of the accessibility tree.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(anyInWindow->window());
    for (int i = 0; window && i < window->childCount(); ++i)
        if (QAccessibleInterface* child = window->child(i); child && child->role() == QAccessible::StatusBar)
            return child->text(QAccessible::Name);
    // With no window interface or no status line the result is empty, so a caller's comparison
    // with an expected message fails instead of reading through a null pointer.
    return QString();
}

// A lesson screen on fakes, in an active window, played only by key.
struct Rig : test::ScreenRig {
    const QHash<QString, QString> files{{"assets/content/grade1/math.json", kMath},
                                        {"assets/content/grade1/english.json", kEnglish}};
    // Optional, so that it can be built in the constructor's body, after the content is served and
    // the profile added, rather than with the other members.
    std::optional<test::DirectionFollowsLanguage> direction;
    std::unique_ptr<LessonScreen> screen;

    // The order matters: content, profile, language and calm mode are all in place before the
    // screen is built, so its first layout and texts already belong to the case under test. The
    // defaults give a lesson that is not calm, with Motion::finished.
    Rig(const QString& lessonId, Subject subject, AppLang lang, bool calm = false, Motion motion = Motion::finished)
        : ScreenRig(motion)
    {
        test::serveContent(container, files);
        container.read(profilesProvider()).add("Salma", "🐱", 1);
        direction.emplace(container);
        setLang(lang);
        if (calm)
            settings().update([](const AppSettings& s) { return s.copyWith({}, {}, {}, {}, {}, {}, true); });
        screen = std::make_unique<LessonScreen>(container, subject, lessonId);
        screen->resize(1280, 720);
        screen->show();
        // Qt gives keyboard focus to widgets of the active window. Without this line focus() could
        // stay null and the keys would fall back to the screen itself.
        QApplication::setActiveWindow(screen.get());
    }

    // The screen was built on the base's container, so it goes first, while the direction
    // follower, the files and the container are still alive.
    ~Rig() { screen.reset(); }

    LessonPlayer& player() const { return *screen->player(); }
    template <class View>
    View* activity() const
    {
        // The object name holds the key of the current question, so a view has to be looked up
        // again for each question. The result is null when the question's view is not a View;
        // asking for QWidget accepts an activity of whatever kind.
        return screen->findChild<View*>(QStringLiteral("question:") + player().questionKey());
    }
    static QWidget* focus() { return QApplication::focusWidget(); }

    // Presses and releases at the focused widget, as a keyboard sends them.
    void press(Qt::Key key, int times = 1) const
    {
        // Focus is looked up again before each press, because the press before it may have moved
        // it. Three presses of an arrow therefore walk three steps instead of going three times to
        // the same widget.
        for (int i = 0; i < times; ++i)
            QTest::keyClick(focus() ? focus() : screen.get(), key);
    }

    // A key that types `text`, as a keyboard layout sends it.
    void type(int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        // The event is built by hand so that key code and text can be chosen apart: key 0 with an
        // Arabic letter stands for an Arabic layout, Key_S with "s" for a Latin one.
        QWidget* to = focus() ? focus() : screen.get();
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        // The press may have moved focus or taken it away, so the release goes to whichever widget
        // has it now, as it would from a real keyboard.
        QApplication::sendEvent(focus() ? focus() : screen.get(), &release);
    }

    // Presses `key` until `done` holds, at most `cap` times.
    bool pressUntil(Qt::Key key, const std::function<bool()>& done, int cap = 12) const
    {
        // The condition is tested before each press, so nothing is pressed when it already holds.
        // The cap keeps a lost focus from looping forever.
        for (int i = 0; i < cap && !done(); ++i)
            press(key);
        // Asked once more, since the last press allowed by the cap may be the one that got there.
        return done();
    }

    // Tab until `name` has focus, then Enter: how the intro is left.
    bool tabToAndPress(const QString& name)
    {
        // Thirty Tabs are the limit; if the named widget has not been reached by then, the
        // function returns false without pressing Enter, and the caller's QVERIFY reports it.
        for (int i = 0; i < 30 && (!focus() || focus()->objectName() != name); ++i)
            press(Qt::Key_Tab);
        if (!focus() || focus()->objectName() != name)
            return false;
        press(Qt::Key_Return);
        clock->advance(0); // the first frame: the activity asks
        return true;
    }

    // From the intro to the results by key: `answer` plays each question
    // to its right answer, starting where the question put focus.
    template <class View>
    void playWhole(const std::function<void(View*, const Question&)>& answer)
    {
        // A failed QVERIFY or QCOMPARE returns only from the function it stands in. Here it leaves
        // playWhole() while the test that called it runs on, so a caller with more steps to play
        // should look at QTest::currentTestFailed() first.
        QVERIFY(tabToAndPress("letsGoButton"));
        while (player().stage() == LessonPlayer::Stage::playing) {
            View* view = activity<View>();
            QVERIFY(view);
            QVERIFY(view->isAncestorOf(focus()));
            answer(view, player().currentQuestion());
            // A check that failed inside `answer` has only ended that callback. Without this test
            // the loop would go on with a half-played question, and could stay on it forever.
            if (QTest::currentTestFailed())
                return;
            // Compiled only for views that have isSolved(). The mixed run uses plain QWidget,
            // which has none, so its callback has to check the result for each kind itself.
            if constexpr (requires { view->isSolved(); })
                QVERIFY(view->isSolved());
            // One millisecond past the delay, so the activity's report is surely due. Until the
            // clock moves the finished question stays current, which lets the callbacks read its
            // state and its announcement after the last key.
            clock->advance(ActivityBase::kDoneDelayMs + 1); // its report, and the next question's first frame
        }
        QCOMPARE(player().stage(), LessonPlayer::Stage::results);
        // Matches the "count" of 3 that the lessons in kMath and kEnglish carry.
        QCOMPARE(player().totalQuestions(), 3);
    }
};

// Qt's accessibility cache owns the interface returned, so callers must not delete it.
QAccessibleInterface* a11y(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// An object without an interface gives an empty name, which fails the comparison with a readable
// message instead of crashing the run.
QString nameOf(QObject* object)
{
    QAccessibleInterface* i = a11y(object);
    return i ? i->text(QAccessible::Name) : QString();
}

// For a person to look at the ring: TIKO_KEY_SHOTS=folder keeps a picture
// of the lesson at the named moments.
void keepShot(const Rig& rig, const QString& moment)
{
    // The data row is part of the file name, as in "Arabic match.png", so the two languages do not
    // overwrite each other's pictures. With the variable unset nothing is drawn or saved.
    if (const QString shots = qEnvironmentVariable("TIKO_KEY_SHOTS"); !shots.isEmpty())
        rig.screen->grab().save(QDir(shots).filePath(QString::fromLatin1(QTest::currentDataTag()) + ' ' + moment + ".png"));
}

// The arrow that moves on in the reading direction of `view`.
Qt::Key forwardKey(const QWidget* view)
{
    return view->layoutDirection() == Qt::RightToLeft ? Qt::Key_Left : Qt::Key_Right;
}

// Chooses which language the expected messages are in. Layout direction can stand for language in
// the match and the sort because they are math lessons, which follow the interface language.
bool isArabic(const QWidget* view)
{
    return view->layoutDirection() == Qt::RightToLeft;
}

// One question of each kind played to its end by key alone; `slip` makes
// one mistake on the way (and, in the sort, puts a picked item back).
void playChoice(Rig& rig, ChoiceActivity* view, const ChoiceQuestion& q)
{
    // Only a listening question carries a word. It starts with focus on its listen button, one
    // step before the options, so the walk to the answer below begins from there; other questions
    // begin among the options themselves.
    if (q.word) {
        QCOMPARE(rig.focus(), view->listenButton());
        rig.press(Qt::Key_Space);
        QCOMPARE(rig.narrator->last(), QStringLiteral("en: ") + *q.word);
    }
    // Focus sits on the card inside the option button, not on the button, so the card is what has
    // to be compared with focus().
    QWidget* answer = view->optionButton(q.answerIndex)->card();
    QVERIFY(rig.pressUntil(forwardKey(view), [&] { return rig.focus() == answer; }));
    QVERIFY(showsFocus(answer));
    rig.press(Qt::Key_Return);
}

// The balloons are not widgets: focus stays on the game's surface and the arrows change the
// activity's own choice. That is why the walk is measured by chosenOption() and not by focus().
void playBalloons(Rig& rig, BalloonPopActivity* view, const ChoiceQuestion& q)
{
    QCOMPARE(rig.focus(), view->surface());
    QVERIFY(rig.pressUntil(forwardKey(view), [&] { return view->chosenOption() == q.answerIndex; }));
    rig.press(Qt::Key_Return);
}

// Home makes the starting tick certain, so the number of steps can be worked out: with min 0, step
// 1 and target 7, (7 - 0) / 1 gives seven presses. Right is used in both languages, since the line
// runs left to right in Arabic too.
void playLine(Rig& rig, NumberLineActivity* view, const NumberLineQuestion& q)
{
    QCOMPARE(rig.focus(), view->line());
    rig.press(Qt::Key_Home);
    rig.press(Qt::Key_Right, (q.target - q.min) / q.step);
    rig.press(Qt::Key_Return);
}

// Joins the pairs in the order of the left column. `slip` is the function's own copy and is
// cleared after the one wrong join, so the same pair is then played again correctly.
void playMatch(Rig& rig, MatchActivity* view, const MatchQuestion& q, bool slip)
{
    const int pairs = int(q.pairs.size());
    const Qt::Key across = forwardKey(view);
    // Chips are asked for by pair number, but the right column is shuffled. rightOrder() lists the
    // pairs from top to bottom, so the position of a pair in it is the row its partner stands in.
    const auto row = [view](int pair) { return int(view->rightOrder().indexOf(pair)); };
    QCOMPARE(told(view), rig.player().fmt().text(q.prompt));
    for (int i = 0; i < pairs; ++i) {
        // Focus comes back to the first open option of the first column.
        QCOMPARE(rig.focus(), view->leftChip(i));
        QVERIFY(showsFocus(view->leftChip(i)));
        QCOMPARE(a11y(view->leftChip(i))->role(), QAccessible::Button);
        rig.press(Qt::Key_Space);
        QCOMPARE(view->selected(), i);
        QVERIFY(nameOf(view->leftChip(i)).endsWith(isArabic(view) ? QStringLiteral("، اختيارك") : QStringLiteral(", picked")));
        // Across lands on the partners' column; Up and Down walk it.
        rig.press(across);
        // The wrong partner is that of the next pair, wrapping round at the end. With three pairs
        // and i = 0 the slip aims at partner 1; without a slip the target is the pair's own
        // partner.
        const int target = slip ? (i + 1) % pairs : i;
        // The row of the partner that has focus, or -1 when focus is not in the right column. The
        // check that follows uses it to prove that the sideways arrow really crossed over.
        const auto at = [&] {
            for (int j = 0; j < pairs; ++j)
                if (rig.focus() == view->rightChip(j))
                    return row(j);
            return -1;
        };
        QVERIFY(at() >= 0);
        if (i == 0)
            keepShot(rig, QStringLiteral("match"));
        // The way is chosen once, from where focus landed: with the target in row 0 and focus in
        // row 2, Up is pressed twice. When focus is on the target already, no key is pressed. As
        // many presses as there are pairs are enough to walk the column.
        QVERIFY(rig.pressUntil(row(target) < at() ? Qt::Key_Up : Qt::Key_Down,
                               [&] { return rig.focus() == view->rightChip(target); }, pairs));
        rig.press(Qt::Key_Return);
        if (target != i) {
            QCOMPARE(view->mistakes(), 1);
            QVERIFY(told(view).startsWith(isArabic(view) ? QStringLiteral("مش كده.") : QStringLiteral("Not quite.")));
            // Cancels the loop's ++i, so the next round starts with the same left chip. The check
            // at the top of the loop then also proves that focus came back to it after the
            // mistake.
            --i; // the same option again
            slip = false;
            continue;
        }
        QVERIFY(view->matched().contains(i));
        // The last join solves the question, so the message about a joined pair is looked for only
        // while pairs are still open.
        if (i + 1 < pairs) {
            const QString joined = isArabic(view) ? QStringLiteral("اتوصّلوا: ") : QStringLiteral("Joined: ");
            QVERIFY2(told(view).startsWith(joined), qPrintable(told(view)));
            QCOMPARE(nameOf(view->leftChip(i)), view->leftChip(i)->text()
                                                     + (isArabic(view) ? QStringLiteral("، في زوج مع ")
                                                                       : QStringLiteral(", joined with "))
                                                     + view->rightChip(i)->text());
        }
    }
}

// Puts the items in their bins in order, each by picking the chip, choosing a bin with the arrows
// and dropping with Enter. With `slip`, the first item is also put back once by Escape and dropped
// once in the wrong bin before it is placed.
void playSort(Rig& rig, SortActivity* view, const SortQuestion& q, bool slip)
{
    const Qt::Key next = forwardKey(view);
    QCOMPARE(told(view), rig.player().fmt().text(q.prompt));
    for (int i = 0; i < q.items.size(); ++i) {
        QCOMPARE(rig.focus(), view->itemChip(i));
        rig.press(Qt::Key_Return);
        QCOMPARE(view->selected(), i);
        if (slip) {
            // Escape puts a picked item back, focus on it again.
            rig.press(next);
            // The first arrow after a pick lands on bin 0, so both a picked item and a lit bin
            // exist for Escape to undo.
            QCOMPARE(view->chosenBin(), 0);
            rig.press(Qt::Key_Escape);
            QVERIFY(!view->selected() && !view->chosenBin() && !view->bin(0)->isDragOver());
            QCOMPARE(rig.focus(), view->itemChip(i));
            rig.press(Qt::Key_Return);
        }
        // With two groups, numbered 0 and 1, subtracting from 1 gives the other one: an item of
        // group 0 is sent to bin 1.
        const int group = slip ? 1 - q.items[i].group : q.items[i].group;
        // The arrows choose among the bins only, in the reading direction, lit as under a drag.
        QVERIFY(rig.pressUntil(next, [&] { return view->chosenBin() == group; }, 2));
        QCOMPARE(rig.focus(), view->bin(group));
        QVERIFY(view->bin(group)->isDragOver() && !view->bin(1 - group)->isDragOver());
        QVERIFY(showsFocus(view->bin(group)));
        if (i == 0)
            keepShot(rig, QStringLiteral("sort"));
        // Counted before the drop and used below as an index: a bin that held 0 items takes entry
        // 0, "1 item", and one that held 2 takes entry 2, "3 items".
        const int before = int(view->bin(group)->items().size());
        rig.press(Qt::Key_Enter);
        if (slip) {
            QCOMPARE(view->mistakes(), 1);
            QCOMPARE(view->selected(), std::nullopt);
            QVERIFY(told(view).startsWith(isArabic(view) ? QStringLiteral("مش كده.") : QStringLiteral("Not quite.")));
            slip = false;
            // Goes back to the same item. The wrong drop cleared the selection, so the next round
            // has to find focus on the chip and pick it again.
            --i;
            continue;
        }
        QVERIFY(view->placed().contains(i));
        // Four phrases are enough because a question has four items at most. Arabic has separate
        // forms for one and for two, so the phrases are written out rather than built from a
        // number.
        static const QStringList enCounts{"1 item", "2 items", "3 items", "4 items"};
        static const QStringList arCounts{"فيها حاجة واحدة", "فيها حاجتين", "فيها ٣ حاجات", "فيها ٤ حاجات"};
        QCOMPARE(nameOf(view->bin(group)),
                 isArabic(view) ? QStringLiteral("سلة: ") + view->bin(group)->title() + QStringLiteral("، ") + arCounts[before]
                                : QStringLiteral("Bin: ") + view->bin(group)->title() + QStringLiteral(", ") + enCounts[before]);
    }
}

void playSpell(Rig& rig, SpellActivity* view, const SpellQuestion& q, bool slip)
{
    // Typed on an English layout; a decoy first, and Backspace takes a letter back.
    const QStringList letters = SpellActivity::lettersOf(q.word);
    if (slip) {
        // Looks for an offered letter that the word does not contain and types it, which must
        // count as a mistake. The lesson's expected two first tries depend on the first question
        // offering such a letter; with none, nothing is typed here and all three would count.
        for (const QString& l : q.letters)
            if (!letters.contains(l)) {
                // The key comes from the letter's place in the alphabet: 'c' is two after 'a', and
                // Key_A + 2 is Key_C.
                rig.type(Qt::Key_A + (l.at(0).toLower().unicode() - 'a'), l);
                QCOMPARE(view->mistakes(), 1);
                break;
            }
        // The first letter goes in as a capital with Shift held and must still fill its slot, so
        // the case typed does not matter.
        rig.type(Qt::Key_A + (letters[0].at(0).unicode() - 'a'), letters[0].toUpper(), Qt::ShiftModifier);
        QCOMPARE(view->filled(), 1);
        rig.press(Qt::Key_Backspace);
        QCOMPARE(view->filled(), 0);
    }
    // An arrow press before the word shows that moving focus does not get in the way of typing:
    // the letters that follow still reach the slots.
    rig.press(Qt::Key_Right);
    keepShot(rig, QStringLiteral("spell"));
    for (const QString& l : letters)
        rig.type(Qt::Key_A + (l.at(0).unicode() - 'a'), l);
    QVERIFY(view->isComplete());
}

} // namespace

namespace {

} // namespace

// The tests share no state: each one that needs a lesson builds its own Rig. Enum values travel
// through the data tables as int and are cast back in the test.
class TestKeyboardPlay : public QObject {
    Q_OBJECT

private slots:
    // Layout and drawing need the program's fonts, so they are loaded once before the first test.
    // If this fails, Qt Test skips the tests that follow.
    void initTestCase() { QVERIFY(loadAppFonts(AssetBundle().root() + "/fonts") > 0); }

    // The step is +1 for the next item, -1 for the one before and 0 for a key that is no arrow.
    // Left and Right change their meaning with the direction, while Up and Down do not.
    void arrowsFollowTheReadingDirection_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("step");
        QTest::newRow("Arabic, Left is next") << int(Qt::RightToLeft) << int(Qt::Key_Left) << 1;
        QTest::newRow("Arabic, Right goes back") << int(Qt::RightToLeft) << int(Qt::Key_Right) << -1;
        QTest::newRow("English, Right is next") << int(Qt::LeftToRight) << int(Qt::Key_Right) << 1;
        QTest::newRow("English, Left goes back") << int(Qt::LeftToRight) << int(Qt::Key_Left) << -1;
        QTest::newRow("Down is next in both") << int(Qt::RightToLeft) << int(Qt::Key_Down) << 1;
        QTest::newRow("Up goes back in both") << int(Qt::LeftToRight) << int(Qt::Key_Up) << -1;
        QTest::newRow("not an arrow") << int(Qt::LeftToRight) << int(Qt::Key_A) << 0;
    }

    void arrowsFollowTheReadingDirection()
    {
        QFETCH(int, direction);
        QFETCH(int, key);
        QFETCH(int, step);
        QCOMPARE(arrowStep(key, Qt::LayoutDirection(direction)), step);
    }

    // Three choice questions in Arabic: arrows and Enter only, one wrong
    // answer on the way.
    void aChoiceLessonByKeysAlone()
    {
        Rig rig("choice", Subject::math, AppLang::ar);
        bool first = true;
        rig.playWhole<ChoiceActivity>([&](ChoiceActivity* activity, const Question& q) {
            const ChoiceQuestion& question = *q.as<ChoiceQuestion>();
            const int n = int(question.options.size());
            const auto card = [activity](int i) { return activity->optionButton(i)->card(); };
            // The question takes focus on its first option, the ring showing.
            QCOMPARE(rig.focus(), card(0));
            QVERIFY(showsFocus(rig.focus()));
            QCOMPARE(told(activity), (NumFmt{AppLang::ar, true}.text(question.prompt)));
            // Right goes back in Arabic: from the first option to the last, and Left returns.
            rig.press(Qt::Key_Right);
            // The options form a ring: one step back from the first lands on the last.
            QCOMPARE(rig.focus(), card(n - 1));
            rig.press(Qt::Key_Left);
            QCOMPARE(rig.focus(), card(0));
            // True only for the first question, since the exchange clears the flag as it reads it.
            // The slip is therefore made once in the lesson.
            if (std::exchange(first, false)) {
                // The option after the right one, wrapping round: with three options and the
                // answer at 2 this is 0. Left is then pressed no times and Space answers on the
                // first card.
                const int wrong = (question.answerIndex + 1) % n;
                rig.press(Qt::Key_Left, wrong);
                rig.press(Qt::Key_Space);
                QCOMPARE(activity->optionState(wrong), ChoiceActivity::OptionState::wrong);
                QVERIFY(told(activity).startsWith(QStringLiteral("مش كده.")));
                // As many steps back as were taken forward, so focus is on the first option again
                // and the count to the right answer starts from there. This holds only because a
                // wrong answer leaves focus where it was.
                rig.press(Qt::Key_Right, wrong);
            }
            rig.press(Qt::Key_Left, question.answerIndex);
            QCOMPARE(rig.focus(), card(question.answerIndex));
            rig.press(Qt::Key_Return);
            QVERIFY(told(activity).startsWith(QStringLiteral("صح!")));
        });
        // Three questions, one of them missed at first, leave two answered on the first try.
        QCOMPARE(rig.player().firstTryCount(), 2);
    }

    // A whole lesson of every activity kind, by key alone, in both
    // languages: the arrows in the reading direction, Enter and Space, the
    // letter keys and Backspace, Escape; one slip in the match, the sort and
    // the spelling.
    void everyKindOfLessonByKeysAlone_data()
    {
        QTest::addColumn<int>("lang");
        QTest::newRow("Arabic") << int(AppLang::ar);
        QTest::newRow("English") << int(AppLang::en);
    }

    void everyKindOfLessonByKeysAlone()
    {
        QFETCH(int, lang);
        // The number is how many questions should count as right on the first try: 2 for the kinds
        // whose helper makes a slip, 3 for the rest. A new slip in a helper has to be matched
        // here.
        const QList<std::tuple<QString, Subject, int>> lessons{
            {"choice", Subject::math, 3}, {"listen", Subject::english, 3}, {"match", Subject::math, 2},
            {"sort", Subject::math, 2},   {"spell", Subject::english, 2},  {"line", Subject::math, 3},
            {"pop", Subject::math, 3}};
        for (const auto& [id, subject, firstTries] : lessons) {
            Rig rig(id, subject, AppLang(lang), true);
            bool first = true;
            // The lessons differ in kind, so the view is taken as a plain QWidget and its real
            // type is found by casting. Each branch checks the end of its own question, because
            // playWhole() cannot do so for a QWidget.
            rig.playWhole<QWidget>([&](QWidget* view, const Question& q) {
                const bool slip = std::exchange(first, false);
                if (auto* v = qobject_cast<BalloonPopActivity*>(view)) {
                    playBalloons(rig, v, *q.as<ChoiceQuestion>());
                    QVERIFY(v->isSolved());
                } else if (auto* v = qobject_cast<ChoiceActivity*>(view)) {
                    playChoice(rig, v, *q.as<ChoiceQuestion>());
                    QVERIFY(v->isSolved());
                } else if (auto* v = qobject_cast<MatchActivity*>(view)) {
                    playMatch(rig, v, *q.as<MatchQuestion>(), slip);
                    QVERIFY(v->isSolved());
                } else if (auto* v = qobject_cast<SortActivity*>(view)) {
                    playSort(rig, v, *q.as<SortQuestion>(), slip);
                    QVERIFY(v->isSolved());
                } else if (auto* v = qobject_cast<SpellActivity*>(view)) {
                    playSpell(rig, v, *q.as<SpellQuestion>(), slip);
                } else if (auto* v = qobject_cast<NumberLineActivity*>(view)) {
                    playLine(rig, v, *q.as<NumberLineQuestion>());
                    QVERIFY(v->isSolved());
                } else {
                    // A kind of activity with no helper fails by name here instead of passing
                    // unplayed. The failure ends only this callback; playWhole() then sees it and
                    // stops.
                    QFAIL(qPrintable(QStringLiteral("no keyboard play for ") + view->metaObject()->className()));
                }
            });
            // Stops at the first lesson that failed and adds its id, which the messages from the
            // shared helpers do not give.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("in the lesson ") + id));
            QCOMPARE(rig.player().firstTryCount(), firstTries);
        }
    }

    // An Arabic word typed on an Arabic layout, and on an English one by
    // the keys that carry its letters on the Arabic (101) keyboard; the
    // tiles and the slots are named in Arabic.
    void anArabicWordSpelledOnEitherLayout_data()
    {
        QTest::addColumn<bool>("latinLayout");
        QTest::newRow("Arabic layout") << false;
        QTest::newRow("English layout") << true;
    }

    void anArabicWordSpelledOnEitherLayout()
    {
        QFETCH(bool, latinLayout);
        // The keys to search when a letter has to be traced back to its key. B is absent: on the
        // Arabic 101 layout it types two letters at once, lam and alef, so it can never match a
        // single one.
        const QList<int> keys{Qt::Key_A, Qt::Key_S, Qt::Key_D, Qt::Key_F, Qt::Key_G, Qt::Key_H, Qt::Key_J,
                              Qt::Key_K, Qt::Key_L, Qt::Key_Q, Qt::Key_W, Qt::Key_E, Qt::Key_R, Qt::Key_T,
                              Qt::Key_Y, Qt::Key_U, Qt::Key_I, Qt::Key_O, Qt::Key_P, Qt::Key_Z, Qt::Key_X,
                              Qt::Key_C, Qt::Key_V, Qt::Key_N, Qt::Key_M};
        Rig rig("spellAr", Subject::math, AppLang::ar, true);
        rig.playWhole<SpellActivity>([&](SpellActivity* view, const Question& q) {
            const QStringList letters = SpellActivity::lettersOf(q.as<SpellQuestion>()->word);
            // The words in this lesson's pool all have three letters, so each question starts with
            // the same name for its slots. A longer word in the pool would break this text.
            QCOMPARE(nameOf(view->letterSlots()), QStringLiteral("الكلمة: لسه مفيش، فاضل ٣ حروف"));
            QCOMPARE(a11y(view->letterTiles()->card(0))->role(), QAccessible::Button);
            QCOMPARE(nameOf(view->letterTiles()->card(0)), QStringLiteral("حرف ") + view->letterTiles()->letter(0));
            for (const QString& letter : letters) {
                if (!latinLayout) {
                    rig.type(0, letter);
                    continue;
                }
                // arabicLetterOnKey() goes from key to letter, so the other way is a search for
                // the key whose letter, without Shift, is the one wanted. The check after it has
                // to come before the iterator is read.
                const auto key = std::find_if(keys.begin(), keys.end(),
                                              [&](int k) { return arabicLetterOnKey(k, false) == letter; });
                QVERIFY(key != keys.end());
                // Sends the Latin letter an English layout would type: Key_S is 18 after Key_A,
                // and 'a' + 18 is 's'. The activity has to work out the Arabic letter from the key
                // by itself.
                rig.type(*key, QString(QChar(u'a' + (*key - Qt::Key_A))));
                // After the first of three letters two remain, which Arabic says with its dual
                // form and no digit.
                if (view->filled() == 1) {
                    QCOMPARE(nameOf(view->letterSlots()), QStringLiteral("الكلمة: ") + letters[0]
                                                              + QStringLiteral("، فاضل حرفين"));
                }
            }
            QVERIFY(view->isComplete());
            QCOMPARE(view->mistakes(), 0);
        });
    }

    // The order of the letters counts: what was typed comes first, then the Arabic letter on the
    // same key. Typed text that is itself Arabic stands alone, a semicolon gives only its key's
    // Arabic letter, and Ctrl or Space gives an empty list.
    void lettersOfAKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("letters");
        QTest::newRow("Latin layout: the letter, then the Arabic one on its key")
            << int(Qt::Key_H) << "h" << 0 << QStringList{"h", "ا"};
        QTest::newRow("Shift on a Latin layout: the capital, then alef with hamza")
            << int(Qt::Key_H) << "H" << int(Qt::ShiftModifier) << QStringList{"H", "أ"};
        QTest::newRow("punctuation keys carry letters too") << int(Qt::Key_Semicolon) << ";" << 0 << QStringList{"ك"};
        QTest::newRow("Arabic layout: the typed letter alone") << int(Qt::Key_A) << "ش" << 0 << QStringList{"ش"};
        QTest::newRow("Ctrl types no letter") << int(Qt::Key_H) << "h" << int(Qt::ControlModifier) << QStringList{};
        QTest::newRow("Space types no letter") << int(Qt::Key_Space) << " " << 0 << QStringList{};
    }

    void lettersOfAKey()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, modifiers);
        QFETCH(QStringList, letters);
        const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QCOMPARE(lettersForKey(event), letters);
    }

    // Every Tab stop of the lesson's intro shows the ring: a control that
    // takes focus and draws nothing for it would leave the child lost.
    void everyTabStopOfTheIntroShowsTheRing_data() { everyKindOfLessonByKeysAlone_data(); }

    void everyTabStopOfTheIntroShowsTheRing()
    {
        QFETCH(int, lang);
        Rig rig("choice", Subject::math, AppLang(lang));
        QList<QWidget*> seen;
        // Walks the Tab ring until it meets a stop it has seen before. Twelve is only an upper
        // limit, in case the ring does not close.
        for (int i = 0; i < 12; ++i) {
            rig.press(Qt::Key_Tab);
            QWidget* stop = rig.focus();
            QVERIFY(stop);
            if (seen.contains(stop))
                break;
            seen.append(stop);
            // Draws the same widget with focus and without, and expects the pictures to differ.
            // This needs no knowledge of how each control paints its ring.
            const QImage ringed = stop->grab().toImage();
            stop->clearFocus();
            const QImage plain = stop->grab().toImage();
            QVERIFY2(ringed != plain, qPrintable(QString::fromLatin1(stop->metaObject()->className()) + " "
                                                  + stop->objectName() + " shows no ring"));
            // Focus is given back, with Tab as the reason, so that the next Tab carries on from
            // this stop.
            stop->setFocus(Qt::TabFocusReason);
        }
        QVERIFY(seen.size() >= 3); // the close button, the bubble's speaker, «Let's go»
    }

    // The progress bar reads its share in the interface's digits.
    void theProgressBarReadsInTheInterfaceDigits_data()
    {
        // No question has been answered yet, so the share is zero in each row. The English row
        // asks for Arabic digits and still expects Western ones: the setting has effect only in
        // the Arabic interface.
        QTest::addColumn<int>("lang");
        QTest::addColumn<bool>("arabicDigits");
        QTest::addColumn<QString>("name");
        QTest::newRow("Arabic digits") << int(AppLang::ar) << true << QStringLiteral("٠٪");
        QTest::newRow("Western digits in Arabic") << int(AppLang::ar) << false << QStringLiteral("0%");
        QTest::newRow("English") << int(AppLang::en) << true << QStringLiteral("0%");
    }

    void theProgressBarReadsInTheInterfaceDigits()
    {
        QFETCH(int, lang);
        QFETCH(bool, arabicDigits);
        QFETCH(QString, name);
        Rig rig("choice", Subject::math, AppLang(lang));
        // Changes the digits after the screen is already showing, so the bar has to follow a
        // change of settings and not just read them when it is built.
        rig.setLang(AppLang(lang), arabicDigits);
        // The bar is found by its role among all the widgets of the screen, so the test depends on
        // what a screen reader sees and not on a class or an object name.
        QAccessibleInterface* bar = nullptr;
        for (QWidget* w : rig.screen->findChildren<QWidget*>())
            if (QAccessibleInterface* i = a11y(w); i && i->role() == QAccessible::ProgressBar)
                bar = i;
        QVERIFY(bar);
        QCOMPARE(bar->text(QAccessible::Name), name);
    }

    // In the English interface the screen reads left to right: the speaker
    // first, then the pictures, Right moving on.
    void aListeningLessonByKeysAlone()
    {
        Rig rig("listen", Subject::english, AppLang::en);
        rig.playWhole<ChoiceActivity>([&](ChoiceActivity* activity, const Question& q) {
            const ChoiceQuestion& question = *q.as<ChoiceQuestion>();
            QCOMPARE(rig.focus(), activity->listenButton());
            // Counted before the key, so that exactly one more reading is proved. The last text
            // alone would not do, as the same word could have been spoken earlier.
            const int spoken = int(rig.narrator->spoken.size());
            rig.press(Qt::Key_Space);
            QCOMPARE(rig.narrator->spoken.size(), spoken + 1);
            QCOMPARE(rig.narrator->last(), QStringLiteral("en: ") + *question.word);
            rig.press(Qt::Key_Right);
            QCOMPARE(rig.focus(), activity->optionButton(0)->card());
            rig.press(Qt::Key_Right, question.answerIndex);
            // The Enter of the number pad, a different key code from Return, has to answer as
            // well.
            rig.press(Qt::Key_Enter);
        });
        QCOMPARE(rig.player().firstTryCount(), 3);
    }

    void aNumberLineLessonByKeysAlone()
    {
        Rig rig("line", Subject::math, AppLang::ar);
        rig.playWhole<NumberLineActivity>([&](NumberLineActivity* activity, const Question& q) {
            const NumberLineQuestion& question = *q.as<NumberLineQuestion>();
            NumberLineView* line = activity->line();
            QCOMPARE(rig.focus(), line);
            QCOMPARE(line->focusTick(), 0);
            // The line runs left to right in Arabic too: Right steps up, Left back, End and Home to the ends.
            rig.press(Qt::Key_Left);
            // The line stops at its ends: Left on the first tick stays there, unlike the options
            // of a choice question, which wrap round.
            QCOMPARE(line->focusTick(), 0);
            rig.press(Qt::Key_End);
            QCOMPARE(line->focusTick(), int(line->values().size()) - 1);
            rig.press(Qt::Key_Home);
            // The tick is a position, not the number itself: with min 0, step 1 and target 7 it is
            // 7, while a line that began at 5 would have the same target at tick 2.
            const int target = (question.target - question.min) / question.step;
            rig.press(Qt::Key_Right, target);
            QCOMPARE(line->focusTick(), target);
            QCOMPARE(line->accessibleName(),
                     QStringLiteral("خط الأعداد: ") + (NumFmt{AppLang::ar, true}.n(question.target)));
            rig.press(Qt::Key_Return);
        });
        QCOMPARE(rig.player().firstTryCount(), 3);
    }

    // In calm mode, so the right balloon is gone at once.
    void aBalloonLessonByKeysAlone()
    {
        Rig rig("pop", Subject::math, AppLang::ar, true);
        rig.playWhole<BalloonPopActivity>([&](BalloonPopActivity* activity, const Question& q) {
            BalloonGame& game = activity->game();
            const int answer = q.as<ChoiceQuestion>()->answerIndex;
            QCOMPARE(rig.focus(), activity->surface());
            // Arabic starts at the rightmost balloon.
            const QList<Balloon*> lanes = game.balloonsByLane();
            QCOMPARE(activity->chosenOption(), lanes.last()->optionIndex());
            QVERIFY(game.showsChoice());
            QCOMPARE(activity->surface()->accessibleName(), QStringLiteral("بالونة ") + lanes.last()->label());
            // Starts at the rightmost lane and steps left until the lane holds the answer; the
            // index goes down inside the comparison, once for each key press. It relies on the
            // answer having a lane, or the index would pass below 0.
            for (int at = int(lanes.size()) - 1; lanes[at]->optionIndex() != answer;) {
                rig.press(Qt::Key_Left);
                QCOMPARE(activity->chosenOption(), lanes[--at]->optionIndex());
            }
            rig.press(Qt::Key_Return);
            QVERIFY(!game.balloonFor(answer));
        });
        QCOMPARE(rig.player().firstTryCount(), 3);
    }

    void aWrongBalloonByKeyGreysAndCounts()
    {
        Rig rig("pop", Subject::math, AppLang::en);
        QVERIFY(rig.tabToAndPress("letsGoButton"));
        BalloonPopActivity* activity = rig.activity<BalloonPopActivity>();
        const int answer = rig.player().currentQuestion().as<ChoiceQuestion>()->answerIndex;
        // English starts at the leftmost balloon; Right moves on.
        QCOMPARE(activity->chosenOption(), activity->game().balloonsByLane().first()->optionIndex());
        // Steps off the right answer when the question happens to start on it, so that the balloon
        // chosen below is a wrong one in either case.
        if (activity->chosenOption() == answer)
            rig.press(Qt::Key_Right);
        const int wrong = activity->chosenOption();
        rig.press(Qt::Key_Space);
        QCOMPARE(activity->mistakes(), 1);
        // A wrong balloon is not popped: it can still be looked up by its option, and it is
        // cooling down.
        QVERIFY(activity->game().balloonFor(wrong)->cooldown() > 0);
        QVERIFY(told(rig.screen.get()).startsWith(QStringLiteral("Not quite.")));
    }

    // What a screen reader finds on a choice question, in both languages.
    void theChoiceQuestionInTheAccessibilityTree_data()
    {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("hearAgain");
        QTest::newRow("Arabic") << int(AppLang::ar) << QStringLiteral("اقفل الدرس") << QStringLiteral("اسمع تيكو تاني");
        QTest::newRow("English") << int(AppLang::en) << QStringLiteral("Close the lesson")
                                 << QStringLiteral("Hear Tiko again");
    }

    void theChoiceQuestionInTheAccessibilityTree()
    {
        QFETCH(int, lang);
        QFETCH(QString, close);
        QFETCH(QString, hearAgain);
        // A math lesson follows the interface language.
        Rig rig("choice", Subject::math, AppLang(lang));
        QVERIFY(rig.tabToAndPress("letsGoButton"));
        ChoiceActivity* activity = rig.activity<ChoiceActivity>();
        const ChoiceQuestion& question = *rig.player().currentQuestion().as<ChoiceQuestion>();
        // Builds the expected texts in the row's language with Arabic digits switched on, so the
        // Arabic row wants Arabic digits and the English row Western ones.
        const NumFmt fmt{AppLang(lang), true};
        for (int i = 0; i < question.options.size(); ++i) {
            QAccessibleInterface* option = a11y(activity->optionButton(i)->card());
            QVERIFY(option);
            QCOMPARE(option->role(), QAccessible::Button);
            QCOMPARE(option->text(QAccessible::Name), fmt.n(*question.options[i].number));
            QVERIFY(option->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
            QVERIFY(option->state().focusable);
        }
        // The lesson's own icon buttons are named buttons too.
        QAccessibleInterface* closeButton = a11y(rig.screen->findChild<QWidget*>(QStringLiteral("closeButton")));
        QCOMPARE(closeButton->role(), QAccessible::Button);
        QCOMPARE(closeButton->text(QAccessible::Name), close);
        // Searched for inside the speech bubble, so that an icon button elsewhere on the screen
        // cannot be returned in its place.
        QAccessibleInterface* speaker = a11y(rig.screen->findChild<SpeechBubble*>()->findChild<FlatIconButton*>());
        QCOMPARE(speaker->role(), QAccessible::Button);
        QCOMPARE(speaker->text(QAccessible::Name), hearAgain);
        // The prompt is in the tree as text, and was announced as the question came.
        const QString prompt = fmt.text(question.prompt);
        QAccessibleInterface* promptText = a11y(activity->findChild<PromptText*>());
        QCOMPARE(promptText->role(), QAccessible::StaticText);
        QCOMPARE(promptText->text(QAccessible::Name), prompt);
        QCOMPARE(told(activity), prompt);
        QCOMPARE(lastAnnouncement(activity), prompt);

        // The press action answers as Space does.
        a11y(activity->optionButton(question.answerIndex)->card())
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        // The clock has not moved since the press action, so the answer must count at once. The
        // praise is checked before the next question can replace it on the status line.
        QVERIFY(activity->isSolved());
        QCOMPARE(told(activity), (AppLang(lang) == AppLang::en ? QStringLiteral("Right! ") : QStringLiteral("صح! "))
                                     + fmt.text(rig.player().bubble()));

        // The listening lesson's speaker is a named button.
        Rig english("listen", Subject::english, AppLang(lang));
        QVERIFY(english.tabToAndPress("letsGoButton"));
        QAccessibleInterface* listen = a11y(english.activity<ChoiceActivity>()->listenButton());
        QCOMPARE(listen->role(), QAccessible::Button);
        QCOMPARE(listen->text(QAccessible::Name), QStringLiteral("Listen to the word")); // an English lesson
    }

    // With motion on, as in the program: calm alone stills the shake.
    void aWrongAnswerInCalmModeShowsRedWithoutAShake_data()
    {
        QTest::addColumn<bool>("calm");
        QTest::newRow("calm") << true;
        QTest::newRow("moving") << false;
    }

    void aWrongAnswerInCalmModeShowsRedWithoutAShake()
    {
        QFETCH(bool, calm);
        Rig rig("choice", Subject::math, AppLang::en, calm, test::ScreenRig::Motion::running);
        // Makes sure of the ground the test stands on: calm mode alone decides whether the frame
        // clock finishes animations at once, so a still button in the calm row is due to calm and
        // not to the rig.
        QCOMPARE(rig.container.read(frameClockProvider()).finishesAll(), calm);
        QVERIFY(rig.tabToAndPress("letsGoButton"));
        ChoiceActivity* activity = rig.activity<ChoiceActivity>();
        QVERIFY(activity);
        const ChoiceQuestion& question = *rig.player().currentQuestion().as<ChoiceQuestion>();
        const int wrong = (question.answerIndex + 1) % int(question.options.size());
        for (int i = 0; i < wrong; ++i)
            rig.press(Qt::Key_Right);
        rig.press(Qt::Key_Return);
        OptionButton* button = activity->optionButton(wrong);
        QCOMPARE(button->look(), OptionButton::Look::wrong);
        // Red is expected in both rows, the shake only in the moving one. The offset is checked
        // just for calm, since in motion it depends on the moment it is read.
        QCOMPARE(button->shake()->isShaking(), !calm);
        if (calm)
            QCOMPARE(button->shake()->offset(), 0.0);
    }
};

// Supplies main() with a QApplication. The .moc file after it is needed because the Q_OBJECT class
// is declared in this .cpp and not in a header.
QTEST_MAIN(TestKeyboardPlay)
#include "test_keyboard_play.moc"
