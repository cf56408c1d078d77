#pragma once

#include "platform/asset_bundle.h"
#include "platform/sound_effect_player.h"

#include <QObject>

#include <memory>
#include <vector>

class QSoundEffect;

namespace tiko {

// QSoundEffect: the sound stays decoded in memory, so that playing it again
// starts at once. It takes 16-bit PCM WAV files. Nothing is made before
// `backendReady` has completed, and an effect asked for before that is not
// played at all: a late tap sound would be worse than none.
class QtSoundEffectPlayer final : public SoundEffectPlayer {
public:
    explicit QtSoundEffectPlayer(AssetBundle assets, Future<void> backendReady = Future<void>::ready());
    ~QtSoundEffectPlayer() override;

    Future<void> stop() override;
    Future<void> play(const AudioSource& source) override;

private:
    void onStatusChanged();

    AssetBundle m_assets;
    Future<void> m_backendReady;
    QObject m_context;
    std::unique_ptr<QSoundEffect> m_effect;
    // Plays asked for while the sound was still loading.
    std::vector<Promise<void>> m_waiting;
};

} // namespace tiko
