// The built program, started as a user starts it, on a private X display:
// one instance, the exit codes, and the installed layout.
#include "x_display.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace tiko::test;

namespace {

const QString kTitle = QStringLiteral("Vorad Dade Tiko");
constexpr int kStartTimeoutMs = 20000;
constexpr int kExitTimeoutMs = 15000;

// A user of this machine: a home and a private runtime folder of its own.
class User {
public:
    User()
    {
        QDir(m_home.path()).mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(runtime(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QString home() const { return m_home.path(); }
    QString runtime() const { return QDir(m_home.path()).filePath(QStringLiteral("runtime")); }

    QProcessEnvironment environment(const QString& display) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("HOME"), home());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            env.remove(QString::fromLatin1(name));
        return env;
    }

private:
    QTemporaryDir m_home;
};

// One start of a program; ended on destruction if still running.
class Run {
public:
    Run(const QString& program, const QProcessEnvironment& env)
    {
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(program, {});
        m_process.waitForStarted(kExitTimeoutMs);
    }
    ~Run()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    bool finish() { return m_process.waitForFinished(kExitTimeoutMs); }
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    int exitCode() const { return m_process.exitCode(); }
    QProcess::ExitStatus exitStatus() const { return m_process.exitStatus(); }
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    QByteArray output() { return m_process.readAll(); }

private:
    QProcess m_process;
};

} // namespace

class TestHostProgram : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (XDisplay::serverProgram().isEmpty())
            QSKIP("Xvfb is not installed");
        const QString error = m_display.start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void secondStartSurfacesTheRunningWindow()
    {
        User user;
        Run first(TIKO_HOST_PROGRAM, user.environment(m_display.name()));
        const xcb_window_t window = waitForWindow(first);
        QVERIFY(window);

        const xcb_window_t cover = m_display.cover();
        QVERIFY(m_display.stackIndex(cover) > m_display.stackIndex(window));

        m_display.watchMaps();
        Run second(TIKO_HOST_PROGRAM, user.environment(m_display.name()));
        QVERIFY2(second.finish(), second.output().constData());
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);

        // The second start opened nothing, and the first window is on top.
        QVERIFY(m_display.mappedSinceWatch().isEmpty());
        QCOMPARE(m_display.shownWindows(kTitle), QList<xcb_window_t>{window});
        // The raise reaches the X server on the running program's own time.
        QTRY_VERIFY(m_display.stackIndex(window) > m_display.stackIndex(cover));
        QVERIFY(first.isRunning());
        xcb_destroy_window(m_display.connection(), cover);
        xcb_flush(m_display.connection());
    }

    void startAfterACrashTakesOver()
    {
        User user;
        Run crashed(TIKO_HOST_PROGRAM, user.environment(m_display.name()));
        QVERIFY(waitForWindow(crashed));
        crashed.kill(); // leaves its lock file and socket behind

        Run next(TIKO_HOST_PROGRAM, user.environment(m_display.name()));
        const xcb_window_t window = waitForWindow(next);
        QVERIFY(window);

        // The new instance answers later starts in its turn.
        Run later(TIKO_HOST_PROGRAM, user.environment(m_display.name()));
        QVERIFY(later.finish());
        QCOMPARE(later.exitCode(), 0);
        QCOMPARE(m_display.shownWindows(kTitle), QList<xcb_window_t>{window});
        QVERIFY(next.isRunning());
        QVERIFY2(!later.output().contains("did not answer"), "the later start was not answered");
    }

    void failsWithOneWithoutAWindowSystem()
    {
        User user;
        // A display number no server listens on.
        const QString nowhere = QStringLiteral(":%1").arg(4000 + QCoreApplication::applicationPid() % 1000);
        Run run(TIKO_HOST_PROGRAM, user.environment(nowhere));
        QVERIFY(run.finish());
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 1);
    }

    void installedProgramRuns()
    {
        QTemporaryDir prefix;
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(TIKO_CMAKE_COMMAND, {QStringLiteral("--install"), TIKO_BUILD_DIR, QStringLiteral("--prefix"),
                                           prefix.path(), QStringLiteral("--component"), QStringLiteral("program")});
        QVERIFY(install.waitForFinished(60000));
        QVERIFY2(install.exitCode() == 0, install.readAll().constData());

        const QDir installed(prefix.path());
        QVERIFY(installed.exists(QStringLiteral("data/assets/content/grade1/math.json")));
        QVERIFY(installed.exists(QStringLiteral("data/assets/fonts/OFL.txt")));

        User user;
        Run run(installed.filePath(QStringLiteral("VaredWithTiko")), user.environment(m_display.name()));
        QVERIFY(waitForWindow(run));
    }

private:
    // The program's shown window, once it has one; 0 when it never comes.
    xcb_window_t waitForWindow(Run& run)
    {
        xcb_window_t found = 0;
        XDisplay::waitFor(
            [&] {
                const QList<xcb_window_t> shown = m_display.shownWindows(kTitle);
                found = shown.isEmpty() ? 0 : shown.last();
                return found || !run.isRunning();
            },
            kStartTimeoutMs);
        if (!found)
            qWarning().noquote() << run.output();
        return found;
    }

    XDisplay m_display;
};

QTEST_GUILESS_MAIN(TestHostProgram)
#include "test_host_program.moc"
