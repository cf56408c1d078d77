// Kills a program that saves in a loop at random moments and checks, after
// every kill, that the store opens and each key holds either the last value
// whose save had reported done or the one being saved, never a mix; and that
// a lesson result and the play history saved with it are both old or both new.
#include "core/profiles_notifier.h"
#include "core/settings_notifier.h"
#include "core/storage/box_store.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace tiko;

namespace {

constexpr int kKills = 220;
constexpr qint64 kRunStep = 1000000; // sequence numbers of one run start here
constexpr qint64 kBudgetMs = 90000;  // stop early rather than run past this

struct Progress {
    qint64 done = -1;    // last sequence reported done
    qint64 started = -1; // last sequence started
};

void readOutput(const QByteArray& out, QHash<QString, Progress>& progress)
{
    for (const QByteArray& line : out.split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() != 3)
            continue;
        Progress& p = progress[QString::fromLatin1(parts[1])];
        (parts[0] == "done" ? p.done : p.started) = parts[2].toLongLong();
    }
}

bool acceptable(qint64 stored, const Progress& p, qint64 before)
{
    // Nothing of this run finished: the value from before the run stands,
    // unless the first save of the run got to disk.
    const qint64 lastDone = p.done >= 0 ? p.done : before;
    return stored == lastDone || stored == p.started;
}

} // namespace

class TestCrashSafety : public QObject {
    Q_OBJECT

private slots:
    void killedWhileSaving()
    {
        QTemporaryDir dir;
        qint64 lastProfiles = -1;
        qint64 lastSettings = -1;
        int kills = 0;
        int savesSeen = 0;
        QElapsedTimer budget;
        budget.start();
        for (int run = 1; run <= kKills && budget.elapsed() < kBudgetMs; ++run) {
            QProcess saver;
            saver.setProcessChannelMode(QProcess::SeparateChannels);
            saver.start(QStringLiteral(TIKO_SAVE_LOOP), {dir.path(), QString::number(run * kRunStep)});
            QVERIFY(saver.waitForStarted());
            QVERIFY(saver.waitForReadyRead(10000));
            QTest::qWait(QRandomGenerator::global()->bounded(1, 40));
            ::kill(pid_t(saver.processId()), SIGKILL);
            QVERIFY(saver.waitForFinished(10000));
            QCOMPARE(saver.exitStatus(), QProcess::CrashExit);
            ++kills;

            QHash<QString, Progress> progress;
            readOutput(saver.readAllStandardOutput(), progress);

            auto store = BoxStore::openIn(dir.path());
            const ProfilesState state = ProfilesNotifier::load(*store);
            QVERIFY(!store->read("profiles.unreadable"));
            QVERIFY(!store->read("settings.unreadable"));
            QVERIFY(!store->read("playHistory.unreadable"));
            QVERIFY(state.active().has_value());
            QCOMPARE(state.profiles.size(), 2);
            const LessonProgress* record = state.active()->progress.find("g2-add");
            const qint64 profilesSeq = record ? record->correct : -1;
            const qint64 settingsSeq =
                store->read("settings") ? qint64(SettingsNotifier::load(*store).speechRate) : -1;

            QVERIFY2(acceptable(profilesSeq, progress.value("profiles"), lastProfiles),
                     qPrintable(QStringLiteral("run %1: profiles hold %2, done %3, started %4")
                                    .arg(run).arg(profilesSeq).arg(progress.value("profiles").done)
                                    .arg(progress.value("profiles").started)));
            QVERIFY2(acceptable(settingsSeq, progress.value("settings"), lastSettings),
                     qPrintable(QStringLiteral("run %1: settings hold %2").arg(run).arg(settingsSeq)));
            // The history's answers of all days sum to the sequence number
            // of the result saved with them.
            qint64 answered = 0;
            const ChildHistory history = PlayHistoryNotifier::load(*store).of(*state.activeId);
            for (const PlayDay& day : history.days())
                answered += day.total().answered;
            QVERIFY2((record ? answered : -1) == profilesSeq,
                     qPrintable(QStringLiteral("run %1: result %2, history %3").arg(run).arg(profilesSeq).arg(answered)));
            savesSeen += progress.value("profiles").done >= 0 ? 1 : 0;
            lastProfiles = profilesSeq;
            lastSettings = settingsSeq;
        }
        qInfo("killed the saving program %d times; %d runs had finished saves", kills, savesSeen);
        QVERIFY(kills >= 200);
        QVERIFY(savesSeen > 0);
    }
};

QTEST_GUILESS_MAIN(TestCrashSafety)
#include "test_crash_safety.moc"
