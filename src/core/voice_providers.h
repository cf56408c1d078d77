#pragma once

#include "core/narrator.h"
#include "core/providers/notifier.h"
#include "core/providers/provider_container.h"
#include "core/sfx.h"
#include "core/voice/clip_library.h"
#include "platform/media_backend.h"
#include "platform/sound_effect_player.h"

#include <functional>
#include <memory>

namespace tiko {

// The voice and sound services, read like the others:
// `container.read(narratorProvider()).speak(text, lang)`.

// Qt Multimedia's back end. Started after the first frame; the players of
// the voice platform make their Qt objects only once it is ready.
const Provider<MediaBackend>& mediaBackendProvider();

// How the speech and sound services reach the platform. The program uses Qt's
// text-to-speech and audio; tests bind fakes here and keep the real wiring
// above them (no speech daemon or sound server needed).
struct VoicePlatform {
    std::function<std::unique_ptr<TextToSpeech>()> makeTextToSpeech;
    std::function<std::unique_ptr<AudioPlayer>()> makeClipPlayer;
    std::function<std::unique_ptr<SoundEffectPlayer>()> makeEffectPlayer;
};
const Provider<VoicePlatform>& voicePlatformProvider();

// The clip library, loaded in the background from the next turn of the event
// loop on, so that the first frame does not wait for the assets to be walked.
const Provider<AsyncValue<ClipLibrary>>& clipLibraryProvider();

// Tiko's voice: clips when there are any, text-to-speech otherwise. Usable at
// once; its first sentence waits for the clip library. Stopped when the
// container goes.
const Provider<Narrator>& narratorProvider();

// The sound effects, switched on, one player per effect made on first use.
const Provider<SoundEffects>& sfxProvider();

} // namespace tiko
