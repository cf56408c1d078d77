/*
 * Prints one number, amount of money or text as the program's number formatter writes it in Arabic
 * or English. The words are parsed first, then the language and the single value are checked, and
 * only then is anything printed.
 */
#include "arguments.h"
#include "commands.h"
#include "core/number_format.h"

namespace tiko::tool {

// format ar|en [--western] (--number N | --money P | --text TEXT)
int runFormat(const QStringList& args)
{
    QStringList rest = args;
    // Taken out before parsing, because parseArguments would reject this flag as an unknown
    // option. It may stand anywhere, even more than once.
    const bool western = rest.removeAll(QStringLiteral("--western")) > 0;
    const Arguments a = parseArguments(rest, {"number", "money", "text"}, 1, 1);
    const QString lang = a.positional.at(0);
    if (lang != QLatin1String("ar") && lang != QLatin1String("en"))
        throw UsageError(QStringLiteral("the language is ar or en, not \"%1\"").arg(lang));
    const NumFmt fmt{lang == QLatin1String("en") ? AppLang::en : AppLang::ar, !western};

    const auto number = a.option(QStringLiteral("number"));
    const auto money = a.option(QStringLiteral("money"));
    const auto text = a.option(QStringLiteral("text"));
    if (int(number.has_value()) + int(money.has_value()) + int(text.has_value()) != 1)
        throw UsageError(QStringLiteral("give exactly one of --number, --money, --text"));
    if (number)
        printLine(fmt.n(parseInt(*number, QStringLiteral("--number"))));
    else if (money)
        printLine(fmt.money(parseInt(*money, QStringLiteral("--money"))));
    else
        printLine(fmt.digits(*text));
    return 0;
}

} // namespace tiko::tool
