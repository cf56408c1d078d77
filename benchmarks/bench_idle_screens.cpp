// What the program costs while a child looks at a screen and does nothing.
// The real application root and its screens, with the real store (in a
// fresh home folder), the real scheduler and frame clock, in a 1280 × 800
// window on a private X display; speech and sound are silent stand-ins, so
// the figures are the screens' own. Each screen is visited, left to settle
// (greetings spoken, Tiko back from talking), then watched doing nothing:
// the share of one core the process used (processor time / wall time).
//
//   bench_idle_screens [--seconds N] [--settle MS] [--screenshots DIR]
//
// With QT_QPA_PLATFORM set it runs on that platform instead of a private
// Xvfb display.
#include "app.h"
#include "core/providers/providers.h"
#include "core/storage/box_store.h"
#include "core/theme.h"
#include "core/voice_providers.h"
#include "cpu_share.h"
#include "fake_narrator.h"
#include "features/parents/parents_gate.h"
#include "features/parents/parents_screen.h"
#include "features/world_map/lesson_node.h"
#include "platform/asset_bundle.h"
#include "widgets/tab_selector.h"
#include "widgets/text_field.h"
#include "widgets/tiko_character.h"
#include "x_display.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>
#include <optional>

using namespace tiko;

namespace {

// Waits in a nested event loop, so timers, animations and repaints go on as in normal use; a plain
// sleep would freeze the screen being watched. The precise timer avoids the 5 % tolerance of Qt's
// default coarse one.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Takes the program from screen to screen and prints one line of figures for each. It only refers
// to the root and the narrator, so both must outlive it. The narrator has to be the one the
// screens speak through, or settle() would end nothing.
class Visit {
public:
    Visit(VaredWithTikoApp& root, test::FakeNarrator& narrator, int settleMs, int seconds, QString screenshots)
        : m_root(root), m_narrator(narrator), m_settleMs(settleMs), m_seconds(seconds),
          m_screenshots(std::move(screenshots))
    {
    }

    Router& router() { return m_root.container().read(routerProvider()); }
    QWidget* screen() { return router().currentScreen(); }

    // Goes to `location`, lets it settle and measures it; false when the
    // program went somewhere else.
    bool measure(const QString& name, const QString& location, const std::function<void()>& prepare = {})
    {
        router().go(location);
        // Gives the router and the event loop time to bring up the new screen, since prepare looks
        // for widgets in the current one.
        runFor(500);
        if (prepare)
            prepare();
        settle();
        // Checked after settling, so a redirect that comes late is caught too, and another
        // screen's figures are not printed under this name.
        if (router().location() != location) {
            std::fprintf(stderr, "%s: the program is at %s, not %s\n", qPrintable(name),
                         qPrintable(router().location()), qPrintable(location));
            return false;
        }
        report(name);
        return true;
    }

    // Speech is ended twice: first what the screen said on opening, then whatever began during the
    // wait, so that the watch starts without an utterance in progress.
    void settle()
    {
        // Tiko's greeting ends as if spoken; the lesson's Tiko goes back to
        // idling 3 s after she spoke.
        m_narrator.finishCurrent();
        runFor(m_settleMs);
        m_narrator.finishCurrent();
    }

    // The mascots are counted before the CPU share is created and the picture is taken after it is
    // read, which keeps the search through the widgets and the extra painting out of the figure.
    void report(const QString& name)
    {
        int mascots = 0;
        int moving = 0;
        // The two counts are independent: a mascot that animates while hidden adds to moving but
        // not to shown, which would point to wasted work.
        for (TikoCharacter* tiko : screen()->findChildren<TikoCharacter*>()) {
            mascots += tiko->isVisible() ? 1 : 0;
            moving += tiko->isAnimating() ? 1 : 0;
        }
        bench::CpuShare share;
        runFor(m_seconds * 1000);
        std::printf("%-20s %-32s %5.2f %% of one core over %.1f s (Tiko shown %d, moving %d)\n", qPrintable(name),
                    qPrintable(router().location()), share.percent(), share.wallSeconds(), mascots, moving);
        // Output to a pipe or file is buffered in blocks; flushing shows each line as soon as its
        // screen is done. With the defaults the eight visits take about 8 x (0.5 + 3.5 + 10) = 112
        // s.
        std::fflush(stdout);
        if (!m_screenshots.isEmpty())
            m_root.window()->grab().save(QDir(m_screenshots).filePath(name + QStringLiteral(".png")));
    }

private:
    VaredWithTikoApp& m_root;
    test::FakeNarrator& m_narrator;
    int m_settleMs;
    int m_seconds;
    QString m_screenshots;
};

// Finds a lesson through the object names of the map's stops: "stop:lesson3" gives "lesson3", as
// the prefix is 5 characters long. Nodes with other names are passed over, and nullopt means that
// no stop was found.
std::optional<QString> firstLessonOn(QWidget* map)
{
    for (LessonNode* stop : map->findChildren<LessonNode*>())
        if (stop->objectName().startsWith(QStringLiteral("stop:")))
            return stop->objectName().mid(5);
    return std::nullopt;
}

int runVisits(const QString& homeDir, int seconds, int settleMs, const QString& screenshots)
{
    // Shared between the container and Visit, so that settle() can end what the screens say.
    auto narrator = std::make_shared<test::FakeNarrator>();
    auto container = std::make_unique<ProviderContainer>();
    container->overrideWithValue<KeyValueStore>(storeProvider(), std::shared_ptr<KeyValueStore>(BoxStore::openIn(homeDir)));
    container->overrideWithValue<Narrator>(narratorProvider(), narrator);
    container->overrideWithValue<SoundEffects>(sfxProvider(), std::make_shared<test::FakeSoundEffects>());
    // Has to come before the container is moved into the root below; the pointer is empty after
    // that.
    loadAppFonts(QDir(container->read(assetBundleProvider()).root()).filePath(QStringLiteral("fonts")));

    QWidget window;
    window.setWindowTitle(QStringLiteral("Vorad Dade Tiko"));
    // Owned by the window through Qt's parent link, so it is not deleted here.
    auto* root = new VaredWithTikoApp(std::move(container), &window);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(root);
    window.resize(1280, 800);
    window.show();
    runFor(1000);

    Visit visit(*root, *narrator, settleMs, seconds, screenshots);
    std::printf("platform %s, window 1280 x 800, %d s per screen after %d ms to settle\n",
                qPrintable(QGuiApplication::platformName()), seconds, settleMs);
    bool ok = visit.measure(QStringLiteral("onboarding"), QStringLiteral("/onboarding"));

    ProfilesNotifier& profiles = root->container().read(profilesProvider());
    // The profile is added directly instead of through the onboarding screen; the short wait lets
    // the program react before the next visit.
    profiles.add(QStringLiteral("Salma"), QStringLiteral("🦊"), 1);
    runFor(200);
    // measure() stands on the left of && so that it runs even after a failed visit; with ok first,
    // one failure would skip all the screens that follow.
    ok = visit.measure(QStringLiteral("home"), QStringLiteral("/home")) && ok;
    ok = visit.measure(QStringLiteral("world map"), QStringLiteral("/subject/math")) && ok;
    const std::optional<QString> lesson = firstLessonOn(visit.screen());
    if (!lesson) {
        std::fprintf(stderr, "the world map shows no lesson\n");
        return 1;
    }
    ok = visit.measure(QStringLiteral("lesson, waiting"), QStringLiteral("/lesson/math/") + *lesson) && ok;
    // Answers the gate in code before settling, so that the wait and the watch both come after the
    // check. Without a gate there is nothing to answer and the screen is measured as it is.
    ok = visit.measure(QStringLiteral("parents' dashboard"), QStringLiteral("/parents"), [&visit] {
        auto* parents = qobject_cast<ParentsScreen*>(visit.screen());
        if (!parents || !parents->gate())
            return;
        ParentsGate* gate = parents->gate();
        gate->answerField()->lineEdit()->setText(QString::number(gate->a() * gate->b()));
        gate->check();
    }) && ok;
    ok = visit.measure(QStringLiteral("rewards, stickers"), QStringLiteral("/rewards")) && ok;
    // The location is the same as in the visit before; choosing the tab with index 1 is what sets
    // this one apart.
    ok = visit.measure(QStringLiteral("rewards, wardrobe"), QStringLiteral("/rewards"), [&visit] {
        if (auto* tabs = visit.screen()->findChild<TabSelector*>(QStringLiteral("tabs")))
            tabs->setCurrentIndex(1);
    }) && ok;
    ok = visit.measure(QStringLiteral("profiles"), QStringLiteral("/profiles")) && ok;
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("seconds"), QStringLiteral("Seconds to watch each screen."), QStringLiteral("N"),
                      QStringLiteral("10")});
    parser.addOption({QStringLiteral("settle"), QStringLiteral("Milliseconds each screen settles first."),
                      QStringLiteral("MS"), QStringLiteral("3500")});
    parser.addOption({QStringLiteral("screenshots"), QStringLiteral("Save a picture of each screen in DIR."),
                      QStringLiteral("DIR")});
    // Gathered by hand because QCoreApplication::arguments() needs an application object, and that
    // must wait until the platform and the home are set below.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    parser.process(arguments);

    // Declared before the application so that it is destroyed after it: the X server must outlast
    // its client.
    std::unique_ptr<test::XDisplay> display;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        if (test::XDisplay::serverProgram().isEmpty()) {
            std::fprintf(stderr, "Xvfb is not installed (or set QT_QPA_PLATFORM, e.g. offscreen)\n");
            return 1;
        }
        display = std::make_unique<test::XDisplay>();
        const QString error = display->start();
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        // Qt picks its platform plug-in while QApplication is constructed, so these must be set by
        // then.
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", display->name().toLatin1());
    }
    // A fresh home: no earlier profiles, settings or recordings.
    QTemporaryDir home;
    QDir(home.path()).mkdir(QStringLiteral("runtime"));
    // Owner-only access, as the XDG base directory rules demand of a runtime folder.
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.filePath(QStringLiteral("runtime")).toLocal8Bit());

    QApplication app(argc, argv);
    // Text that is not a number reads as 0, so "--seconds abc" watches for 1 s. Settling may be 0,
    // which leaves just the fixed 500 ms after each move.
    const int seconds = std::max(1, parser.value(QStringLiteral("seconds")).toInt());
    const int settleMs = std::max(0, parser.value(QStringLiteral("settle")).toInt());
    return runVisits(home.filePath(QStringLiteral("store")), seconds, settleMs,
                     parser.value(QStringLiteral("screenshots")));
}
