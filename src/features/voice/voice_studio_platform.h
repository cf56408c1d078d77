#pragma once

#include "core/providers/provider_container.h"
#include "platform/audio_recorder.h"

#include <QString>
#include <QStringList>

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

// The system's file browser showing `folder`: the program and its one
// argument. "explorer" on Windows, the desktop's opener elsewhere.
struct FileBrowserCommand {
    QString program;
    QStringList arguments;
};
FileBrowserCommand fileBrowserCommand(const QString& folder);

// Starts the file browser on `folder` without waiting for it, and never
// through a shell, so the folder's name is only ever an argument. False when
// it could not be started (logged).
bool openInFileBrowser(const QString& folder);

} // namespace tiko
