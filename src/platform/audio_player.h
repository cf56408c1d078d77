#pragma once

#include "platform/future.h"

#include <QString>

#include <functional>
#include <optional>

namespace tiko {

// What a player plays: a file on the device, or an asset given by its path
// inside the assets folder ("voice/x.m4a" for "assets/voice/x.m4a").
struct AudioSource {
    enum class Kind { file, asset };
    Kind kind = Kind::file;
    QString path;

    static AudioSource file(QString path) { return {Kind::file, std::move(path)}; }
    static AudioSource asset(QString path) { return {Kind::asset, std::move(path)}; }

    friend bool operator==(const AudioSource&, const AudioSource&) = default;
};

// Plays one clip at a time. Every operation may fail; the caller logs and
// falls back.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    // Completes once playback has started; fails when the source cannot be
    // played.
    virtual Future<void> play(const AudioSource& source) = 0;
    virtual Future<void> stop() = 0;
    // Called once for each clip that started, when it is over (not when it
    // was stopped): with no error when it played to its end, with the error
    // when it broke or ended with nothing played. A player may report a clip
    // as started before it has read a byte of it, so a broken file often
    // shows up here rather than in play().
    using OnEnd = std::function<void(const std::optional<QString>& error)>;
    virtual void setOnEnd(OnEnd onEnd) = 0;
};

} // namespace tiko
