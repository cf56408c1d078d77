// Times collectVoiceLines over the shipped content: once from a fresh
// repository (reading and parsing the six files too), then repeatedly over a
// repository that has them cached, which is the collection alone. Prints the
// number of lines found. Run: bench_voice_lines [iterations] [ASSETS]
#include "content/content_repository.h"
#include "core/voice/voice_lines.h"
#include "platform/asset_bundle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <vector>

using namespace tiko;

namespace {

double collectMs(ContentRepository& repository, qsizetype& lines)
{
    QElapsedTimer timer;
    timer.start();
    const Future<QList<VoiceLine>> result = collectVoiceLines(repository);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (!result.hasValue())
        qFatal("collection failed: %s", qPrintable(result.errorMessage()));
    lines = result.value().size();
    return ms;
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
    const double firstMs = collectMs(repository, lines);
    std::vector<double> cached;
    for (int i = 0; i < iterations; ++i)
        cached.push_back(collectMs(repository, lines));
    std::sort(cached.begin(), cached.end());

    QTextStream(stdout) << "voice lines found: " << lines << "\n"
                        << "first collection (reads and parses the content): " << QString::number(firstMs, 'f', 1)
                        << " ms\n"
                        << "collection over cached content: median " << QString::number(cached[cached.size() / 2], 'f', 1)
                        << " ms, best " << QString::number(cached.front(), 'f', 1) << " ms, worst "
                        << QString::number(cached.back(), 'f', 1) << " ms over " << iterations << " runs\n"
                        << "target: under 100 ms\n";
    return 0;
}
