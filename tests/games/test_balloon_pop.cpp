/*
 * Tests the balloon question from the bottom up: first the game loop with bare components, then
 * the balloons in a game stepped by hand, then the whole activity inside a lesson screen. In the
 * last group a mouse click on the surface reaches a balloon, whose pop is accepted or refused by
 * the activity, and the outcome shows in the sounds, the speech bubble and the lesson's stage. Two
 * times run side by side: game().update() takes seconds and moves the balloons, while the virtual
 * clock takes milliseconds and drives the delayed report. Tests advance each one separately, so a
 * step in one does not use up the other.
 */
#include "content/tiko_lines.h"
#include "core/providers/providers.h"
#include "core/settings_notifier.h"
#include "core/theme.h"
#include "core/voice_providers.h"
#include "fake_narrator.h"
#include "features/games/balloon/balloon.h"
#include "features/games/balloon/balloon_game.h"
#include "features/games/balloon/balloon_pop.h"
#include "features/games/visuals/visual_view.h"
#include "features/lesson/lesson_player.h"
#include "features/lesson/lesson_screen.h"
#include "memory_store.h"
#include "screen_rig.h"
#include "core/animation_providers.h"
#include "platform/asset_bundle.h"
#include "platform/game/effects.h"
#include "platform/game/game_surface.h"

#include <QAbstractButton>
#include <QtTest>

#include <cmath>
#include <numbers>

using namespace tiko;

namespace {

// One balloon question per lesson; the factory may reorder the options, so
// the tests read the answer from the question being played.
const QString kMath = QStringLiteral(R"({"grade":1,"subject":"math","units":[
  {"id":"u1","lessons":[
    {"id":"pop","activities":[
      {"type":"balloonPop","prompt":{"ar":"فرقع خمسة","en":"Pop five"},"count":1,
       "pool":[{"options":[5,3,8,2],"answer":0,"hint":{"ar":"فكر","en":"Think"}}]}]},
    {"id":"choice","activities":[
      {"type":"multipleChoice","count":1,"pool":[{"options":[5,3],"answer":0}]}]}]}]})");
// Unlike the maths question, this one has a picture, so it also serves to check how the height is
// shared between picture and sky.
const QString kEnglish = QStringLiteral(R"({"grade":1,"subject":"english","units":[
  {"id":"e1","lessons":[
    {"id":"letters","activities":[
      {"type":"balloonPop","prompt":{"ar":"فرقع","en":"Pop the letter"},"count":1,
       "pool":[{"options":["g","j","k"],"answer":0,"visual":"🐐"}]}]}]}]})");

// Plays a lesson through the real LessonScreen up to the point where the balloons can be tapped.
// Everything the screen reads, such as content, settings and profile, is put in place before the
// screen is built.
struct Rig : test::ScreenRig {
    const QHash<QString, QString> files{{"assets/content/grade1/math.json", kMath},
                                        {"assets/content/grade1/english.json", kEnglish}};
    std::unique_ptr<LessonScreen> screen;

    explicit Rig(const QString& lessonId, Subject subject = Subject::math, bool calm = false)
    {
        test::serveContent(container, files);
        // Calm mode is the seventh argument, and the empty ones before it leave the other settings
        // as they are. It is set before the screen exists, so the game is still from its very
        // start.
        if (calm)
            settings().update([](const AppSettings& s) { return s.copyWith({}, {}, {}, {}, {}, {}, true); });
        container.read(profilesProvider()).add("Salma", "🐱", 1);
        screen = std::make_unique<LessonScreen>(container, subject, lessonId);
        screen->resize(1280, 720);
        screen->show();
        // This click plays a tap sound of its own, which is why the list of played sounds starts
        // with Sfx::tap in the tests below.
        screen->findChild<QAbstractButton*>("letsGoButton")->click();
        clock->advance(0); // the first frame: the activity asks
    }

    LessonPlayer& player() const { return *screen->player(); }
    const ChoiceQuestion& question() const { return *player().currentQuestion().as<ChoiceQuestion>(); }
    BalloonPopActivity* activity() const { return screen->findChild<BalloonPopActivity*>(); }
    BalloonGame& game() const { return activity()->game(); }
    // Gives null once the option's balloon has popped and gone, so look it up again after stepping
    // the game instead of keeping the pointer.
    Balloon* balloon(int option) const { return game().balloonFor(option); }
    int answer() const { return question().answerIndex; }
    // Counts k places on from the answer and wraps round: with four options and answer 3, k = 1
    // gives option 0. A k that is a multiple of the number of options would land on the answer
    // itself.
    int wrongOption(int k = 1) const { return (answer() + k) % int(question().options.size()); }

    // A press on the balloon's body, through the widget like a child's tap.
    void tap(int option) const
    {
        // A balloon's box is 2.5 r high around its position, so its top is at y - 1.25 r. A round
        // body of radius r below that top has its middle at y - 0.25 r, the point clicked here. A
        // failing QVERIFY leaves only this helper, not the calling test.
        const Balloon* b = balloon(option);
        QVERIFY(b);
        const QPoint at = QPointF(b->x(), b->y() - 0.25 * b->radius()).toPoint();
        QTest::mouseClick(activity()->surface(), Qt::LeftButton, {}, at);
    }

    // The colour painted a little left of the balloon's middle (clear of the label).
    QColor paintedBody(int option) const
    {
        const Balloon* b = balloon(option);
        GameSurface* surface = activity()->surface();
        // The image has the widget's own size, so the balloon's coordinates can be used as pixel
        // positions. render() paints at once, without waiting for a paint event.
        QImage image(surface->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        surface->render(&image);
        return image.pixelColor(QPointF(b->x() - 0.6 * b->radius(), b->y() + 0.05 * b->radius()).toPoint());
    }
};

// A component that draws nothing and records taps.
class Probe final : public GameComponent {
public:
    // The fixed size of 100 by 100 lets the tap test hit with (50, 50) and miss with (150, 50).
    // Without a load function the component is ready immediately.
    explicit Probe(bool takes, std::function<Future<void>()> load = {}) : m_takes(takes), m_load(std::move(load))
    {
        setSize(QSizeF(100, 100));
    }
    int taps = 0;
    int resizes = 0;

protected:
    Future<void> onLoad() override { return m_load ? m_load() : Future<void>::ready(); }
    void onGameResize(const QSizeF&) override { ++resizes; }
    // The tap is counted even when it is refused, so a test can tell a component that was passed
    // over from one that was never asked.
    bool onTapDown(const TapEvent&) override
    {
        ++taps;
        return m_takes;
    }

private:
    bool m_takes;
    std::function<Future<void>()> m_load;
};

// The caller owns the game returned. Labels count from "1", so option i reads i + 1. The callback
// refuses each pop, which keeps the balloons in play, and notes the option when a list is given.
BalloonGame* loadedGame(int options, QSizeF size, QList<int>* popped = nullptr)
{
    QStringList labels;
    for (int i = 0; i < options; ++i)
        labels.append(QString::number(i + 1));
    auto* game = new BalloonGame(labels, Qt::LeftToRight, [popped](int i) {
        if (popped)
            popped->append(i);
        return false;
    });
    game->resize(size);
    return game;
}

} // namespace

class TestBalloonPop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Sends Qt's standard paths to test locations, so a run does not touch the user's own
        // files.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(loadAppFonts(AssetBundle().root() + QStringLiteral("/fonts")) > 0);
    }

    // ---- The game loop ----------------------------------------------------

    void gameLoadsOnItsFirstSizeAndDropsWhatFailsToLoad()
    {
        Game game;
        auto* early = game.add(std::make_unique<Probe>(false));
        // An empty size does not count as the first one: the game stays unloaded and the component
        // added earlier keeps waiting.
        game.resize(QSizeF(0, 0));
        QVERIFY(!game.isLoaded());
        QVERIFY(game.components().isEmpty());
        Promise<void> slow;
        auto* late = game.add(std::make_unique<Probe>(true, [slow] { return slow.future(); }));
        game.add(std::make_unique<Probe>(true, [] { return Future<void>::failedWith(FormatError("no picture")); }));
        // Has to come before the resize, because the warning is logged during it. QtTest also
        // fails the test if the announced message never comes.
        QTest::ignoreMessage(QtWarningMsg, "Game component failed to load: no picture");
        game.resize(QSizeF(400, 300));
        QVERIFY(game.isLoaded());
        QCOMPARE(game.components(), QList<GameComponent*>{early});
        QCOMPARE(early->resizes, 1); // told the size when mounted
        slow.complete();
        // Completing the load mounts the component straight away, without another resize or frame,
        // and it takes its place above the one already there.
        QCOMPARE(game.components(), (QList<GameComponent*>{early, late}));
        game.resize(QSizeF(500, 300));
        QCOMPARE(early->resizes, 2);
        // Two for the late one as well: one when it was mounted after its load, one for the new
        // size.
        QCOMPARE(late->resizes, 2);

        // The topmost one under the tap takes it; the one below never hears.
        QVERIFY(game.tapDown(QPointF(50, 50)));
        QCOMPARE(late->taps, 1);
        QCOMPARE(early->taps, 0);
        QVERIFY(!game.tapDown(QPointF(150, 50)));
    }

    void effectsRunInSequenceAndPassOnLeftoverTime()
    {
        Game game;
        auto* probe = game.add(std::make_unique<Probe>(false));
        game.resize(QSizeF(400, 300));
        probe->add(SequenceEffect::of(ScaleEffect::to(1.5, 0.18), ScaleEffect::to(0.01, 0.12), RemoveEffect::now()));
        // Half of the 0.18 s growth from 1 to 1.5 gives a scale of 1.25.
        game.update(0.09);
        QCOMPARE(probe->scale(), 1.25);
        game.update(0.15); // 0.09 to finish growing, 0.06 into shrinking
        // 0.06 s is half of the 0.12 s shrink, so the scale is halfway from 1.5 to 0.01, which is
        // 0.755. If leftover time were lost between effects, it would still be at 1.5.
        QVERIFY(qAbs(probe->scale() - (1.5 + (0.01 - 1.5) * 0.5)) < 1e-9);
        QCOMPARE(game.components().size(), 1);
        game.update(0.06);
        QVERIFY(game.components().isEmpty()); // removed in the step the shrink ended
    }

    void surfaceTakesFramesOnlyWhileShown()
    {
        VirtualScheduler scheduler;
        FrameClock clock(scheduler);
        // The surface takes ownership on the next line. The plain pointer is kept only to look
        // into the game and is good for as long as the surface lives.
        auto* game = loadedGame(3, QSizeF());
        GameSurface surface(clock, std::unique_ptr<Game>(game));
        surface.resize(600, 400);
        QVERIFY(!surface.isRunning());
        surface.show();
        QVERIFY(surface.isRunning());
        Balloon* b = game->balloons().first();
        scheduler.advance(160);
        // The clock counts milliseconds and the balloon seconds, so 160 ms must arrive as 0.16.
        QVERIFY(qAbs(b->time() - 0.16) < 1e-9);
        surface.hide();
        QVERIFY(!surface.isRunning());
        QVERIFY(!clock.isRunning()); // the program's one frame timer stops too
        scheduler.advance(5000);
        QVERIFY(qAbs(b->time() - 0.16) < 1e-9);
        surface.show(); // resumes where it was: no jump for the hidden time
        scheduler.advance(32);
        QVERIFY(qAbs(b->time() - 0.192) < 1e-9);
        // When animations are to finish at once, an endless one has no end to jump to, so the
        // surface stops although it is still shown.
        clock.setFinishAll(true);
        QVERIFY(!surface.isRunning());
    }

    // ---- The balloons -----------------------------------------------------

    void lanesAreEvenAndColoursFollowTheOption_data()
    {
        // The radius is the smaller of width / (2.4 n) and 0.2 of the height. The rows give 80
        // (against 125), 62.5 (against 100), 120 (against about 167) and about 88.9 (against 100),
        // so each limit decides twice.
        QTest::addColumn<int>("options");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("four, wide: r by the height") << 4 << QSizeF(1200, 400);
        QTest::newRow("four, narrow: r by the width") << 4 << QSizeF(600, 500);
        QTest::newRow("two") << 2 << QSizeF(800, 600);
        QTest::newRow("six: colours repeat after five") << 6 << QSizeF(1280, 500);
    }

    void lanesAreEvenAndColoursFollowTheOption()
    {
        QFETCH(int, options);
        QFETCH(QSizeF, size);
        std::unique_ptr<BalloonGame> game(loadedGame(options, size));
        const QList<Balloon*> balloons = game->balloons();
        QCOMPARE(balloons.size(), options);
        const double r = std::min(size.width() / (options * 2.4), 0.2 * size.height());
        const QList<QColor> colours{QColor(0xFF6FA5), QColor(0x7B5CFA), QColor(0x34C77B), QColor(0xFF9F1C),
                                    QColor(0x4CC9F0)};
        QSet<int> seen;
        for (const Balloon* b : balloons) {
            seen.insert(b->optionIndex());
            QCOMPARE(b->label(), QString::number(b->optionIndex() + 1));
            QCOMPARE(b->color(), colours[b->optionIndex() % 5]);
            // The place comes from the lane and not from the option, because the two need not
            // agree. At a width of 1200 the four centres are 150, 450, 750 and 1050.
            QCOMPARE(b->x(), size.width() * (2 * b->lane() + 1) / (2.0 * options)); // 1/8, 3/8, ... for four
            QCOMPARE(b->radius(), r);
            QCOMPARE(b->size(), QSizeF(2 * r, 2.5 * r));
            QCOMPARE(b->boundingRect().center(), b->position());
            // The starting height is random within a band, so only its limits can be checked: from
            // 180 up to but not including 380 in a sky 400 high.
            QVERIFY(b->y() >= 0.45 * size.height() && b->y() < 0.95 * size.height());
            const Balloon::Motion& m = b->motion();
            QVERIFY(m.phase >= 0 && m.phase < 2 * std::numbers::pi);
            QVERIFY(m.speed >= 28 && m.speed < 46);
        }
        QCOMPARE(seen.size(), options); // every option on one balloon, one per lane
    }

    void steppedByHandItRisesSwaysAndWraps()
    {
        QList<int> asked;
        std::unique_ptr<BalloonGame> game(loadedGame(4, QSizeF(960, 500), &asked));
        Balloon* b = game->balloonFor(1);
        const Balloon::Motion m = b->motion();
        const double r = b->radius();
        // Centre of the balloon's lane, around which it sways: 120, 360, 600 or 840 here. In this
        // size both limits make r 100, so the sway reaches 25 to either side.
        const double base = 960 * (b->lane() + 0.5) / 4;
        const double y0 = b->y();
        game->update(0.5);
        QVERIFY(qAbs(b->y() - (y0 - m.speed * 0.5)) < 1e-9);
        QVERIFY(qAbs(b->x() - (base + std::sin(1.6 * 0.5 + m.phase) * 0.25 * r)) < 1e-9);

        // A refused pop: grey for 0.6 s with a fast jitter on top of the sway.
        game->tapDown(b->position());
        // The game asks the callback about the option, and its false is what turns the balloon
        // grey instead of popping it.
        QCOMPARE(asked, QList<int>{1});
        QCOMPARE(b->cooldown(), 0.6);
        QCOMPARE(b->bodyColor(), QColor(0x9E9E9E));
        game->update(0.25);
        // The sway and the jitter both run on the balloon's whole time, 0.5 + 0.25, and not on the
        // time since the tap.
        const double t = 0.75;
        QVERIFY(qAbs(b->x() - (base + std::sin(1.6 * t + m.phase) * 0.25 * r + 4 * std::sin(60 * t))) < 1e-9);
        // The cooldown has had 0.61 s in all, a little more than its 0.6, and must stop at exactly
        // 0 instead of going below.
        game->update(0.36);
        QCOMPARE(b->cooldown(), 0.0);
        QCOMPARE(b->bodyColor(), b->color());

        // Out at the top, in again just below the bottom, in the same lane.
        double last = b->y();
        // Ends at the first step that takes the balloon down instead of up, with last holding the
        // height just before it. The slowest balloon rises 2.8 per step and has less than 600 to
        // go, so some 215 steps are enough and the cap of 1000 only guards against an endless
        // loop.
        for (int i = 0; i < 1000 && b->y() <= last; ++i) {
            last = b->y();
            game->update(0.1);
        }
        QVERIFY(last - m.speed * 0.1 < -1.25 * r);
        // With r = 100 the balloon is put back at 625, where its box of 250 only just touches the
        // bottom edge from outside.
        QVERIFY(qAbs(b->y() - (500 + 1.25 * r)) < 1e-9);
        QVERIFY(qAbs(b->x() - base) <= 0.25 * r + 1e-9);
    }

    void resizingRespacesAtOnce()
    {
        // Sizes passed through before the first frame count for nothing: the
        // balloons start from the size they are first stepped in.
        std::unique_ptr<BalloonGame> game(loadedGame(4, QSizeF(100, 30)));
        // Heights chosen for the first size would lie between 13.5 and 28.5. The check below asks
        // for 180 to 380, so they must have been chosen anew.
        game->resize(QSizeF(1200, 400));
        for (const Balloon* b : game->balloons())
            QVERIFY(b->y() >= 0.45 * 400 && b->y() < 0.95 * 400);

        // The first step fixes the heights. From here on a resize changes radius and lane centre
        // but leaves y alone.
        game->update(0.3);
        QHash<const Balloon*, double> heights;
        for (const Balloon* b : game->balloons())
            heights.insert(b, b->y());
        game->resize(QSizeF(600, 800));
        for (const Balloon* b : game->balloons()) {
            // The width decides: 62.5 is well below the 160 that a fifth of the height would
            // allow.
            QCOMPARE(b->radius(), 600 / (4 * 2.4));
            QCOMPARE(b->size(), QSizeF(2 * b->radius(), 2.5 * b->radius()));
            QCOMPARE(b->x(), 600 * (b->lane() + 0.5) / 4); // the sway goes on from the new centre
            QCOMPARE(b->y(), heights.value(b)); // in flight: it keeps its height
        }
    }

    void labelSizesByCodeUnits_data()
    {
        // Up to four UTF-16 units get 0.7 of the radius, and longer labels 0.45. The cat with a
        // word has 2 + 1 + 3 = 6 units and falls in the second group.
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("share");
        QTest::addColumn<bool>("fits");
        QTest::newRow("one digit") << "7" << 0.7 << true;
        QTest::newRow("four digits") << "1234" << 0.7 << true;
        QTest::newRow("five digits") << "12345" << 0.45 << true;
        QTest::newRow("a lone emoji counts two") << "🐱" << 0.7 << true;
        QTest::newRow("two emoji count four") << "🐱🐶" << 0.7 << true;
        QTest::newRow("an emoji with a word") << "🐱 cat" << 0.45 << true;
        QTest::newRow("a word of four letters") << "زوجي" << 0.7 << true;
        QTest::newRow("money, wider than its balloon") << "١٢ جنيه و ٥٠ قرش" << 0.45 << false;
    }

    void labelSizesByCodeUnits()
    {
        QFETCH(QString, label);
        QFETCH(double, share);
        QFETCH(bool, fits);
        QCOMPARE(Balloon::labelScaleFor(label), share);
        BalloonGame game({label}, Qt::RightToLeft, [](int) { return false; });
        game.resize(QSizeF(480, 1200)); // r = 480 / 2.4, below 0.2 of the height
        const Balloon* b = game.balloons().first();
        QCOMPARE(b->radius(), 200.0);
        // Its share of r; a label wider than the balloon shrinks to its width.
        const double full = std::lround(share * 200.0);
        if (fits)
            QCOMPARE(b->labelPixelSize(), full);
        else
            QVERIFY(b->labelPixelSize() < full);
    }

    // ---- The activity -----------------------------------------------------

    void aBalloonQuestionPlaysAsBalloons()
    {
        Rig rig("pop");
        BalloonPopActivity* activity = rig.activity();
        QVERIFY(activity);
        QCOMPARE(rig.narrator->last(), QStringLiteral("ar: فرقع خمسة"));
        QCOMPARE(rig.game().balloons().size(), 4);
        QCOMPARE(rig.game().textDirection(), Qt::RightToLeft);
        // Arabic digits in an Arabic lesson, the option's own number on its balloon.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(rig.balloon(i)->label(), (NumFmt{AppLang::ar, true}.n(*rig.question().options[i].number)));
        // Without a picture the sky takes all the height below the prompt.
        QVERIFY(activity->surface()->height() > activity->height() - 80);
        QCOMPARE(rig.paintedBody(0), QColor(0xFF6FA5));

        // The digit style changes while the question is up: the balloons follow.
        rig.container.read(settingsProvider()).update([](const AppSettings& s) {
            // Only the second setting changes, to false, and the empty first one is left as it
            // was. The label must then be written in plain Western digits without the question
            // being built again.
            return s.copyWith(std::nullopt, false);
        });
        QCOMPARE(rig.balloon(0)->label(), QString::number(*rig.question().options[0].number));

        Rig choice("choice"); // any other choice activity stays a choice
        QVERIFY(!choice.activity());
    }

    void englishLessonsReadLeftToRight()
    {
        Rig rig("letters", Subject::english);
        QCOMPARE(rig.game().textDirection(), Qt::LeftToRight);
        QCOMPARE(rig.narrator->last(), QStringLiteral("en: Pop the letter"));
        QCOMPARE(rig.game().balloons().size(), 3);
        // The picture takes two shares of the free height, the sky five.
        const VisualView* picture = rig.activity()->findChild<VisualView*>();
        QVERIFY(picture);
        // Five shares to two make 2.5. The margin on both sides leaves room for spacing and whole
        // pixels.
        const double ratio = double(rig.activity()->surface()->height()) / picture->height();
        QVERIFY2(ratio > 2.3 && ratio < 2.7, qPrintable(QString::number(ratio)));
    }

    void twoWrongTapsWithinTheCooldownCountOneMistake()
    {
        Rig rig("pop");
        const int wrong = rig.wrongOption();
        rig.tap(wrong);
        QCOMPARE(rig.activity()->mistakes(), 1);
        QCOMPARE(rig.sfx->played, (QList<Sfx>{Sfx::tap, Sfx::wrong})); // "Let's go!", then the wrong pop
        QCOMPARE(rig.player().bubble().display(AppLang::en), QStringLiteral("Think"));
        QCOMPARE(rig.player().mood(), TikoMood::encouraging);
        QCOMPARE(rig.paintedBody(wrong), QColor(0x9E9E9E));
        // Half of the cooldown has passed, so the next tap must be swallowed. The 0.31 further
        // down takes the total past 0.6, and a tap counts again.
        rig.game().update(0.3);
        rig.tap(wrong); // still grey: ignored
        QCOMPARE(rig.activity()->mistakes(), 1);
        QCOMPARE(rig.sfx->played.count(Sfx::wrong), 1);
        rig.game().update(0.31);
        QCOMPARE(rig.paintedBody(wrong), Balloon::colorFor(wrong));
        rig.tap(wrong);
        QCOMPARE(rig.activity()->mistakes(), 2);
        QCOMPARE(rig.sfx->played.count(Sfx::wrong), 2);
        QVERIFY(!rig.activity()->isSolved()); // never revealed: the child keeps trying
    }

    void theRightPopFinishesAndLaterTapsOnlyGrey_data()
    {
        QTest::addColumn<bool>("mistakeFirst");
        QTest::newRow("first try") << false;
        QTest::newRow("after a mistake") << true;
    }

    void theRightPopFinishesAndLaterTapsOnlyGrey()
    {
        QFETCH(bool, mistakeFirst);
        Rig rig("pop");
        if (mistakeFirst) {
            // Takes the option two places after the answer, because the one next to it is needed
            // fresh for the late tap below. The 0.7 s that follow let the grey run out.
            rig.tap(rig.wrongOption(2));
            rig.game().update(0.7);
        }
        const int answer = rig.answer();
        Balloon* right = rig.balloon(answer);
        rig.tap(answer);
        QVERIFY(rig.activity()->isSolved());
        QVERIFY(right->isPopped());
        QCOMPARE(rig.sfx->played.last(), Sfx::correct);
        QCOMPARE(rig.player().mood(), TikoMood::happy);
        QVERIFY(TikoLines::praiseLines().contains(rig.player().bubble()));

        // It swells, shrinks and is gone, while the others keep rising.
        Balloon* other = rig.balloon(rig.wrongOption());
        const double otherY = other->y();
        // The swell lasts 0.18 s and the shrink 0.12 s. After the second step the balloon is out
        // of the game, so the test looks the option up again and leaves the old pointer alone.
        rig.game().update(0.18);
        QCOMPARE(right->scale(), 1.5);
        rig.game().update(0.12);
        QVERIFY(!rig.balloon(answer));
        QCOMPARE(rig.game().balloons().size(), 3);
        QVERIFY(other->y() < otherY);

        // Another tap now: grey for a moment, nothing said, nothing counted.
        const int sounds = int(rig.sfx->played.size());
        const int spoken = int(rig.narrator->spoken.size());
        rig.tap(rig.wrongOption());
        QCOMPARE(other->cooldown(), 0.6);
        QCOMPARE(rig.sfx->played.size(), sounds);
        QCOMPARE(rig.narrator->spoken.size(), spoken);
        QCOMPARE(rig.activity()->mistakes(), mistakeFirst ? 1 : 0);

        // The report is due 1100 ms after the right pop on the virtual clock. The 0.3 s stepped by
        // hand above did not move that clock, so the full delay is still to run.
        rig.clock->advance(1099);
        QCOMPARE(rig.player().stage(), LessonPlayer::Stage::playing);
        rig.clock->advance(1);
        QCOMPARE(rig.player().stage(), LessonPlayer::Stage::results);
        QCOMPARE(rig.player().firstTryCount(), mistakeFirst ? 0 : 1);
    }

    void inCalmModeBalloonsStandInViewAndStillPop()
    {
        Rig rig("pop", Subject::math, true);
        QVERIFY(rig.game().isStill());
        QVERIFY(!rig.activity()->surface()->isRunning());
        const QSizeF sky = rig.game().size();
        // Remembers each balloon's place by its option, to show later that neither a frame nor a
        // refused pop moves it.
        QMap<int, QPointF> places;
        for (const Balloon* b : rig.game().balloons()) {
            // Wholly inside the sky, so every label can be read and tapped.
            QVERIFY(b->y() - 1.25 * b->radius() >= -0.5 && b->y() + 1.25 * b->radius() <= sky.height() + 0.5);
            places.insert(b->optionIndex(), b->position());
        }
        rig.game().update(2.0); // even a frame by hand moves nothing
        for (const Balloon* b : rig.game().balloons())
            QCOMPARE(b->position(), places.value(b->optionIndex()));

        // A wrong pop greys without a jitter, and the grey ends on the clock, with no frames.
        const int wrong = rig.wrongOption();
        rig.tap(wrong);
        QCOMPARE(rig.activity()->mistakes(), 1);
        QCOMPARE(rig.paintedBody(wrong), QColor(0x9E9E9E));
        QCOMPARE(rig.balloon(wrong)->position(), places.value(wrong));
        // No frames run in calm mode, so the 0.6 s cooldown has to end on the clock: at 599 ms a
        // tap is still ignored, and one more millisecond brings the colour back.
        rig.clock->advance(599);
        rig.tap(wrong);
        QCOMPARE(rig.activity()->mistakes(), 1);
        rig.clock->advance(1);
        QCOMPARE(rig.paintedBody(wrong), Balloon::colorFor(wrong));

        // The right one is gone at once, with no swell to watch.
        rig.tap(rig.answer());
        QVERIFY(rig.activity()->isSolved());
        QVERIFY(!rig.balloon(rig.answer()));
        QCOMPARE(rig.game().balloons().size(), 3);
    }

    void leavingBeforeTheDelayReportsNothing()
    {
        Rig rig("pop");
        rig.tap(rig.answer());
        // Read after the pop but before the screen goes, so the log may grow only through a report
        // that arrives too late. The 2000 ms waited are well beyond the 1100 ms delay.
        const qsizetype writes = rig.store->log.size();
        rig.screen.reset();
        rig.clock->advance(2000); // the activity is gone: its report is dropped
        QCOMPARE(rig.store->log.size(), writes);
    }
};

QTEST_MAIN(TestBalloonPop)
#include "test_balloon_pop.moc"
