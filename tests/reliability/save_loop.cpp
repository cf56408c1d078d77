// Saves profiles and settings through the real store in an endless loop, so
// that a test can kill it at any moment. Each save carries a sequence number,
// which a lesson result records as its right answers and, in the same save,
// the play history as the child's answers of all days together;
// before a save starts the program prints "start KEY N", after it reports done
// "done KEY N". Usage: tiko_save_loop FOLDER FIRST_SEQUENCE
#include "core/profiles_notifier.h"
#include "core/settings_notifier.h"
#include "core/storage/box_store.h"

#include <QCoreApplication>

#include <cstdio>

using namespace tiko;

namespace {
qint64 answeredInAll(const ChildHistory& history)
{
    qint64 sum = 0;
    for (const PlayDay& day : history.days())
        sum += day.total().answered;
    return sum;
}

void say(const char* what, const char* key, qint64 seq)
{
    std::printf("%s %s %lld\n", what, key, static_cast<long long>(seq));
    std::fflush(stdout);
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    auto store = BoxStore::openIn(QString::fromLocal8Bit(argv[1]));
    qint64 seq = QString::fromLocal8Bit(argv[2]).toLongLong();
    ProfilesNotifier profiles(*store);
    SettingsNotifier settings(*store, {});
    if (!profiles.state().active()) {
        profiles.add(QStringLiteral("Salma"), QStringLiteral("🐱"), 2).value();
        profiles.add(QStringLiteral("Omar"), QStringLiteral("🦁"), 1).value();
    }
    std::printf("ready\n");
    std::fflush(stdout);
    for (;; ++seq) {
        say("start", "profiles", seq);
        // Same stars and more right answers: the new result is always kept.
        const QString child = *profiles.state().activeId;
        LessonPlay play;
        play.subject = Subject::math;
        play.add(profiles.history().today(),
                 SubjectPlay{1, 1, int(seq - answeredInAll(profiles.history().of(child))), 0, 1});
        if (profiles.recordResult(QStringLiteral("g2-add"), int(seq), 1, int(seq), play).hasError())
            return 3;
        say("done", "profiles", seq);
        say("start", "settings", seq);
        if (settings.update([seq](const AppSettings& s) { return s.copyWith({}, {}, {}, {}, double(seq)); })
                .hasError())
            return 3;
        say("done", "settings", seq);
    }
}
