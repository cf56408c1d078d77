// The host window and its channel handler, in process on the offscreen
// platform: the three replies, the order of requests, full screen and back,
// and the window staying hidden until the first frame.
#include "app.h"
#include "core/providers/providers.h"
#include "core/router/router.h"
#include "host_start.h"
#include "host_window.h"
#include "platform/method_channel.h"
#include "window_channel.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

using namespace tiko;
using namespace tiko::host;

namespace {

// Where a new window starts on the screen the tests run on.
QRect startOnThisScreen()
{
    // Goes through the same static function whose arithmetic startsWhereItFits checks on fixed
    // numbers, so the other tests hold whatever screen size the platform reports.
    return HostWindow::startGeometry(QGuiApplication::primaryScreen()->availableGeometry());
}

// Records how a window is first shown.
class WindowWatch final : public QObject {
public:
    // Must be built before the window is first shown, or that show goes uncounted. The watch does
    // not own the window.
    explicit WindowWatch(QWidget* window) : m_window(window) { window->installEventFilter(this); }

    int shows = 0;
    bool fullScreenAtFirstShow = false;
    // Runs inside the delivery of the first show event, before the window itself handles it, so it
    // sees the window exactly as it is about to appear.
    std::function<void()> onFirstShow;

protected:
    // Returns false on every path, so the window still receives each event and behaves as it would
    // unwatched.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window)
            return false;
        // The short circuit counts only show events. A second show raises the count to 2 but
        // leaves the recorded state and the callback alone, so a test can tell "shown once" from
        // "shown again".
        if (event->type() == QEvent::Show && ++shows == 1) {
            fullScreenAtFirstShow = m_window->windowState() & Qt::WindowFullScreen;
            if (onFirstShow)
                onFirstShow();
        }
        return false;
    }

private:
    QWidget* m_window;
};

void revealNow(HostWindow& window)
{
    window.revealAfterFirstFrame();
    // The window becomes visible only after events have run, so this polls with the event loop
    // turning instead of checking once.
    QTRY_VERIFY(window.isVisible());
}

} // namespace

// Each test, and each data row, builds its own window and, where it needs one, its own channel
// registry, so full-screen state and handlers never carry over. Only the home folder is shared by
// them all.
class TestHostWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode redirects the settings and data locations but not the documents folder, which
        // is why HOME is replaced as well. Both must happen before any test starts the
        // application.
        QStandardPaths::setTestModeEnabled(true);
        // The application's store goes to the documents folder of this home.
        QVERIFY(m_home.isValid());
        qputenv("HOME", m_home.path().toLocal8Bit());
    }

    // A window of its usual size wherever that fits; on a small laptop screen
    // whatever fits with the frame and above the task bar; never below the
    // smallest size every screen is proven whole at.
    void startsWhereItFits_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("start");
        const QSize least = VaredWithTikoApp::kMinimumSize;
        QTest::newRow("full HD") << QRect(0, 0, 1920, 1040) << QRect(HostWindow::kOrigin, HostWindow::kSize);
        // The window begins 10 in from the corner, and 26 of the width and 58 of the height stay
        // free in total. Here 728 - 58 gives 670, while the width stays 1280 because 1366 - 26 =
        // 1340 leaves room for it.
        QTest::newRow("1366 × 768 laptop") << QRect(0, 0, 1366, 728) << QRect(10, 10, 1280, 670);
        // Both sides shrink: 1024 - 26 = 998 and 728 - 58 = 670.
        QTest::newRow("1024 × 768") << QRect(0, 0, 1024, 728) << QRect(10, 10, 998, 670);
        // The offset counts from the corner of the available area, not of the screen: 40 + 10 =
        // 50.
        QTest::newRow("task bar on top") << QRect(0, 40, 1920, 1040) << QRect(QPoint(10, 50), HostWindow::kSize);
        // The same sums would leave 774 by 502, and the minimum wins over them even if the window
        // then runs past the area.
        QTest::newRow("smaller than the least") << QRect(0, 0, 800, 560) << QRect(QPoint(10, 10), least);
        // An empty rectangle means the size is unknown, so the usual size is expected and not the
        // minimum.
        QTest::newRow("no screen known") << QRect() << QRect(HostWindow::kOrigin, HostWindow::kSize);
    }
    void startsWhereItFits()
    {
        QFETCH(QRect, available);
        QFETCH(QRect, start);
        QCOMPARE(HostWindow::startGeometry(available), start);
    }

    void channelReplies_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<QString>("errorCode");
        QTest::addColumn<QString>("errorMessage");
        // The window starts out windowed, so a rejected request must leave this false.
        QTest::addColumn<bool>("fullScreenAfter");

        const QString bad = QStringLiteral("bad-arguments");
        const QString expects = QStringLiteral("setFullScreen expects a bool");
        const QString setFullScreen = QStringLiteral("setFullScreen");
        QTest::newRow("true") << setFullScreen << QVariant(true) << QString() << QString() << true;
        QTest::newRow("false") << setFullScreen << QVariant(false) << QString() << QString() << false;
        QTest::newRow("no argument") << setFullScreen << QVariant() << bad << expects << false;
        // QVariant would convert 1, or the text in the next row, to a bool; these rows require the
        // handler to check the type and not merely convert.
        QTest::newRow("number") << setFullScreen << QVariant(1) << bad << expects << false;
        QTest::newRow("text") << setFullScreen << QVariant(QStringLiteral("true")) << bad << expects << false;
        QTest::newRow("list of a bool") << setFullScreen << QVariant(QVariantList{true}) << bad << expects << false;
        // Differs from the real name only in the case of one letter, so names must match exactly.
        // The empty message tells the test to compare the code alone.
        QTest::newRow("other method") << QStringLiteral("setFullscreen") << QVariant(true)
                                      << QStringLiteral("unimplemented") << QString() << false;
    }

    void channelReplies()
    {
        QFETCH(QString, method);
        QFETCH(QVariant, argument);
        QFETCH(QString, errorCode);
        QFETCH(QString, errorMessage);
        QFETCH(bool, fullScreenAfter);

        MethodChannelRegistry channels;
        HostWindow window;
        WindowChannel::install(channels, &window);
        revealNow(window);

        const Future<QVariant> reply = channels.invoke(kWindowChannel, method, argument);
        QTRY_VERIFY(reply.isDone());
        // The window's own record of the mode and Qt's window state are separate answers and must
        // agree.
        QCOMPARE(window.isFullScreenMode(), fullScreenAfter);
        QCOMPARE(window.isFullScreen(), fullScreenAfter);
        if (errorCode.isEmpty()) {
            QVERIFY2(reply.hasValue(), qPrintable(reply.errorMessage()));
            QVERIFY(reply.value().isNull());
            return;
        }
        QVERIFY(reply.hasError());
        try {
            // The future holds its error as an exception pointer, so rethrowing is how the test
            // reaches the code and message. The message carries the code in front, as in
            // "bad-arguments: setFullScreen expects a bool".
            std::rethrow_exception(reply.error());
        } catch (const ChannelError& e) {
            QCOMPARE(e.code(), errorCode);
            if (!errorMessage.isEmpty())
                QCOMPARE(e.message(), errorCode + QStringLiteral(": ") + errorMessage);
        }
    }

    void systemAnimationsAnswerWhatTheSystemSays()
    {
        const QString method = QStringLiteral("systemAnimations");
        // A system without the setting, or one that cannot read it, leaves the method unanswered.
        QCOMPARE(WindowChannel::handle(nullptr, method, {}).kind, ChannelReply::Kind::notImplemented);
        // A reader that exists but returns an empty optional must give the same reply as no reader
        // at all. The null window shows that this query does not need one.
        QCOMPARE(WindowChannel::handle(nullptr, method, {}, [] { return std::optional<bool>(); }).kind,
                 ChannelReply::Kind::notImplemented);
        // False matters as much as true: an optional holding false is still an answer and must not
        // be taken for a missing one.
        for (const bool shown : {false, true}) {
            MethodChannelRegistry channels;
            HostWindow window;
            WindowChannel::install(channels, &window, [shown] { return std::optional<bool>(shown); });
            const Future<QVariant> reply = channels.invoke(kWindowChannel, method, QVariant());
            QTRY_VERIFY(reply.isDone());
            QVERIFY(reply.hasValue());
            QCOMPARE(reply.value(), QVariant(shown));
            QVERIFY(!window.isFullScreenMode());
        }
    }

    void callsAfterTheWindowIsGoneStillSucceed()
    {
        MethodChannelRegistry channels;
        auto window = std::make_unique<HostWindow>();
        WindowChannel::install(channels, window.get());
        // The handler stays registered after its window is destroyed, so it has to notice the
        // loss. The request then has nothing to act on but is still answered as a success.
        window.reset();
        const Future<QVariant> reply = channels.invoke(kWindowChannel, QStringLiteral("setFullScreen"), true);
        QTRY_VERIFY(reply.isDone());
        QVERIFY(reply.hasValue());
    }

    void requestsAreHandledInOrder()
    {
        MethodChannelRegistry channels;
        HostWindow window;
        WindowChannel::install(channels, &window);
        revealNow(window);
        QList<bool> changes;
        connect(&window, &HostWindow::fullScreenChanged, this, [&changes](bool on) { changes.append(on); });

        // From windowed, the first true enters, the second changes nothing, the empty value is
        // refused, the first false leaves, the second changes nothing and the last true enters
        // again: three changes for six requests.
        const QList<QVariant> requests{true, true, QVariant(), false, false, true};
        QList<int> answered;
        // All six are sent without waiting for a reply. The callback also runs for the refused
        // one, so index 2 keeps its place in the order.
        for (int i = 0; i < requests.size(); ++i)
            channels.invoke(kWindowChannel, QStringLiteral("setFullScreen"), requests[i]).onDone([&answered, i] {
                answered.append(i);
            });
        QTRY_COMPARE(answered.size(), requests.size());
        QCOMPARE(answered, (QList<int>{0, 1, 2, 3, 4, 5}));
        // A request for the state the window is already in changes nothing.
        QCOMPARE(changes, (QList<bool>{true, false, true}));
        QTRY_VERIFY(window.isFullScreen());
        QTRY_COMPARE(window.geometry(), window.screen()->geometry());
    }

    void fullScreenAndBackRestoresTheGeometry_data()
    {
        QTest::addColumn<QRect>("placement");
        QTest::addColumn<bool>("twice");
        QTest::newRow("as created") << QRect() << false;
        QTest::newRow("moved and resized") << QRect(200, 150, 900, 640) << false;
        QTest::newRow("entered twice") << QRect(40, 30, 1000, 640) << true;
    }

    void fullScreenAndBackRestoresTheGeometry()
    {
        QFETCH(QRect, placement);
        QFETCH(bool, twice);

        HostWindow window;
        revealNow(window);
        // An invalid rectangle stands for "leave the window where it was created".
        if (placement.isValid()) {
            window.resize(placement.size());
            window.move(placement.topLeft());
        }
        const QRect start = startOnThisScreen();
        QTRY_COMPARE(window.pos(), placement.isValid() ? placement.topLeft() : start.topLeft());
        // Taken once the move has settled and before full screen, as the values to come back to.
        const QPoint pos = window.pos();
        const QSize size = window.size();
        QCOMPARE(size, placement.isValid() ? placement.size() : start.size());

        window.setFullScreen(true);
        // Entering again must not save the full-screen geometry over the windowed one, or leaving
        // would restore the wrong size.
        if (twice)
            window.setFullScreen(true);
        // Waits for the entry to complete, so the way back starts from a window that really fills
        // the screen.
        QTRY_VERIFY(window.isFullScreen());
        QTRY_COMPARE(window.geometry(), window.screen()->geometry());

        window.setFullScreen(false);
        QTRY_VERIFY(!window.isFullScreen());
        QTRY_COMPARE(window.size(), size);
        QTRY_COMPARE(window.pos(), pos);
    }

    void fullScreenBeforeTheFirstFrameOpensFullScreen()
    {
        HostWindow window;
        // Installed before the reveal, so it catches the very first show.
        WindowWatch watch(&window);
        window.setFullScreen(true);
        QVERIFY(!window.isVisible());
        revealNow(window);
        // Never shown windowed first; leaving full screen goes to where the
        // window was created.
        QVERIFY(watch.fullScreenAtFirstShow);
        QTRY_COMPARE(window.geometry(), window.screen()->geometry());
        window.setFullScreen(false);
        QTRY_VERIFY(!window.isFullScreen());
        QTRY_COMPARE(window.size(), startOnThisScreen().size());
        QTRY_COMPARE(window.pos(), startOnThisScreen().topLeft());
    }

    void windowStaysHiddenUntilTheFirstFrame()
    {
        MethodChannelRegistry channels;
        HostWindow window;
        WindowWatch watch(&window);
        QSize rootSizeAtShow;
        QSize windowSizeAtShow;
        bool screenAtShow = false;
        // Only records what it sees, apart from requiring the root widget; the values are compared
        // after the reveal, in the test body.
        watch.onFirstShow = [&] {
            auto* root = window.findChild<VaredWithTikoApp*>();
            QVERIFY(root);
            rootSizeAtShow = root->size();
            windowSizeAtShow = window.size();
            QWidget* screen = root->container().read(routerProvider()).currentScreen();
            screenAtShow = screen && screen->isVisibleTo(&window);
        };

        // Arguments the program does not know must not stop it from starting.
        QVERIFY(startApplication(window, channels, {QStringLiteral("--ignored"), QStringLiteral("argument")}));
        QCOMPARE(window.geometry(), startOnThisScreen());
        // The size every screen is proven whole at.
        QCOMPARE(window.minimumSize(), VaredWithTikoApp::kMinimumSize);
        // A request below the minimum is raised to it, even while the window is hidden.
        window.resize(640, 480);
        QCOMPARE(window.size(), VaredWithTikoApp::kMinimumSize);
        window.resize(startOnThisScreen().size());
        // No events have been processed since the start, so the window must still be hidden here;
        // showing it directly from startApplication would fail this.
        QVERIFY(!window.isVisible());
        QCOMPARE(watch.shows, 0);

        QTRY_VERIFY(window.isRevealed());
        QCOMPARE(watch.shows, 1);
        // Laid out, with the first screen in place, when it first shows; and
        // the start-up's full-screen request was honoured by that first show.
        QVERIFY(screenAtShow);
        QCOMPARE(rootSizeAtShow, windowSizeAtShow);
        QVERIFY(watch.fullScreenAtFirstShow);
        QCOMPARE(window.windowTitle(), QStringLiteral("Vorad Dade Tiko"));
    }

private:
    // Lives as long as the test object, so the store's folder outlasts every window, and is
    // deleted with it.
    QTemporaryDir m_home;
};

// Creates the application object before the first test function runs; the widgets and the primary
// screen used above depend on it.
QTEST_MAIN(TestHostWindow)
#include "test_host_window.moc"
