/*
 * Checks the assets folder given, or the default one, and prints each problem to standard output.
 * The closing count of problems goes to standard error, so standard output then holds only the
 * problem lines; the exit code is 1.
 */
#include "arguments.h"
#include "commands.h"
#include "content_check.h"

#include "platform/asset_bundle.h"

namespace tiko::tool {

int runCheck(const QStringList& args)
{
    const Arguments a = parseArguments(args, {}, 0, 1);
    const QString root = a.positional.isEmpty() ? AssetBundle::defaultRoot() : a.positional.first();
    const QList<Problem> problems = checkContent(root);
    for (const Problem& p : problems)
        printLine(p.line());
    if (!problems.isEmpty()) {
        printErrorLine(QStringLiteral("%1 problem(s) in the content under %2").arg(problems.size()).arg(root));
        return 1;
    }
    printLine(QStringLiteral("No problems in the content under %1").arg(root));
    return 0;
}

} // namespace tiko::tool
