#pragma once

#include "platform/asset_bundle.h"
#include "platform/audio_player.h"
#include "platform/media_backend.h"
#include "platform/scheduler.h"

#include <QObject>

#include <memory>
#include <optional>

class QAudioOutput;
class QMediaPlayer;

namespace tiko {

// Plays voice clips with QMediaPlayer on the default audio output. Asset
// sources are looked up inside the assets folder. The Qt player is made at
// the first clip, once the media back end has its players ready; a clip
// asked for before waits for that (within the start time-out). Without a
// back end the player is made at once.
class QtAudioPlayer final : public AudioPlayer {
public:
    // How long a clip may take to start before it counts as failed.
    static constexpr int kStartTimeoutMs = 4000;

    QtAudioPlayer(AssetBundle assets, Scheduler& scheduler, MediaBackend* backend = nullptr);
    ~QtAudioPlayer() override;

    Future<void> play(const AudioSource& source) override;
    Future<void> stop() override;
    void setOnEnd(OnEnd onEnd) override { m_onEnd = std::move(onEnd); }

private:
    QString fileOf(const AudioSource& source) const;
    void makePlayer();
    void startPlayback(const QString& file);
    std::optional<Promise<void>> takeStart();
    // The start that was waited for is no longer wanted: it counts as done.
    void settleStart();
    void onPlaying();
    void onEnded();
    void onError(const QString& error);
    void ended(const std::optional<QString>& error);

    AssetBundle m_assets;
    Scheduler& m_scheduler;
    MediaBackend* m_backend;
    quint64 m_request = 0; // bumped by every play and stop
    QObject m_context;
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
    std::optional<Promise<void>> m_starting;
    Scheduler::TaskId m_startTimer = 0;
    bool m_playing = false; // started and not yet ended, stopped or broken
    bool m_heard = false;   // its position has moved since it started
    OnEnd m_onEnd;
};

} // namespace tiko
