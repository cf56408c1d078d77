// Microseconds per generated question for every math generator, with the
// default parameters. Run: bench_generators [questions-per-generator]
#include "content/math_generators.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

using namespace tiko;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    QTextStream out(stdout);
    out << "generator          us/question\n";
    double worst = 0;
    for (const QString& key : mathGenerators().keys()) {
        // Seeded afresh for each key, so a generator's questions don't depend on which generators
        // ran before it, and runs can be compared.
        Random random(1);
        const QJsonObject params;
        int made = 0;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < count; ++i) {
            const Question q = generateMath(key, params, random);
            // Looks at each question so that its result is used. It adds 1 or 2, so one question
            // is enough to lift made above 0 and keep the question mark out of the table.
            made += q.kind() == QuestionKind::choice ? 1 : 2;
        }
        // For example, 100 ms for 20000 questions is 5 us each.
        const double us = double(timer.nsecsElapsed()) / 1000.0 / count;
        worst = std::max(worst, us);
        out << key.leftJustified(18) << ' ' << QString::number(us, 'f', 2) << (made > 0 ? "" : " ?") << '\n';
    }
    out << "slowest: " << QString::number(worst, 'f', 2) << " us (target: under 5 us)\n";
    return 0;
}
