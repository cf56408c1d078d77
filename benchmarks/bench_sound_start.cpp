// What starting sound costs the UI thread. In a fresh home (so the media
// framework scans its plug-ins, as on a user's first start), this starts the
// media back end as the program does after its first frame, then plays a
// sound effect and a clip as soon as each can be, while a 16 ms timer ticks
// on the UI thread. Prints the longest gap between ticks (the longest frame
// the screen would have waited for) and how long each step took.
// Run: bench_sound_start [--keep-home]

#include "platform/asset_bundle.h"
#include "platform/media_backend.h"
#include "platform/qt_audio_player.h"
#include "platform/qt_sound_effect_player.h"
#include "platform/scheduler.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

using namespace tiko;

int main(int argc, char* argv[])
{
    // A home of its own before anything reads it: no media cache to reuse.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_CACHE_HOME");
    QApplication app(argc, argv);
    const bool keepHome = app.arguments().contains(QStringLiteral("--keep-home"));
    home.setAutoRemove(!keepHome);

    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 longestGap = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longestGap = std::max(longestGap, now - lastTick);
        lastTick = now;
    });

    QtScheduler scheduler;
    MediaBackend backend;
    const AssetBundle assets;
    QtSoundEffectPlayer effect(assets, backend.ready());
    QtAudioPlayer clip(assets, scheduler, &backend);
    qint64 devicesMs = -1;
    qint64 playersMs = -1;
    qint64 effectPlayedMs = -1;
    qint64 clipCallMs = -1;
    backend.ready().then([&] {
        devicesMs = clock.elapsed();
        effect.play(AudioSource::asset(QStringLiteral("audio/sfx/tap.wav")))
            .onDone([&] { effectPlayedMs = clock.elapsed(); });
    });
    backend.playersReady().then([&] {
        playersMs = clock.elapsed();
        // Any file will do: what is measured is making the player and starting it.
        QElapsedTimer call;
        call.start();
        clip.play(AudioSource::asset(QStringLiteral("audio/sfx/correct.wav")));
        clipCallMs = call.elapsed();
    });

    clock.start();
    ticker.start(16);
    backend.start();
    backend.needPlayers();
    QTimer::singleShot(5000, &app, &QCoreApplication::quit);
    app.exec();

    QTextStream(stdout) << "audio devices ready after " << devicesMs << " ms; first sound effect handled after "
                        << effectPlayedMs << " ms\n"
                        << "media framework ready after " << playersMs << " ms (a first start: it scanned its plug-ins)\n"
                        << "making the clip player and starting it: " << clipCallMs << " ms on the UI thread\n"
                        << "longest wait of the UI thread meanwhile: " << longestGap << " ms (target: at most 50 ms)\n";
    return 0;
}
