#pragma once

// The voice studio on a container of fakes: content from memory, a clip
// library on a temporary recordings folder, a fake recorder (or a real one),
// fake players, and a virtual clock.

#include "core/providers/providers.h"
#include "core/voice/voice_lines_provider.h"
#include "core/voice_providers.h"
#include "fake_audio_player.h"
#include "fake_audio_recorder.h"
#include "fake_narrator.h"
#include "fake_text_to_speech.h"
#include "features/voice/voice_studio_platform.h"
#include "features/voice/voice_studio_screen.h"
#include "memory_store.h"
#include "core/animation_providers.h"
#include "platform/animation/frame_clock.h"
#include "screen_rig.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

namespace tiko::test {

// One lesson with three lines of its own after the 24 of the phrase book and
// the 18 girl's forms of those that speak to the child.
inline const QString kMath = QStringLiteral(R"({"grade":1,"subject":"math","units":[{"id":"u1","lessons":[
  {"id":"l1","title":{"ar":"العد","en":"Counting"},"intro":{"ar":"يلا نعد سوا","en":"Count with me"},
   "activities":[{"type":"multipleChoice","prompt":{"ar":"عد التفاح","en":"Count"},"count":1,
     "pool":[{"options":[1,2],"answer":0,"hint":{"ar":"عد على صوابعك","en":"Use your fingers"}}]}]}]}]})");
inline constexpr int kBookLines = 26 + 20;
inline constexpr int kLines = kBookLines + 3;

inline QString emptyFile(int grade, const char* subject)
{
    return QStringLiteral(R"({"grade":%1,"subject":"%2","units":[]})").arg(grade).arg(QLatin1String(subject));
}

inline void writeFile(const QString& path, const QByteArray& content = "clip")
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    f.write(content);
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Rig {
    // First, so it outlives a recorder still finishing its file in the
    // scheduler when the rig goes.
    RecorderLog recorder;
    QTemporaryDir support;
    QString folder = support.path() + QStringLiteral("/tiko_voice");
    QHash<QString, QString> assetClips; // id -> asset path
    bool hasFolder = true;
    bool realNarrator = false;
    bool browserStarts = true;
    std::optional<QList<VoiceLine>> lines_; // in place of the content's lines
    // In place of the fake recorder, when set: a real one.
    std::function<std::unique_ptr<AudioRecorder>(ProviderContainer&)> makeRecorder;

    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
    std::shared_ptr<FakeNarrator> narrator = std::make_shared<FakeNarrator>();
    std::shared_ptr<VirtualScheduler> clock = std::make_shared<VirtualScheduler>();
    QStringList opened;
    QList<FakeAudioPlayer*> players; // every clip player made, in order
    QHash<QString, QString> files;
    std::unique_ptr<ProviderContainer> container = std::make_unique<ProviderContainer>();

    Rig()
    {
        QDir().mkpath(folder);
        for (int grade = 1; grade <= 3; ++grade)
            for (const char* subject : {"math", "science"})
                files.insert(QStringLiteral("assets/content/grade%1/%2.json").arg(grade).arg(QLatin1String(subject)),
                             emptyFile(grade, subject));
        files.insert(QStringLiteral("assets/content/grade1/math.json"), kMath);
    }

    // Binds the fakes; call once the fields above are set.
    ProviderContainer& bind()
    {
        ProviderContainer& c = *container;
        c.overrideWithValue<KeyValueStore>(storeProvider(), store);
        c.overrideWithValue<Scheduler>(schedulerProvider(), clock);
        c.overrideWithValue<SoundEffects>(sfxProvider(), std::make_shared<FakeSoundEffects>());
        if (!realNarrator)
            c.overrideWithValue<Narrator>(narratorProvider(), narrator);
        c.overrideWithValue(voicePlatformProvider(), std::make_shared<VoicePlatform>(VoicePlatform{
            [] { return std::make_unique<FakeTextToSpeech>(); },
            [this] {
                auto player = std::make_unique<FakeAudioPlayer>();
                players.append(player.get());
                return player;
            },
            [] { return std::unique_ptr<SoundEffectPlayer>(); },
        }));
        c.overrideWithValue(voiceStudioPlatformProvider(), std::make_shared<VoiceStudioPlatform>(VoiceStudioPlatform{
            [this, &c]() -> std::unique_ptr<AudioRecorder> {
                if (makeRecorder)
                    return makeRecorder(c);
                return std::make_unique<FakeAudioRecorder>(recorder);
            },
            [this](const QString& f) {
                opened.append(f);
                return browserStarts;
            },
        }));
        serveContent(c, files);
        if (lines_)
            c.overrideWithValue(voiceLinesProvider(), std::make_shared<AsyncValue<QList<VoiceLine>>>(
                                                          Future<QList<VoiceLine>>::ready(*lines_)));
        const ClipLibrary library(assetClips, hasFolder ? std::optional<QString>(folder) : std::nullopt);
        c.overrideWithValue(clipLibraryProvider(),
                            std::make_shared<AsyncValue<ClipLibrary>>(Future<ClipLibrary>::ready(library)));
        c.read(frameClockProvider()).setFinishAll(true);
        return c;
    }

    std::unique_ptr<VoiceStudioScreen> screen(QSize size = {1280, 720})
    {
        auto s = std::make_unique<VoiceStudioScreen>(bind());
        s->resize(size);
        s->show();
        waitForLines();
        clock->advance(0);
        return s;
    }

    // The lines come from a thread of their own, through the event loop.
    void waitForLines()
    {
        if (!QTest::qWaitFor([this] { return !container->read(voiceLinesProvider()).isLoading(); }))
            qFatal("the voice lines did not arrive");
    }

    QList<VoiceLine> lines() { return container->read(voiceLinesProvider()).value(); }
    QString recording(const VoiceLine& line, const char* ext = "m4a") const
    {
        return QDir::toNativeSeparators(folder) + QDir::separator() + "ar_" + line.id + "." + ext;
    }
    // Where a recording of `line` is written until it is kept.
    QString temp(const VoiceLine& line) const { return recording(line, "recording.m4a"); }
    void setLang(AppLang lang)
    {
        container->read(settingsProvider()).update([lang](const AppSettings& s) { return s.copyWith(lang); });
    }
};

inline QString statusOf(VoiceStudioScreen& s)
{
    return s.findChild<QLabel*>("statusLabel")->text();
}

} // namespace tiko::test
