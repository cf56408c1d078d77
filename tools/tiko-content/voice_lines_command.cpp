#include "arguments.h"
#include "commands.h"
#include "content/content_repository.h"
#include "core/voice/voice_lines.h"
#include "platform/asset_bundle.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tiko::tool {

// voice-lines [ASSETS]: every Arabic sentence the voice studio offers for
// recording, in its order, as objects with id, lang, text and context.
int runVoiceLines(const QStringList& args)
{
    const Arguments a = parseArguments(args, {}, 0, 1);
    const AssetBundle bundle(a.positional.isEmpty() ? AssetBundle::defaultRoot() : a.positional.first());
    ContentRepository repository([&bundle](const QString& path) { return bundle.loadString(path); });
    const Future<QList<VoiceLine>> lines = collectVoiceLines(repository);
    if (!lines.isDone())
        throw ArgumentError(QStringLiteral("the content did not load"));
    if (lines.hasError())
        std::rethrow_exception(lines.error());
    QJsonArray out;
    for (const VoiceLine& line : lines.value())
        out.append(QJsonObject{{"id", line.id}, {"lang", name(line.lang)}, {"text", line.text}, {"context", line.context}});
    printJson(out);
    return 0;
}

} // namespace tiko::tool
