// Loads and parses one content file of 20 lessons many times and reports the
// time per load. Run: bench_content_load [iterations]
#include "content/content_repository.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

using namespace tiko;

namespace {

// Builds the content text in memory, so no disk access enters the timing. A lesson holds three
// activities of different shape: one that names a generator, one with a pool of 8 entries and one
// with a pool of a single word. 20 lessons thus give 60 activities and 180 pool entries to parse.
QString makeFile(int lessons)
{
    QJsonArray lessonArray;
    for (int i = 0; i < lessons; ++i) {
        QJsonArray activities;
        activities.append(QJsonObject{{"type", "multipleChoice"}, {"generator", "addWithin"},
                                      {"params", QJsonObject{{"max", 10}, {"pictures", true}}}});
        QJsonArray pool;
        // The options shift with k so that the entries differ: k = 2 gives 2, 3, 4.
        for (int k = 0; k < 8; ++k)
            pool.append(QJsonObject{{"options", QJsonArray{k, k + 1, k + 2}}, {"answer", 1},
                                    {"q", QJsonObject{{"ar", "كام؟"}, {"en", "How many?"}}}});
        activities.append(QJsonObject{{"type", "balloonPop"}, {"prompt", "Pop it"}, {"pool", pool}});
        activities.append(QJsonObject{{"type", "spellWord"},
                                      {"pool", QJsonArray{QJsonObject{{"word", "cat"}, {"emoji", "🐱"}}}}});
        lessonArray.append(QJsonObject{{"id", QStringLiteral("lesson%1").arg(i)},
                                       {"title", QJsonObject{{"ar", "درس"}, {"en", "Lesson"}}},
                                       {"intro", QJsonObject{{"ar", "يلا نلعب"}, {"en", "Let's play"}}},
                                       {"activities", activities}});
    }
    const QJsonObject root{{"grade", 1}, {"subject", "math"},
                           {"units", QJsonArray{QJsonObject{{"id", "u1"}, {"lessons", lessonArray}}}}};
    // toJson() indents by default, so the parser also has to skip white space, and the reported
    // size counts it.
    return QString::fromUtf8(QJsonDocument(root).toJson());
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int iterations = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;
    const QString text = makeFile(20);
    QElapsedTimer timer;
    timer.start();
    int lessons = 0;
    for (int i = 0; i < iterations; ++i) {
        // A fresh repository each time, so every load reads and parses.
        ContentRepository repo([&](const QString&) { return Future<QString>::ready(text); });
        // The loader answers with a future that is already finished, and value() is read with no
        // event loop running. The sum also puts every result to use.
        lessons += int(repo.load(1, Subject::math).value().allLessons().size());
    }
    // Nanoseconds to microseconds, then per load: 1 s over 2000 loads gives 500 us.
    const double perLoadUs = double(timer.nsecsElapsed()) / 1000.0 / iterations;
    // The size is taken from the UTF-8 form because a QString counts UTF-16 units, and an Arabic
    // letter is one unit but two bytes.
    QTextStream(stdout) << "content file: " << text.toUtf8().size() << " bytes, 20 lessons\n"
                        << "load + parse: " << QString::number(perLoadUs, 'f', 1) << " us per file over "
                        << iterations << " loads (" << lessons / iterations << " lessons each)\n";
    return 0;
}
