/*
 * Prints the clip id computed from a language code and a text.
 */
#include "arguments.h"
#include "commands.h"
#include "core/voice/clip_id.h"

namespace tiko::tool {

// clip-id ar|en TEXT
int runClipId(const QStringList& args)
{
    const Arguments a = parseArguments(args, {}, 2, 2);
    const QString lang = a.positional.at(0);
    // Checked before the conversion, so appLangFromCode sees only these two codes; "AR" is
    // refused.
    if (lang != QLatin1String("ar") && lang != QLatin1String("en"))
        throw UsageError(QStringLiteral("the language is ar or en, not \"%1\"").arg(lang));
    printLine(clipId(appLangFromCode(lang), a.positional.at(1)));
    return 0;
}

} // namespace tiko::tool
