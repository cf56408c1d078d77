// Start-up of the program as a user sees it, measured from outside on a
// private X display: the time from starting VaredWithTiko to its window
// being on screen with the first screen drawn, and its resident memory five
// seconds after the start, while it shows that first screen.
//
//   bench_host_startup [--runs N] [--program PATH] [--floor PATH] [--screenshot FILE.png]
//
// Every run is a first start in a fresh home folder, then a second start in
// the same home, after a child was made on the first (with the XTest
// extension's headers at build time; else the second start is onboarding
// again). The floor is the same measure for an empty Qt window
// (bench_empty_window), so that the ratio shows what the program adds.
#include "x_display.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using tiko::test::XDisplay;

namespace {

const QString kTitle = QStringLiteral("Vorad Dade Tiko");
constexpr int kMemoryAfterMs = 5000;
constexpr int kGiveUpMs = 30000;

struct Sample {
    double firstFrameMs = -1;
    double residentMiB = -1;
};

double residentMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

// A home of its own, with a private runtime folder.
class Home {
public:
    Home()
    {
        QDir(m_dir.path()).mkdir(QStringLiteral("runtime"));
        QFile::setPermissions(m_dir.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QString path() const { return m_dir.path(); }
    QString runtime() const { return m_dir.filePath(QStringLiteral("runtime")); }

private:
    QTemporaryDir m_dir;
};

Sample measure(XDisplay& display, const QString& program, const Home& home, bool sampleMemory,
               const QString& screenshot)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), display.name());
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.runtime());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        env.remove(QString::fromLatin1(name));

    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});

    Sample sample;
    XDisplay::waitFor(
        [&] {
            const QList<xcb_window_t> shown = display.shownWindows(kTitle);
            if (!shown.isEmpty() && XDisplay::hasDrawn(display.grab(shown.last())))
                sample.firstFrameMs = double(clock.nsecsElapsed()) / 1e6;
            return sample.firstFrameMs >= 0 || process.state() == QProcess::NotRunning;
        },
        kGiveUpMs, 1);

    if (sample.firstFrameMs >= 0 && sampleMemory) {
        XDisplay::waitFor([&] { return clock.elapsed() >= kMemoryAfterMs; }, kMemoryAfterMs + 1000, 20);
        sample.residentMiB = residentMiB(process.processId());
        const QList<xcb_window_t> shown = display.shownWindows(kTitle);
        if (!screenshot.isEmpty() && !shown.isEmpty())
            display.grab(shown.last()).save(screenshot);
#ifdef TIKO_HAVE_XTEST
        // A child is made, as on a real first start: the next start opens
        // on the home screen.
        if (!shown.isEmpty()) {
            display.type(shown.last(), QStringLiteral("sara\n"));
            QThread::msleep(500);
        }
#endif
    }
    // Closed as a user closes it, so that the next start finds what a
    // closed program leaves (a crash leaves its instance lock to take over).
    const QList<xcb_window_t> shown = display.shownWindows(kTitle);
    if (!shown.isEmpty())
        display.close(shown.last());
    if (!process.waitForFinished(5000))
        process.kill();
    process.waitForFinished(5000);
    return sample;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Series {
    QList<double> firstStart;
    QList<double> secondStart;
    QList<double> memory;
};

QString figures(const QList<double>& values)
{
    return QStringLiteral("median %1 ms (best %2)")
        .arg(median(values), 0, 'f', 1)
        .arg(*std::min_element(values.begin(), values.end()), 0, 'f', 1);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("runs"), QStringLiteral("Number of homes (a first and a second start each)."),
                      QStringLiteral("N"), QStringLiteral("5")});
    const QString bin = QCoreApplication::applicationDirPath();
    parser.addOption({QStringLiteral("program"), QStringLiteral("The program to start."), QStringLiteral("PATH"),
                      QDir(bin).filePath(QStringLiteral("VaredWithTiko"))});
    parser.addOption({QStringLiteral("floor"), QStringLiteral("The empty window to compare with."),
                      QStringLiteral("PATH"), QDir(bin).filePath(QStringLiteral("bench_empty_window"))});
    parser.addOption({QStringLiteral("screenshot"), QStringLiteral("Save the first screen of the last run."),
                      QStringLiteral("FILE")});
    parser.process(app);

    if (XDisplay::serverProgram().isEmpty()) {
        std::fprintf(stderr, "Xvfb is not installed\n");
        return 1;
    }
    XDisplay display;
    const QString error = display.start();
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    const int runs = std::max(1, parser.value(QStringLiteral("runs")).toInt());
    const QString program = parser.value(QStringLiteral("program"));
    const QString floorProgram = parser.value(QStringLiteral("floor"));
    Series tiko;
    Series floor;
    for (int i = 0; i < runs; ++i) {
        for (const bool isFloor : {true, false}) {
            Series& series = isFloor ? floor : tiko;
            const Home home;
            const QString shot = !isFloor && i == runs - 1 ? parser.value(QStringLiteral("screenshot")) : QString();
            const Sample first = measure(display, isFloor ? floorProgram : program, home, !isFloor, shot);
            const Sample second = measure(display, isFloor ? floorProgram : program, home, false, QString());
            if (first.firstFrameMs < 0 || second.firstFrameMs < 0) {
                std::fprintf(stderr, "run %d: %s never showed a drawn frame\n", i + 1,
                             isFloor ? "the empty window" : "the program");
                return 1;
            }
            series.firstStart.append(first.firstFrameMs);
            series.secondStart.append(second.firstFrameMs);
            if (!isFloor)
                series.memory.append(first.residentMiB);
            std::printf("run %d %s: first start %.1f ms, second start %.1f ms", i + 1,
                        isFloor ? "empty window" : "program     ", first.firstFrameMs, second.firstFrameMs);
            if (!isFloor)
                std::printf(", resident memory after 5 s %.1f MiB", first.residentMiB);
            std::printf("\n");
        }
    }
    std::printf("\nfirst frame visible, %d runs (target: first start at most 250 ms, second at most 150 ms):\n",
                runs);
    std::printf("  first start in a fresh home:  program %s; empty window %s; ratio %.2f\n",
                qPrintable(figures(tiko.firstStart)), qPrintable(figures(floor.firstStart)),
                median(tiko.firstStart) / median(floor.firstStart));
    std::printf("  second start in the same home: program %s; empty window %s; ratio %.2f\n",
                qPrintable(figures(tiko.secondStart)), qPrintable(figures(floor.secondStart)),
                median(tiko.secondStart) / median(floor.secondStart));
    std::printf("resident memory 5 s after a first start: median %.1f MiB (target: at most 50 MiB)\n",
                median(tiko.memory));
    return 0;
}
