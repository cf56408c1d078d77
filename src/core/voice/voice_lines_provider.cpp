#include "core/voice/voice_lines_provider.h"

#include "core/providers/providers.h"
#include "models/errors.h"
#include "platform/background_task.h"

#include <memory>

namespace tiko {

namespace {

using Lines = QList<VoiceLine>;

// Replaying every lesson with forty seeds takes long enough to stall the
// screen, so it runs on a thread of its own. The UI thread's repository is
// not shared with it: the worker reads the content files itself, through a
// repository of its own on the same loader (reading a file is safe from any
// thread, and the loader answers at once).
Lines collectOffTheUiThread(const ContentRepository::Loader& loader, std::stop_token stop)
{
    ContentRepository repository(loader);
    VoiceLinesOptions options;
    options.stop = std::move(stop);
    const Future<Lines> lines = collectVoiceLines(repository, options);
    if (!lines.isDone())
        throw ArgumentError(QStringLiteral("The voice lines need content that loads at once"));
    if (lines.hasError())
        std::rethrow_exception(lines.error());
    return lines.value();
}

// The catalogue and the task collecting it, which goes with it: destroying
// the container stops and waits for a collection still running.
struct CollectedLines {
    explicit CollectedLines(ContentRepository::Loader loader)
        : task([loader = std::move(loader)](std::stop_token stop) { return collectOffTheUiThread(loader, stop); })
    {
    }

    BackgroundTask<Lines> task;
    AsyncValue<Lines> lines{task.future()};
};

} // namespace

const Provider<AsyncValue<QList<VoiceLine>>>& voiceLinesProvider()
{
    static const Provider<AsyncValue<QList<VoiceLine>>> provider{
        "voiceLinesProvider", [](ProviderContainer& c) {
            // The loader may refer to other services (the asset bundle); they
            // were built first, so they outlive this one and its thread.
            auto collected = std::make_shared<CollectedLines>(c.read(contentRepositoryProvider()).loader());
            return std::shared_ptr<AsyncValue<Lines>>(collected, &collected->lines);
        }};
    return provider;
}

} // namespace tiko
