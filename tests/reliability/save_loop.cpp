// Saves profiles and settings through the real store in an endless loop, so
// that a test can kill it at any moment. Each save carries a sequence number;
// before a save starts the program prints "start KEY N", after it reports done
// "done KEY N". Usage: tiko_save_loop FOLDER FIRST_SEQUENCE
#include "core/profiles_notifier.h"
#include "core/settings_notifier.h"
#include "core/storage/box_store.h"

#include <QCoreApplication>

#include <cstdio>

using namespace tiko;

namespace {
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
        if (profiles.recordResult(QStringLiteral("g2-add"), int(seq), 1, int(seq)).hasError())
            return 3;
        say("done", "profiles", seq);
        say("start", "settings", seq);
        if (settings.update([seq](const AppSettings& s) { return s.copyWith({}, {}, {}, {}, double(seq)); })
                .hasError())
            return 3;
        say("done", "settings", seq);
    }
}
