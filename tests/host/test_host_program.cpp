// The built program, started as a user starts it, on a private X display:
// one instance, the exit codes, and the installed layout.
#include "x_display.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <optional>

using namespace tiko::test;

namespace {

const QString kTitle = QStringLiteral("Vorad Dade Tiko");
constexpr int kStartTimeoutMs = 20000;
constexpr int kExitTimeoutMs = 15000;
// The first screen must be up this soon after the start; sanitizer builds run
// several times slower.
#ifdef TIKO_SLOW_BUILD
constexpr double kFirstFrameLimitMs = 5000;
#else
constexpr double kFirstFrameLimitMs = 1000;
#endif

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

// Started programs that hold `home` in their environment.
QList<qint64> processesOf(const QString& home)
{
    QList<qint64> found;
    const QByteArray mark = "HOME=" + home.toLocal8Bit() + '\0';
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        QFile environ(QStringLiteral("/proc/%1/environ").arg(entry));
        if (isPid && pid != QCoreApplication::applicationPid() && environ.open(QIODevice::ReadOnly)
            && environ.readAll().contains(mark))
            found.append(pid);
    }
    return found;
}

// A value of the program's store, read as another program would.
std::optional<QString> storedValue(const QString& home, const QString& key)
{
    const QByteArray path = QDir(home).filePath(QStringLiteral("Documents/vared_with_tiko/app.db")).toUtf8();
    sqlite3* db = nullptr;
    std::optional<QString> value;
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM box WHERE key = ?", -1, &statement, nullptr) == SQLITE_OK) {
            const QByteArray k = key.toUtf8();
            sqlite3_bind_text(statement, 1, k.constData(), int(k.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(statement) == SQLITE_ROW)
                value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return value;
}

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

#ifdef TIKO_HAVE_XTEST
    // A speech service that accepts connections and never answers: the
    // speech library waits for its reply for good.
    void silentSpeechServiceHoldsNothingUp()
    {
        User user;
        QLocalServer speech;
        const QString socket = QDir(user.home()).filePath(QStringLiteral("speech.sock"));
        QVERIFY(speech.listen(socket));
        QProcessEnvironment env = user.environment(m_display.name());
        env.insert(QStringLiteral("SPEECHD_ADDRESS"), QStringLiteral("unix_socket:") + socket);

        QElapsedTimer clock;
        clock.start();
        Run run(TIKO_HOST_PROGRAM, env);
        xcb_window_t window = 0;
        double drawnMs = -1;
        XDisplay::waitFor(
            [&] {
                const QList<xcb_window_t> shown = m_display.shownWindows(kTitle);
                window = shown.isEmpty() ? 0 : shown.last();
                if (window && XDisplay::hasDrawn(m_display.grab(window)))
                    drawnMs = double(clock.elapsed());
                return drawnMs >= 0 || !run.isRunning();
            },
            kStartTimeoutMs, 5);
        QVERIFY2(drawnMs >= 0, run.output().constData());
        QVERIFY2(drawnMs <= kFirstFrameLimitMs, qPrintable(QStringLiteral("first screen after %1 ms").arg(drawnMs)));
        // The engine did reach the service, and waits for it.
        QVERIFY(speech.waitForNewConnection(10000));

        // A name typed, then Enter: the child is saved and the program goes home.
        m_display.type(window, QStringLiteral("sara\n"));
        QTRY_VERIFY_WITH_TIMEOUT(storedValue(user.home(), QStringLiteral("profiles")).value_or(QString()).contains(
                                     QStringLiteral("\"Sara\"")),
                                 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!storedValue(user.home(), QStringLiteral("activeProfile")).value_or(QString()).isEmpty(),
                                 10000);
        QVERIFY(run.isRunning());

        // Closing does not wait for the engine that never answered.
        m_display.close(window);
        QVERIFY2(run.finish(), "the program did not end after its window was closed");
        const QByteArray output = run.output();
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, output.constData());
        QTRY_COMPARE(processesOf(user.home()), QList<qint64>());
    }
#endif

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
