// On a real X server: a window that another program's window wholly covers
// is reported as covered, and the mascot in it takes no frames until it is
// uncovered. Qt alone keeps such a window "exposed".
#include "platform/animation/frame_clock.h"
#include "platform/window_cover.h"
#include "widgets/tiko_character.h"
#include "widgets/tiko_picture.h"
#include "x_display.h"

#include <QApplication>
#include <QWindow>
#include <QtTest>

#include <cstdio>

using namespace tiko;
using tiko::test::XDisplay;

namespace {

// A window with an idling mascot, shown and exposed on the X display.
struct ShownTiko {
    VirtualScheduler scheduler;
    FrameClock clock{scheduler};
    TikoPicture none;
    QWidget window;
    TikoCharacter* tiko = new TikoCharacter(clock, none, TikoMood::idle, 0, 190, &window);

    ShownTiko()
    {
        window.setGeometry(100, 100, 400, 400);
        window.show();
    }
};

} // namespace

class TestWindowCover : public QObject {
    Q_OBJECT
public:
    explicit TestWindowCover(XDisplay& display) : m_display(display) { }

private slots:
    void coveredWindowTakesNoFrames()
    {
        ShownTiko shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        QVERIFY(shown.tiko->isAnimating());
        QWindow* native = shown.window.windowHandle();
        for (int round = 0; round < 2; ++round) {
            const xcb_window_t cover = m_display.cover();
            QTRY_VERIFY(WindowCover::isCovered(native));
            QVERIFY(native->isExposed()); // what Qt alone reports
            QVERIFY(!shown.tiko->isAnimating());
            QVERIFY(!shown.clock.isRunning());
            m_display.uncover(cover);
            QTRY_VERIFY(!WindowCover::isCovered(native));
            QVERIFY(shown.tiko->isAnimating());
        }
    }

    // A window shown again gets a new native window, which is watched too.
    void windowShownAgainIsStillWatched()
    {
        ShownTiko shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        shown.window.windowHandle()->destroy();
        shown.window.hide();
        shown.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        QVERIFY(shown.tiko->isAnimating());
        const xcb_window_t cover = m_display.cover();
        QTRY_VERIFY(!shown.tiko->isAnimating());
        m_display.uncover(cover);
        QTRY_VERIFY(shown.tiko->isAnimating());
    }

private:
    XDisplay& m_display;
};

int main(int argc, char** argv)
{
    if (XDisplay::serverProgram().isEmpty()) {
        std::fprintf(stderr, "Xvfb is not installed\n");
        return 77;
    }
    XDisplay display;
    const QString error = display.start();
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", display.name().toLatin1());
    QApplication app(argc, argv);
    TestWindowCover test(display);
    return QTest::qExec(&test, argc, argv);
}

#include "test_window_cover.moc"
