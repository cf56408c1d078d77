// tiko-content: the command-line tool for curriculum authors. It reads an
// assets folder (by default the one the program uses), or for support a
// store's play history, and writes JSON or problem lines to standard output;
// errors go to standard error, exit 1.

#include "arguments.h"
#include "commands.h"

#include "models/errors.h"

#include <QCoreApplication>

#include <exception>

namespace {

using namespace tiko::tool;

struct Command {
    const char* name;
    const char* usage; // the arguments after the name
    const char* summary;
    int (*run)(const QStringList& args);
};

// A new command is one function (declared in commands.h) and one row here.
const Command kCommands[] = {
    {"check", "[ASSETS]",
     "load the nine content files and build every activity with seeds 0 to 39; one line per problem",
     runCheck},
    {"questions", "GRADE SUBJECT LESSON_ID [--seed N] [--assets ASSETS]",
     "the questions of one lesson run (seed 0 by default), one list per activity", runQuestions},
    {"generate", "KEY [--params JSON] [--seed N] [--count K]",
     "K questions (6 by default) of one math generator", runGenerate},
    {"format", "ar|en [--western] (--number N | --money P | --text TEXT)",
     "a number, a sum of money in piasters or a text as the child sees it", runFormat},
    {"clip-id", "ar|en TEXT", "the clip id of a sentence", runClipId},
    {"voice-lines", "[ASSETS]", "the voice-lines catalogue: id, lang, text and context of every line to record",
     runVoiceLines},
    {"stats", "[ASSETS]", "per content file: units, lessons, activities, activity kinds and generators", runStats},
    {"history", "STORE [CHILD]",
     "the play history in a store file (or its folder), of the child with that id or name or of every child",
     runHistory},
};

const Command* findCommand(const QString& name)
{
    for (const Command& c : kCommands)
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}

QString usageLine(const Command& c)
{
    return QStringLiteral("  tiko-content %1 %2").arg(QLatin1String(c.name), QLatin1String(c.usage));
}

void printUsage()
{
    printErrorLine(QStringLiteral("Usage:"));
    for (const Command& c : kCommands) {
        printErrorLine(usageLine(c));
        printErrorLine(QStringLiteral("      ") + QString::fromUtf8(c.summary));
    }
}

int runCommand(const Command& command, const QStringList& args)
{
    const QString prefix = QStringLiteral("tiko-content %1: ").arg(QLatin1String(command.name));
    try {
        return command.run(args);
    } catch (const UsageError& e) {
        printErrorLine(prefix + e.message());
        printErrorLine(QStringLiteral("Usage:"));
        printErrorLine(usageLine(command));
    } catch (...) {
        printErrorLine(prefix + tiko::errorText(std::current_exception()));
    }
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        printUsage();
        return 1;
    }
    const Command* command = findCommand(args.first());
    if (!command) {
        printErrorLine(QStringLiteral("tiko-content: unknown command \"%1\"").arg(args.first()));
        printUsage();
        return 1;
    }
    return runCommand(*command, args.mid(1));
}
