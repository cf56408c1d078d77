/*
 * Checks futures, the virtual scheduler, the provider container, notifiers and background tasks.
 * Most cases are synchronous: a Promise is completed by hand or a VirtualScheduler is moved with
 * advance(), and the outcome is checked on the next line. The BackgroundTask cases use real
 * threads, with semaphores to know how far the work has come and the event loop to deliver its
 * outcome. Provider factories write to the shared g_log, which init() clears before each slot, so
 * its order shows what was built and freed, and when.
 */
#include "core/providers/notifier.h"
#include "core/providers/provider_container.h"
#include "platform/background_task.h"
#include "platform/future.h"
#include "platform/scheduler.h"

#include <QDeadlineTimer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>

using namespace tiko;

namespace {

// Logs its own construction and destruction, so a test can read lifetimes as a list of strings.
// The log is borrowed and has to outlive the object; g_log does, as the containers are local to
// the slots.
struct Counted {
    // The parameter has been moved from by the time the body runs, so the text must come from
    // this->name.
    explicit Counted(QStringList* log, QString name) : log(log), name(std::move(name)) { log->append("make " + this->name); }
    ~Counted() { log->append("free " + name); }
    QStringList* log;
    QString name;
};

QStringList g_log;

// The function-local static gives every caller the same Provider object, so reads, overrides and
// isBuilt() all refer to one provider.
const Provider<Counted>& baseProvider()
{
    static const Provider<Counted> p{"base", [](ProviderContainer&) {
                                         return std::make_shared<Counted>(&g_log, QStringLiteral("base"));
                                     }};
    return p;
}

const Provider<Counted>& dependentProvider()
{
    static const Provider<Counted> p{"dependent", [](ProviderContainer& c) {
                                         // Reading base before making the own value puts "make
                                         // base" ahead of "make dependent" in the log. The value
                                         // itself is not used.
                                         c.read(baseProvider());
                                         return std::make_shared<Counted>(&g_log, QStringLiteral("dependent"));
                                     }};
    return p;
}

const Provider<int>& selfProvider()
{
    // A deliberate cycle: the factory reads its own provider. The inner selfProvider() call
    // happens only when the factory runs, by which time the static is initialised.
    static const Provider<int> p{"self", [](ProviderContainer& c) {
                                     return std::make_shared<int>(c.read(selfProvider()) + 1);
                                 }};
    return p;
}

const FamilyProvider<int, QString>& familyProvider()
{
    static const FamilyProvider<int, QString> p{"family", [](ProviderContainer&, const int& key) {
                                                    // One entry per build, not per read, which lets the
                                                    // test count how often a key was built.
                                                    g_log.append(QStringLiteral("family %1").arg(key));
                                                    return std::make_shared<QString>(QString::number(key * 10));
                                                }};
    return p;
}

} // namespace

class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    void init() { g_log.clear(); }

    void futureCompletesOnceAndRunsEachCallbackOnce()
    {
        Promise<int> promise;
        Future<int> future = promise.future();
        QList<int> seen;
        future.onDone([&] { seen.append(future.value()); });
        QVERIFY(!future.isDone());
        promise.complete(7);
        // The first completion wins: neither the second value nor the late error changes the
        // result or runs the callback again.
        promise.complete(8);
        promise.failWith(FormatError(QStringLiteral("late")));
        QCOMPARE(seen, QList<int>{7});
        QCOMPARE(future.value(), 7);
        QVERIFY(!future.hasError());
        // Added after completion: runs at once, once.
        future.onDone([&] { seen.append(-1); });
        QCOMPARE(seen, (QList<int>{7, -1}));
    }

    void thenChainsValuesAndPassesErrorsOn()
    {
        Promise<int> source;
        bool skipped = true;
        Future<QString> text = source.future().then([](int v) { return QString::number(v * 2); });
        // An exception thrown in a then() callback becomes the error of the future that then()
        // returned.
        Future<void> failed = text.then([](const QString&) -> void { throw RangeError(QStringLiteral("boom")); });
        // The future before it failed, so this callback is skipped and the error is passed on.
        Future<int> afterError = failed.then([&] {
            skipped = false;
            return 1;
        });
        // A callback that returns a Future is flattened: the result is a Future<int> that ends as
        // 21 + 1 = 22, not a future inside a future.
        Future<int> nested = source.future().then([](int v) { return Future<int>::ready(v + 1); });
        source.complete(21);
        QCOMPARE(text.value(), QStringLiteral("42"));
        QVERIFY(failed.hasError());
        QCOMPARE(failed.errorMessage(), QStringLiteral("boom"));
        QVERIFY(afterError.hasError());
        QVERIFY(skipped);
        QCOMPARE(nested.value(), 22);
    }

    void firstOrTimeoutPicksWhicheverComesFirst()
    {
        VirtualScheduler clock;
        Promise<void> slow;
        Promise<void> quick;
        // Both limits fall at 5000 ms. quick completes at 1000 and gives true; slow is still open
        // at 1000 + 4000 and gives false.
        Future<bool> slowResult = firstOrTimeout(slow.future(), clock, 5000);
        Future<bool> quickResult = firstOrTimeout(quick.future(), clock, 5000);
        clock.advance(1000);
        quick.complete();
        QVERIFY(quickResult.isDone() && quickResult.value());
        QVERIFY(!slowResult.isDone());
        clock.advance(4000);
        QVERIFY(slowResult.isDone());
        QVERIFY(!slowResult.value());
        slow.complete(); // late completion changes nothing
        QVERIFY(!slowResult.value());
        QCOMPARE(clock.pendingCount(), 0);
        // A future that is already done gives true without the clock moving.
        QVERIFY(firstOrTimeout(Future<int>::ready(1), clock, 10).value());
    }

    void virtualClockRunsTasksInDueOrder()
    {
        VirtualScheduler clock;
        QStringList ran;
        clock.after(300, [&] { ran << "b300"; });
        clock.after(100, [&] { ran << "a100"; });
        clock.after(300, [&] { ran << "c300"; });
        const auto cancelled = clock.after(200, [&] { ran << "never"; });
        const auto tick = clock.every(250, [&] { ran << QStringLiteral("tick%1").arg(clock.nowMs()); });
        clock.cancel(cancelled);
        // At 299 the tasks for 100 and 250 have run, and the cancelled one for 200 has not. Inside
        // a task nowMs() is that task's due time, hence "tick250" and not "tick299".
        clock.advance(299);
        QCOMPARE(ran, (QStringList{"a100", "tick250"}));
        // Both tasks due at 300 run now, in the order they were added.
        clock.advance(1);
        QCOMPARE(ran, (QStringList{"a100", "tick250", "b300", "c300"}));
        // The next tick would be due at 500, so without this cancel the following advance would
        // add entries.
        clock.cancel(tick);
        clock.advance(1000);
        QCOMPARE(ran.size(), 4);
        QCOMPARE(clock.nowMs(), 1300);

        // A task that schedules another inside the same advance runs when due.
        QStringList nested;
        // The clock stands at 1300, so the outer task runs at 1310 and the inner one at 1320, well
        // before the advance ends at 1400.
        clock.after(10, [&] { clock.after(10, [&] { nested << QStringLiteral("at%1").arg(clock.nowMs()); }); });
        clock.advance(100);
        QCOMPARE(nested, QStringList{"at1320"});
    }

    void schedulerDropsTasksOfDestroyedContexts()
    {
        VirtualScheduler clock;
        bool ran = false;
        auto* context = new QObject;
        clock.after(10, context, [&] { ran = true; });
        // Deleting the context before the due time is enough; the task needs no cancel().
        delete context;
        clock.advance(20);
        QVERIFY(!ran);
    }

    void containerBuildsLazilyOnceAndFreesInReverse()
    {
        {
            ProviderContainer c;
            QVERIFY(g_log.isEmpty());
            Counted& d1 = c.read(dependentProvider());
            Counted& d2 = c.read(dependentProvider());
            QCOMPARE(&d1, &d2);
            QCOMPARE(g_log, (QStringList{"make base", "make dependent"}));
            QVERIFY(c.isBuilt(baseProvider()));
        }
        // Reverse order keeps base alive until the dependent that read it is gone.
        QCOMPARE(g_log, (QStringList{"make base", "make dependent", "free dependent", "free base"}));
    }

    void overridesAndFamiliesAndCycles()
    {
        ProviderContainer c;
        // Set before the first read, so the real factory does not run. The fake still logs "make
        // fake", which is why the checks below filter g_log.
        c.overrideWithValue(baseProvider(), std::make_shared<Counted>(&g_log, QStringLiteral("fake")));
        QCOMPARE(c.read(baseProvider()).name, QStringLiteral("fake"));

        QCOMPARE(c.read(familyProvider(), 2), QStringLiteral("20"));
        QCOMPARE(c.read(familyProvider(), 3), QStringLiteral("30"));
        QCOMPARE(&c.read(familyProvider(), 2), &c.read(familyProvider(), 2));
        // Four reads with two different keys have built only two values.
        QCOMPARE(g_log.filter("family"), (QStringList{"family 2", "family 3"}));
        // Drops the value for key 2, so the next read builds it again and adds a third entry.
        c.invalidate(familyProvider(), 2);
        c.read(familyProvider(), 2);
        QCOMPARE(g_log.filter("family").size(), 3);

        QVERIFY_THROWS_EXCEPTION(ArgumentError, c.read(selfProvider()));
        // The failed build leaves nothing behind that counts as built.
        QVERIFY(!c.isBuilt(selfProvider()));
    }

    void selectionNotifiesOnlyOnRealChange()
    {
        ValueNotifier<int> lang(0);
        QSignalSpy spy(&lang, &NotifierBase::changed);
        // Setting the value it already holds is silent; below, setting 1 twice signals once.
        lang.set(0);
        QCOMPARE(spy.count(), 0);
        lang.set(1);
        lang.set(1);
        QCOMPARE(spy.count(), 1);
    }

    void asyncValueMovesFromLoadingToDataOrError()
    {
        Promise<QString> p;
        AsyncValue<QString> loading(p.future());
        QSignalSpy spy(&loading, &NotifierBase::changed);
        QVERIFY(loading.isLoading());
        p.complete(QStringLiteral("ok"));
        QCOMPARE(spy.count(), 1);
        QVERIFY(loading.hasValue());
        QCOMPARE(loading.value(), QStringLiteral("ok"));

        // Made from a future that has already failed, it shows the error at once.
        AsyncValue<QString> failed(Future<QString>::failedWith(FormatError(QStringLiteral("bad file"))));
        QVERIFY(failed.hasError());
        QCOMPARE(failed.errorMessage(), QStringLiteral("bad file"));
    }

    // The work runs elsewhere; its value or error reaches the Future on the
    // thread that made the task, and only through that thread's event loop.
    void backgroundTaskHandsItsOutcomeToTheThreadThatMadeIt()
    {
        // Atomic because the worker writes it and this thread reads it.
        std::atomic<QThread*> workedOn{nullptr};
        QSemaphore worked;
        BackgroundTask<int> task([&](std::stop_token) {
            workedOn = QThread::currentThread();
            worked.release();
            return 42;
        });
        BackgroundTask<int> failing([](std::stop_token) -> int { throw RangeError(QStringLiteral("boom")); });
        QThread* completedOn = nullptr;
        task.future().onDone([&] { completedOn = QThread::currentThread(); });

        QVERIFY(worked.tryAcquire(1, 20000));
        // The work has run, but its outcome still waits for this thread's event loop, which
        // qWaitFor turns on the next line.
        QVERIFY(!task.future().isDone()); // the event loop has not turned yet
        QVERIFY(QTest::qWaitFor([&] { return task.future().isDone() && failing.future().isDone(); }, 20000));
        QCOMPARE(task.future().value(), 42);
        QVERIFY(workedOn.load() != QThread::currentThread());
        QCOMPARE(completedOn, QThread::currentThread());
        QCOMPARE(failing.future().errorMessage(), QStringLiteral("boom"));
    }

    void destroyingABackgroundTaskStopsItWaitsAndDropsItsOutcome()
    {
        QSemaphore started;
        std::atomic<bool> stopSeen{false};
        std::atomic<bool> finished{false};
        Future<int> future;
        {
            BackgroundTask<int> task([&](std::stop_token stop) {
                started.release();
                const QDeadlineTimer bound(20000); // a task that ignored the stop fails, not hangs
                while (!stop.stop_requested() && !bound.hasExpired())
                    QThread::msleep(1);
                stopSeen = stop.stop_requested();
                finished = true;
                return 1;
            });
            future = task.future();
            // Waits until the work is running, so that leaving the block tests stopping a running
            // task, not one that never began.
            QVERIFY(started.tryAcquire(1, 20000));
        }
        // The flag is set at the end of the work, so finding it true here means the destructor
        // waited for the worker.
        QVERIFY(finished);
        QVERIFY(stopSeen);
        // Gives an outcome that was still queued the chance to arrive, which it must not.
        QCoreApplication::processEvents();
        QVERIFY(!future.isDone());
    }
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "test_platform.moc"
