// Times collectVoiceLines over the shipped content: the six content files are
// read and parsed first (timed apart), then the collection runs once and then
// `iterations` times more over the cached content, on one thread and then on
// as many as it takes by itself. Prints the number of lines found.
// Run: bench_voice_lines [iterations] [ASSETS]
#include "content/content_repository.h"
#include "core/voice/voice_lines.h"
#include "platform/asset_bundle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <ctime>
#include <vector>

using namespace tiko;

namespace {

struct Timing {
    double wallMs;
    double cpuMs; // the process's own time: what the collection costs when other programs share the cores
};

Timing collect(ContentRepository& repository, int threads, qsizetype& lines)
{
    QElapsedTimer timer;
    const std::clock_t cpuStart = std::clock();
    VoiceLinesOptions options;
    options.threads = threads;
    timer.start();
    const Future<QList<VoiceLine>> result = collectVoiceLines(repository, options);
    const Timing t{double(timer.nsecsElapsed()) / 1e6, double(std::clock() - cpuStart) * 1000.0 / CLOCKS_PER_SEC};
    if (!result.hasValue())
        qFatal("collection failed: %s", qPrintable(result.errorMessage()));
    lines = result.value().size();
    return t;
}

QString ms(double value)
{
    return QString::number(value, 'f', 1) + QStringLiteral(" ms");
}

// The first collection, then `iterations` more; prints the figures, returns the median wall time.
double report(QTextStream& out, ContentRepository& repository, int threads, int iterations, qsizetype& lines)
{
    const Timing first = collect(repository, threads, lines);
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int i = 0; i < iterations; ++i) {
        const Timing t = collect(repository, threads, lines);
        wall.push_back(t.wallMs);
        cpu.push_back(t.cpuMs);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    const QString how = threads == 1 ? QStringLiteral("one thread") : QStringLiteral("threads of its own choosing");
    out << how << ", first collection: " << ms(first.wallMs) << " wall, " << ms(first.cpuMs) << " CPU\n"
        << how << ", over cached content, " << iterations << " runs: wall median " << ms(wall[wall.size() / 2])
        << ", best " << ms(wall.front()) << "; CPU median " << ms(cpu[cpu.size() / 2]) << ", best "
        << ms(cpu.front()) << "\n";
    return wall[wall.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int iterations = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 20;
    const AssetBundle bundle(argc > 2 ? QString::fromLocal8Bit(argv[2]) : AssetBundle::defaultRoot());
    const auto loader = [&bundle](const QString& path) { return bundle.loadString(path); };

    qsizetype lines = 0;
    ContentRepository repository(loader);
    QElapsedTimer loading;
    loading.start();
    for (int grade = 1; grade <= 3; ++grade)
        for (Subject subject : {Subject::math, Subject::science})
            if (!repository.load(grade, subject).hasValue())
                qFatal("content grade %d %s does not load", grade, qPrintable(name(subject)));
    const double loadMs = double(loading.nsecsElapsed()) / 1e6;

    QTextStream out(stdout);
    out << "reading and parsing the six content files: " << ms(loadMs) << "\n";
    report(out, repository, 1, iterations, lines);
    const double median = report(out, repository, 0, iterations, lines);
    out << "voice lines found: " << lines << "\n"
        << "target: at most 30 ms (wall median, threads of its own choosing); now " << ms(median) << "\n";
    return 0;
}
