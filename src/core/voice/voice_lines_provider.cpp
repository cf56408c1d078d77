#include "core/voice/voice_lines_provider.h"

#include "core/providers/providers.h"

namespace tiko {

const Provider<AsyncValue<QList<VoiceLine>>>& voiceLinesProvider()
{
    static const Provider<AsyncValue<QList<VoiceLine>>> provider{
        "voiceLinesProvider", [](ProviderContainer& c) {
            // The repository is a service of the same container, so it
            // outlives the collection.
            ContentRepository& repository = c.read(contentRepositoryProvider());
            Promise<QList<VoiceLine>> collected;
            // From the next turn of the event loop on, so that the studio
            // shows its spinner before the lessons are replayed.
            c.read(schedulerProvider()).after(0, [&repository, collected]() mutable {
                collected.completeFrom(collectVoiceLines(repository));
            });
            return std::make_shared<AsyncValue<QList<VoiceLine>>>(collected.future());
        }};
    return provider;
}

} // namespace tiko
