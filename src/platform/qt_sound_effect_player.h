#pragma once

#include "platform/asset_bundle.h"
#include "platform/sound_effect_player.h"

#include <QObject>

#include <memory>
#include <vector>

class QSoundEffect;

namespace tiko {

// QSoundEffect: the sound stays decoded in memory, so that playing it again
// starts at once. It takes 16-bit PCM WAV files.
class QtSoundEffectPlayer final : public SoundEffectPlayer {
public:
    explicit QtSoundEffectPlayer(AssetBundle assets);
    ~QtSoundEffectPlayer() override;

    Future<void> stop() override;
    Future<void> play(const AudioSource& source) override;

private:
    void onStatusChanged();

    AssetBundle m_assets;
    QObject m_context;
    std::unique_ptr<QSoundEffect> m_effect;
    // Plays asked for while the sound was still loading.
    std::vector<Promise<void>> m_waiting;
};

} // namespace tiko
