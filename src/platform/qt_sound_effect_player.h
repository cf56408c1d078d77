#pragma once

#include "platform/asset_bundle.h"
#include "platform/pcm_output.h"
#include "platform/service_thread.h"
#include "platform/sound_effect_player.h"

#include <functional>
#include <memory>

namespace tiko {

// A sound effect played on a thread of its own, so that whatever the UI
// thread does on the same turn (building the next screen) neither delays
// nor swallows it. The sound is read once and kept; each play writes it to
// the output in one go, padded with silence to the output's buffer: an
// output starts playing only once its buffer is full, and an effect shorter
// than that would otherwise wait, and be dropped at the underrun.
//
// Nothing is made before `backendReady` has completed, and an effect asked
// for before that is not played at all: a late tap sound would be worse than
// none.
class QtSoundEffectPlayer final : public SoundEffectPlayer {
public:
    // Called on the sound thread; none gives the system's audio output.
    using OutputFactory = std::function<std::unique_ptr<PcmOutput>()>;

    // The shortest a sound is written, silence included: shorter writes
    // leave some outputs waiting for more.
    static constexpr int kMinWriteMs = 200;

    // `thread` may be shared by the effects of a program; none makes one.
    explicit QtSoundEffectPlayer(AssetBundle assets, Future<void> backendReady = Future<void>::ready(),
                                 std::shared_ptr<ServiceThread> thread = {}, OutputFactory makeOutput = {});
    // The output is closed on the sound thread, after what was asked before.
    ~QtSoundEffectPlayer() override;
    QtSoundEffectPlayer(const QtSoundEffectPlayer&) = delete;
    QtSoundEffectPlayer& operator=(const QtSoundEffectPlayer&) = delete;

    Future<void> stop() override;
    // Completes once the sound has been handed to the output.
    Future<void> play(const AudioSource& source) override;

    static std::unique_ptr<PcmOutput> systemOutput();

private:
    struct Voice;
    struct Waiting;

    AssetBundle m_assets;
    Future<void> m_backendReady;
    std::shared_ptr<ServiceThread> m_thread;
    std::shared_ptr<Voice> m_voice;      // used on the sound thread only
    std::shared_ptr<Waiting> m_waiting;  // UI thread: plays not yet answered
};

} // namespace tiko
