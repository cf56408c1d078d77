/*
 * Binds the studio's system hooks to the real recorder and file browser, with a new
 * QtAudioRecorder for each makeRecorder call.
 */
#include "features/voice/voice_studio_platform.h"

#include "core/providers/providers.h"
#include "core/voice_providers.h"
#include "platform/qt_audio_recorder.h"


namespace tiko {

const Provider<VoiceStudioPlatform>& voiceStudioPlatformProvider()
{
    static const Provider<VoiceStudioPlatform> provider{
        "voiceStudioPlatformProvider", [](ProviderContainer& c) {
            // The scheduler and the media backend are captured without ownership, so makeRecorder
            // may only be called while both exist.
            Scheduler& scheduler = c.read(schedulerProvider());
            MediaBackend* media = &c.read(mediaBackendProvider());
            return std::make_shared<VoiceStudioPlatform>(VoiceStudioPlatform{
                [&scheduler, media] { return std::make_unique<QtAudioRecorder>(scheduler, media); },
                [](const QString& folder) { return openInFileBrowser(folder); },
            });
        }};
    return provider;
}

} // namespace tiko
