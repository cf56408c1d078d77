/*
 * Builds the voice and sound services, each from a function that reads what it depends on from the
 * container. The platform entry holds factories instead of ready objects. The narrator joins the
 * speech and clip factories with the scheduler and the pending clip library, while the sound
 * effects take just the effect factory. The media back end is shared by the clip and effect
 * players and is told to prepare its players once the library turns out to have clips.
 */
#include "core/voice_providers.h"

#include "core/providers/providers.h"
#include "platform/qt_audio_player.h"
#include "platform/qt_sound_effect_player.h"
#include "platform/qt_text_to_speech.h"
#include "platform/threaded_text_to_speech.h"

namespace tiko {

namespace {

// Silences the narrator before it goes, so no clip or speech outlives it.
struct StopOnTeardown {
    std::unique_ptr<Narrator> narrator;
    // A destructor's body runs before the members are destroyed, so the narrator is still whole
    // when it is stopped. The pointer must not be null.
    ~StopOnTeardown() { narrator->stop(); }
};

} // namespace

const Provider<MediaBackend>& mediaBackendProvider()
{
    static const Provider<MediaBackend> provider{
        "mediaBackendProvider", [](ProviderContainer&) { return std::make_shared<MediaBackend>(); }};
    return provider;
}

const Provider<VoicePlatform>& voicePlatformProvider()
{
    static const Provider<VoicePlatform> provider{
        "voicePlatformProvider", [](ProviderContainer& c) {
            // The factories below keep their own copy of the bundle but merely refer to the
            // scheduler and the back end, so those two must outlive the factories.
            const AssetBundle assets = c.read(assetBundleProvider());
            Scheduler& scheduler = c.read(schedulerProvider());
            MediaBackend* media = &c.read(mediaBackendProvider());
            // One thread for all the effects, ending after the last of them.
            auto effects = std::make_shared<ServiceThread>(QStringLiteral("sound effects"));
            return std::make_shared<VoicePlatform>(VoicePlatform{
                // The engine lives on a thread of its own: it may block.
                [] {
                    // The wrapper receives a way to make the engine, not a finished one, so the
                    // engine need not be created here.
                    return std::make_unique<ThreadedTextToSpeech>([] { return std::make_unique<QtTextToSpeech>(); });
                },
                [assets, &scheduler, media] { return std::make_unique<QtAudioPlayer>(assets, scheduler, media); },
                [assets, media, effects] {
                    // ready() is asked when a player is made, not when the platform is built. Each
                    // effect player shares the one thread through its own reference to it.
                    return std::make_unique<QtSoundEffectPlayer>(assets, media->ready(), effects);
                },
            });
        }};
    return provider;
}

const Provider<AsyncValue<ClipLibrary>>& clipLibraryProvider()
{
    static const Provider<AsyncValue<ClipLibrary>> provider{
        "clipLibraryProvider", [](ProviderContainer& c) {
            const ClipLibrary::Environment environment = ClipLibrary::systemEnvironment(c.read(assetBundleProvider()));
            Promise<ClipLibrary> loaded;
            // The callback completes a copy of the promise while the value below takes its future
            // from the original, which relies on copies sharing one state.
            c.read(schedulerProvider()).after(0, [environment, loaded]() mutable {
                loaded.completeFrom(ClipLibrary::load(environment));
            });
            return std::make_shared<AsyncValue<ClipLibrary>>(loaded.future());
        }};
    return provider;
}

const Provider<Narrator>& narratorProvider()
{
    static const Provider<Narrator> provider{
        "narratorProvider", [](ProviderContainer& c) -> std::shared_ptr<Narrator> {
            const VoicePlatform& platform = c.read(voicePlatformProvider());
            Scheduler& scheduler = c.read(schedulerProvider());
            // The pending load, not its result: the narrator is usable before it.
            const Future<ClipLibrary> clips = c.read(clipLibraryProvider()).future();
            // With clips to play, the players are loaded ahead of the first one.
            MediaBackend& media = c.read(mediaBackendProvider());
            // The callback refers to the back end, so that must still exist when the load
            // finishes. A library without clips requests no players.
            clips.then([&media](const ClipLibrary& library) {
                if (library.hasClips())
                    media.needPlayers();
            });
            auto tts = std::make_unique<TtsNarrator>(platform.makeTextToSpeech, scheduler);
            auto owner = std::make_shared<StopOnTeardown>(
                std::make_unique<HybridNarrator>(std::move(tts), clips, platform.makeClipPlayer(), scheduler));
            // The result points at the narrator but shares ownership of the owner around it.
            // Releasing the last reference therefore runs ~StopOnTeardown(), which a plain pointer
            // to the narrator would bypass.
            return std::shared_ptr<Narrator>(owner, owner->narrator.get());
        }};
    return provider;
}

const Provider<SoundEffects>& sfxProvider()
{
    static const Provider<SoundEffects> provider{
        "sfxProvider", [](ProviderContainer& c) -> std::shared_ptr<SoundEffects> {
            return std::make_shared<AudioSoundEffects>(c.read(voicePlatformProvider()).makeEffectPlayer);
        }};
    return provider;
}

} // namespace tiko
