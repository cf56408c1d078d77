// Feeds every seed and every saved finding of the fuzz targets through the
// same entries, built with the ordinary compiler and no fuzzing engine, so
// each bug the fuzzer found stays fixed.
#include "fuzz_entries.h"

#include "models/errors.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace tiko;

class TestFuzzReplay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fuzz::silenceLog(); }

    void replay_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("file");
        const QDir root(QStringLiteral(TIKO_FUZZ_DIR));
        int inputs = 0;
        for (int i = 0; i < int(fuzz::kEntries.size()); ++i) {
            const QString name = QString::fromLatin1(fuzz::kEntries[i].name);
            // The questions target starts from the content seeds.
            const QString corpus = name == QLatin1String("questions") ? QStringLiteral("content") : name;
            for (const QString& folder : {QStringLiteral("corpus/") + corpus, QStringLiteral("regressions/") + name}) {
                const QDir dir(root.filePath(folder));
                for (const QString& file : dir.entryList(QDir::Files, QDir::Name)) {
                    QTest::addRow("%s %s/%s", qPrintable(name), qPrintable(folder), qPrintable(file))
                        << i << dir.filePath(file);
                    ++inputs;
                }
            }
        }
        QVERIFY2(inputs > 0, "no inputs found under the fuzz folder");
    }

    void replay()
    {
        QFETCH(int, entry);
        QFETCH(QString, file);
        QFile in(file);
        QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(file));
        const QByteArray bytes = in.readAll();
        try {
            fuzz::kEntries[entry].run(bytes);
        } catch (const fuzz::Broken& e) {
            QFAIL(e.what());
        } catch (...) {
            QFAIL(qPrintable("escaped: " + errorText(std::current_exception())));
        }
    }
};

QTEST_GUILESS_MAIN(TestFuzzReplay)
#include "replay_test.moc"
