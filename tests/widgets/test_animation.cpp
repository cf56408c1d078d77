/*
 * Checks the animation tickers against virtual time: a test starts them on the fixture's clock,
 * advances the scheduler by a number of milliseconds and compares values that follow exactly from
 * the elapsed time. The clock holds one pending scheduler task while something moves and none when
 * everything rests. Later tests cover the finish-all switch, which ends animations at once and
 * holds loops, and the calm mode that drives it from a choice or a system setting. Those calm
 * tests also need the real event loop, because the system's answer arrives through it.
 */
#include "core/providers/providers.h"
#include "platform/animation/animated_value.h"
#include "platform/animation/animation.h"
#include "core/animation_providers.h"
#include "platform/animation/loop_animation.h"
#include "platform/method_channel.h"

#include "clock_fixture.h"

#include <QtTest>

#include <memory>

using namespace tiko;

class TestAnimation : public QObject, protected test::ClockFixture {
    Q_OBJECT

private slots:
    // QtTest runs this before every test function and every data row, so each starts with a fresh
    // clock and no tickers or switches left from the one before.
    void init()
    {
        startClock();
    }
    void cleanup()
    {
        stopClock();
    }

    // The clock's single task must outlive the first animation and go with the last. At 120 ms the
    // 100 ms one is over while the 300 ms one still needs frames; at 320 ms both are done.
    void clockRunsOnlyWhileSomethingMoves()
    {
        Animation a(*clock, 100);
        QVERIFY(!clock->isRunning());
        QCOMPARE(scheduler->pendingCount(), 0);
        a.start();
        QVERIFY(clock->isRunning());
        QCOMPARE(scheduler->pendingCount(), 1);
        Animation b(*clock, 300);
        b.start();
        QCOMPARE(scheduler->pendingCount(), 1); // one task for all animations
        scheduler->advance(120);
        QVERIFY(!a.isRunning());
        QVERIFY(clock->isRunning());
        scheduler->advance(200);
        QVERIFY(!b.isRunning());
        QVERIFY(!clock->isRunning());
        QCOMPARE(scheduler->pendingCount(), 0);
    }

    // value() is worked out from the current time, not from the last frame: 50 of 200 ms gives
    // exactly 0.25 although 50 is no multiple of the frame length. InQuad squares that progress,
    // 0.25 * 0.25 = 0.0625.
    void valueFollowsTimeAndCurve()
    {
        Animation linear(*clock, 200);
        Animation eased(*clock, 200, QEasingCurve(QEasingCurve::InQuad));
        QCOMPARE(linear.value(), 1.0); // never run: at rest at its end
        int frames = 0;
        int finished = 0;
        linear.setOnFrame([&] { ++frames; });
        linear.setOnFinished([&] { ++finished; });
        linear.start();
        eased.start();
        QCOMPARE(linear.value(), 0.0);
        scheduler->advance(50);
        QCOMPARE(linear.value(), 0.25);
        QCOMPARE(eased.value(), 0.0625);
        QVERIFY(frames >= 3);
        scheduler->advance(150);
        QCOMPARE(linear.value(), 1.0);
        QCOMPARE(finished, 0); // it ends on the first frame past its time
        scheduler->advance(FrameClock::kFrameMs);
        QVERIFY(!linear.isRunning());
        QCOMPARE(finished, 1);
    }

    // The second start() drops the 60 ms already run, so 40 ms later the value is 40 / 100 = 0.4
    // rather than 1.0. After stop() time no longer counts and the finished callback stays silent.
    void restartBeginsAgainAndStopHolds()
    {
        Animation a(*clock, 100);
        int finished = 0;
        a.setOnFinished([&] { ++finished; });
        a.start();
        scheduler->advance(60);
        a.start();
        QCOMPARE(a.value(), 0.0);
        scheduler->advance(40);
        QCOMPARE(a.value(), 0.4);
        a.stop();
        scheduler->advance(200);
        QCOMPARE(a.value(), 0.4);
        QCOMPARE(finished, 0); // stopped, not finished
        QVERIFY(!clock->isRunning());
    }

    void finishAllPutsEverythingAtItsEnd()
    {
        Animation running(*clock, 1000);
        int finished = 0;
        running.setOnFinished([&] { ++finished; });
        LoopAnimation loop(*clock, 2400);
        running.start();
        loop.start();
        scheduler->advance(600);
        // Takes effect inside the call: the running animation jumps to 1.0 and reports its end
        // with no time advanced. The loop has no end to jump to, so it keeps 600 / 2400 = 0.25.
        clock->setFinishAll(true);
        QCOMPARE(running.value(), 1.0);
        QCOMPARE(finished, 1);
        QVERIFY(!clock->isRunning());
        QCOMPARE(loop.value(), 0.25); // a loop holds its phase
        scheduler->advance(1000);
        QCOMPARE(loop.value(), 0.25);
        LoopAnimation stopped(*clock, 2400); // a loop not running stays put
        stopped.seek(0.5);

        // With the switch on, start() itself goes to the end and calls the finished callback,
        // without waking the clock.
        Animation later(*clock, 500);
        int laterFinished = 0;
        later.setOnFinished([&] { ++laterFinished; });
        later.start();
        QCOMPARE(later.value(), 1.0);
        QCOMPARE(laterFinished, 1);
        QVERIFY(!clock->isRunning());

        // Switched off again (calm mode turned off): the loop runs on from
        // where it was held; what had ended stays ended.
        clock->setFinishAll(false);
        QVERIFY(clock->isRunning());
        // The 1000 ms spent on hold do not count: 0.25 + 600 / 2400 = 0.5.
        scheduler->advance(600);
        QCOMPARE(loop.value(), 0.5);
        QCOMPARE(stopped.value(), 0.5);
        QCOMPARE(running.value(), 1.0);
        QCOMPARE(finished, 1);
        loop.stop();
        QVERIFY(!clock->isRunning());
    }

    void loopWrapsAndSeeks()
    {
        LoopAnimation loop(*clock, 2400);
        loop.start();
        scheduler->advance(600);
        QCOMPARE(loop.value(), 0.25);
        // In total 4200 ms have run, 4200 / 2400 = 1.75 turns, and the whole turn is dropped to
        // leave 0.75. seek() wraps in the same way, 1.5 to 0.5, and the loop runs on from there.
        scheduler->advance(2400 + 1200);
        QCOMPARE(loop.value(), 0.75);
        loop.seek(1.5);
        QCOMPARE(loop.value(), 0.5);
        scheduler->advance(240);
        QCOMPARE(loop.value(), 0.6);
        loop.stop();
        QVERIFY(!clock->isRunning());
        scheduler->advance(500);
        QCOMPARE(loop.value(), 0.6);
        loop.start(); // runs on from where it stood
        scheduler->advance(480);
        QCOMPARE(loop.value(), 0.8);
    }

    // A new target starts a full duration from the value shown at that moment. Going back from 50
    // to 0 therefore takes 200 ms again, with 25 at the halfway point.
    void glideTurnsFromWhereItIs()
    {
        AnimatedValue<double> v(*clock, 200, 0.0, QEasingCurve(QEasingCurve::Linear));
        v.setTarget(100.0);
        scheduler->advance(100);
        QCOMPARE(v.value(), 50.0);
        v.setTarget(0.0); // back from the middle, not from 100
        QCOMPARE(v.value(), 50.0);
        scheduler->advance(100);
        QCOMPARE(v.value(), 25.0);
        scheduler->advance(100);
        QCOMPARE(v.value(), 0.0);

        AnimatedValue<QColor> c(*clock, 200, QColor(Qt::black), QEasingCurve(QEasingCurve::Linear));
        c.setTarget(QColor(200, 100, 0));
        scheduler->advance(100);
        QCOMPARE(c.value(), QColor(100, 50, 0));
    }

    // A calm ticker takes every third frame; the clock wakes only as often
    // as its fastest active ticker needs, and slows down again after it.
    void slowTickersTakeEveryNthFrame()
    {
        LoopAnimation calm(*clock, 2400);
        calm.setFrameStride(3);
        int calmFrames = 0;
        calm.setOnFrame([&] { ++calmFrames; });
        calm.start();
        // The wake interval is the greatest common divisor of the active strides times the frame
        // length. A lone stride of 3 gives three frames; 3 beside 1, or 3 beside 2, gives one.
        QCOMPARE(clock->tickIntervalMs(), 3 * FrameClock::kFrameMs);
        scheduler->advance(960);
        QCOMPARE(calmFrames, 20);

        Animation quick(*clock, 480);
        int quickFrames = 0;
        quick.setOnFrame([&] { ++quickFrames; });
        quick.start();
        quickFrames = 0; // start() shows its first value at once
        QCOMPARE(clock->tickIntervalMs(), FrameClock::kFrameMs);
        QCOMPARE(scheduler->pendingCount(), 1);
        calmFrames = 0;
        scheduler->advance(480);
        QCOMPARE(quickFrames, 30);
        QCOMPARE(calmFrames, 10); // still every third frame beside a quick one
        scheduler->advance(FrameClock::kFrameMs); // the frame that finishes it
        QVERIFY(!quick.isRunning());
        QCOMPARE(clock->tickIntervalMs(), 3 * FrameClock::kFrameMs);

        LoopAnimation other(*clock, 1000);
        other.setFrameStride(2);
        other.start();
        QCOMPARE(clock->tickIntervalMs(), FrameClock::kFrameMs); // 2 and 3 meet only on every frame
        other.setFrameStride(3);
        QCOMPARE(clock->tickIntervalMs(), 3 * FrameClock::kFrameMs);
        calmFrames = 0;
        // Taken after 1456 ms, a phase of about 0.607, so adding 480 / 2400 = 0.2 stays below 1.
        // With other timings the loop could wrap here and the plain sum would no longer match.
        const double before = calm.value();
        scheduler->advance(480);
        QCOMPARE(calmFrames, 10);
        QCOMPARE(calm.value(), before + 0.2); // the phase follows time, not frames
        calm.stop();
        other.stop();
        QVERIFY(!clock->isRunning());
        QCOMPARE(clock->tickIntervalMs(), 0);
    }

    void tickersMayFreeEachOtherDuringAFrame()
    {
        auto victim = std::make_unique<Animation>(*clock, 1000);
        Animation killer(*clock, 1000);
        killer.start();
        victim->start();
        // Set after both starts on purpose: start() calls the frame callback at once, so setting
        // it earlier would free the victim before victim->start() uses it. Later frames reset an
        // already empty pointer, which does nothing.
        killer.setOnFrame([&] { victim.reset(); });
        scheduler->advance(50);
        QVERIFY(!victim);
        QCOMPARE(clock->activeCount(), 1);
    }

    void tickerOutlivingItsClockIsInert()
    {
        Animation a(*clock, 100);
        a.start();
        // Destroying the clock also withdraws its scheduled task. The animation notices that its
        // clock is gone, and a later start() puts it at its end value instead of reaching for the
        // clock.
        clock.reset();
        QCOMPARE(scheduler->pendingCount(), 0);
        a.start();
        QCOMPARE(a.value(), 1.0);
    }

    // Calm mode from the parent's choice, or from the system's setting while
    // there is none: -1 stands for unset (no choice; a host that cannot tell).
    void calmFollowsTheChoiceThenTheSystem_data()
    {
        // For the choice, 1 is calm and 0 is moving; for the system, 1 means it animates and 0
        // that it asks for none. The two columns thus point opposite ways, and a choice wins over
        // the system.
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("system");
        QTest::addColumn<bool>("calm");
        QTest::newRow("nothing known") << -1 << -1 << false;
        QTest::newRow("system animates") << -1 << 1 << false;
        QTest::newRow("system asks for none") << -1 << 0 << true;
        QTest::newRow("chosen calm, system animates") << 1 << 1 << true;
        QTest::newRow("chosen moving, system asks for none") << 0 << 0 << false;
        QTest::newRow("chosen calm, host cannot tell") << 1 << -1 << true;
    }

    void calmFollowsTheChoiceThenTheSystem()
    {
        QFETCH(int, choice);
        QFETCH(int, system);
        QFETCH(bool, calm);
        MethodChannelRegistry channels;
        int asked = 0;
        channels.setHandler(kWindowChannel, [&](const QString& method, const QVariant&) {
            // A negative system value plays a host that cannot tell. It answers not implemented
            // and leaves the counter alone, which is why zero is expected below for those rows.
            if (method != CalmMotion::kSystemAnimationsMethod || system < 0)
                return ChannelReply::notImplemented();
            ++asked;
            return ChannelReply::ok(system == 1);
        });
        CalmMotion motion(*clock, channels);
        if (choice >= 0)
            motion.setChoice(choice == 1);
        QTRY_COMPARE(asked, system < 0 ? 0 : 1);
        // The counter shows that the handler ran, not that its reply has been taken in, so pending
        // events get one more round before the result is compared.
        QCoreApplication::processEvents();
        QCOMPARE(motion.isCalm(), calm);
        QCOMPARE(clock->finishesAll(), calm);

        // Calm: what starts ends at once.
        Animation a(*clock, 200);
        a.start();
        QCOMPARE(a.isRunning(), !calm);
    }

    void calmTouchesTheClockOnlyWhenItChanges()
    {
        MethodChannelRegistry channels;
        // Captured by reference, so changing it later changes what the next askSystem() is told.
        bool systemAnimates = true;
        channels.setHandler(kWindowChannel, [&](const QString&, const QVariant&) {
            return ChannelReply::ok(systemAnimates);
        });
        clock->setFinishAll(true); // as tests and benchmarks set it
        CalmMotion motion(*clock, channels);
        QSignalSpy changes(&motion, &CalmMotion::changed);
        QTest::qWait(0);
        QCoreApplication::processEvents();
        QVERIFY(!motion.isCalm());
        QVERIFY(clock->finishesAll()); // not calm all along: left as it was

        // The system setting changes while the program is away; asked again, it follows.
        systemAnimates = false;
        motion.askSystem();
        QTRY_VERIFY(motion.isCalm());
        QCOMPARE(changes.size(), 1);
        systemAnimates = true;
        motion.askSystem();
        QTRY_VERIFY(!motion.isCalm());
        // Leaving calm mode clears the switch, even though it was already on before calm mode
        // began; the earlier setting is not restored.
        QVERIFY(!clock->finishesAll());
        QCOMPARE(changes.size(), 2);
        motion.setChoice(true);
        QVERIFY(clock->finishesAll());
        // Repeating the same choice emits no further signal: the count stays at three, for calm
        // on, off and on again.
        motion.setChoice(true);
        QCOMPARE(changes.size(), 3);
    }

    void providerUsesTheProgramsScheduler()
    {
        ProviderContainer c;
        auto virtualClock = std::make_shared<VirtualScheduler>();
        // The override comes before the first read of the clock, so that the clock is built on the
        // virtual scheduler. Repeated reads must yield the same clock, or animations in one
        // program would not share a task.
        c.overrideWithValue<Scheduler>(schedulerProvider(), virtualClock);
        FrameClock& fc = c.read(frameClockProvider());
        QCOMPARE(&fc, &c.read(frameClockProvider()));
        Animation a(fc, 100);
        a.start();
        virtualClock->advance(50);
        QCOMPARE(a.value(), 0.5);
    }
};

// No GUI application is needed, since QColor works as a plain value; the core application still
// supplies the event loop for the calm tests. The moc include below is required because the
// Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestAnimation)
#include "test_animation.moc"
