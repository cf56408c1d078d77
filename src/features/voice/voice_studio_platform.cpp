#include "features/voice/voice_studio_platform.h"

#include "core/providers/providers.h"
#include "core/voice_providers.h"
#include "platform/qt_audio_recorder.h"

#include <QDebug>
#include <QDir>
#include <QProcess>

namespace tiko {

const Provider<VoiceStudioPlatform>& voiceStudioPlatformProvider()
{
    static const Provider<VoiceStudioPlatform> provider{
        "voiceStudioPlatformProvider", [](ProviderContainer& c) {
            Scheduler& scheduler = c.read(schedulerProvider());
            MediaBackend* media = &c.read(mediaBackendProvider());
            return std::make_shared<VoiceStudioPlatform>(VoiceStudioPlatform{
                [&scheduler, media] { return std::make_unique<QtAudioRecorder>(scheduler, media); },
                [](const QString& folder) { return openInFileBrowser(folder); },
            });
        }};
    return provider;
}

FileBrowserCommand fileBrowserCommand(const QString& folder)
{
    const QString path = QDir::toNativeSeparators(folder);
#if defined(Q_OS_WIN)
    return {QStringLiteral("explorer"), {path}};
#elif defined(Q_OS_MACOS)
    return {QStringLiteral("open"), {path}};
#else
    return {QStringLiteral("xdg-open"), {path}};
#endif
}

bool openInFileBrowser(const QString& folder)
{
    const FileBrowserCommand command = fileBrowserCommand(folder);
    if (QProcess::startDetached(command.program, command.arguments))
        return true;
    qWarning().noquote() << "Could not open the recordings folder: " + command.program + QStringLiteral(" did not start");
    return false;
}

} // namespace tiko
