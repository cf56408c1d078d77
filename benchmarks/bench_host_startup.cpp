// Start-up of the program as a user sees it, measured from outside on a
// private X display: the time from starting VaredWithTiko to its window
// being on screen with the first screen drawn, and its resident memory five
// seconds after the start, while it shows that first screen.
//
//   bench_host_startup [--runs N] [--program PATH] [--screenshot FILE.png]
//
// Every run is a first start in a fresh home folder.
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

// Before its first frame a window shows the black root behind it.
bool hasDrawn(const QImage& image)
{
    if (image.isNull())
        return false;
    for (int y = 0; y < image.height(); y += 4) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); x += 4)
            if ((line[x] & 0xffffff) != 0)
                return true;
    }
    return false;
}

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

Sample measure(XDisplay& display, const QString& program, const QString& screenshot)
{
    QTemporaryDir home;
    QDir(home.path()).mkdir(QStringLiteral("runtime"));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), display.name());
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));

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
            if (!shown.isEmpty() && hasDrawn(display.grab(shown.last())))
                sample.firstFrameMs = double(clock.nsecsElapsed()) / 1e6;
            return sample.firstFrameMs >= 0 || process.state() == QProcess::NotRunning;
        },
        kGiveUpMs, 1);

    if (sample.firstFrameMs >= 0) {
        XDisplay::waitFor([&] { return clock.elapsed() >= kMemoryAfterMs; }, kMemoryAfterMs + 1000, 20);
        sample.residentMiB = residentMiB(process.processId());
        const QList<xcb_window_t> shown = display.shownWindows(kTitle);
        if (!screenshot.isEmpty() && !shown.isEmpty())
            display.grab(shown.last()).save(screenshot);
    }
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

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("runs"), QStringLiteral("Number of starts."), QStringLiteral("N"),
                      QStringLiteral("5")});
    parser.addOption({QStringLiteral("program"), QStringLiteral("The program to start."), QStringLiteral("PATH"),
                      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("VaredWithTiko"))});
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
    QList<double> frames;
    QList<double> memory;
    for (int i = 0; i < runs; ++i) {
        const Sample s = measure(display, parser.value(QStringLiteral("program")),
                                 i == runs - 1 ? parser.value(QStringLiteral("screenshot")) : QString());
        if (s.firstFrameMs < 0) {
            std::fprintf(stderr, "run %d: the window never showed a drawn frame\n", i + 1);
            return 1;
        }
        std::printf("run %d: first frame visible after %.1f ms, resident memory after 5 s %.1f MiB\n", i + 1,
                    s.firstFrameMs, s.residentMiB);
        frames.append(s.firstFrameMs);
        memory.append(s.residentMiB);
    }
    std::printf("median of %d: first frame visible after %.1f ms, resident memory after 5 s %.1f MiB\n", runs,
                median(frames), median(memory));
    return 0;
}
