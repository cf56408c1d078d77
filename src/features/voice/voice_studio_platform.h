#pragma once

#include "core/providers/provider_container.h"
#include "platform/audio_recorder.h"
#include "platform/file_browser.h"

#include <QString>

#include <functional>
#include <memory>

namespace tiko {

// What the voice studio needs of the system beyond speech and playback: a
// recorder per visit, and the file browser. Tests bind fakes here.
struct VoiceStudioPlatform {
    std::function<std::unique_ptr<AudioRecorder>()> makeRecorder;
    // False when no file browser could be started.
    std::function<bool(const QString& folder)> openFolder;
};
const Provider<VoiceStudioPlatform>& voiceStudioPlatformProvider();

} // namespace tiko
