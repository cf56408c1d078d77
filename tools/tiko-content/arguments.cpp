/*
 * Turns a command's words into positionals and named values, converts those values to numbers, and
 * prints results as UTF-8. Commands call parseArguments first and then read the result; wrong
 * input leaves these functions as a UsageError.
 */
#include "arguments.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace tiko::tool {

namespace {

const QString kOptionPrefix = QStringLiteral("--");

void write(FILE* stream, const QByteArray& bytes)
{
    // Flushing after each write keeps lines sent to standard output and standard error in the
    // order they were printed.
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

std::optional<QString> Arguments::option(const QString& name) const
{
    const auto it = options.constFind(name);
    if (it == options.constEnd())
        return std::nullopt;
    return *it;
}

// Every option takes the next word as its value, even one that starts with "--", so a bare flag
// must be removed by the caller beforehand. A repeated option keeps its last value. For example,
// "ar --number 7" gives the positional "ar" and number = "7".
Arguments parseArguments(const QStringList& args, const QStringList& valueOptions, int minPositional,
                         int maxPositional)
{
    Arguments out;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (!arg.startsWith(kOptionPrefix)) {
            out.positional.append(arg);
            continue;
        }
        const QString name = arg.mid(kOptionPrefix.size());
        if (!valueOptions.contains(name))
            throw UsageError(QStringLiteral("Unknown option %1").arg(arg));
        if (i + 1 >= args.size())
            throw UsageError(QStringLiteral("Option %1 needs a value").arg(arg));
        out.options.insert(name, args.at(++i));
    }
    if (out.positional.size() < minPositional)
        throw UsageError(QStringLiteral("Missing arguments"));
    if (out.positional.size() > maxPositional)
        throw UsageError(QStringLiteral("Too many arguments"));
    return out;
}

int parseInt(const QString& text, const QString& what)
{
    bool ok = false;
    // Numbers outside the range of int fail here too, with the same message.
    const int n = text.toInt(&ok);
    if (!ok)
        throw UsageError(QStringLiteral("%1 must be a whole number, not \"%2\"").arg(what, text));
    return n;
}

quint64 parseSeed(const std::optional<QString>& text)
{
    // Without the option the seed is 0, so such runs share one fixed seed.
    if (!text)
        return 0;
    bool ok = false;
    const quint64 seed = text->toULongLong(&ok);
    if (!ok)
        throw UsageError(QStringLiteral("--seed must be a whole number from 0 up, not \"%1\"").arg(*text));
    return seed;
}

void printLine(const QString& text)
{
    write(stdout, (text + QLatin1Char('\n')).toUtf8());
}

void printErrorLine(const QString& text)
{
    write(stderr, (text + QLatin1Char('\n')).toUtf8());
}

void printJson(const QJsonValue& value)
{
    // A value that is neither array nor object prints as an empty object.
    const QJsonDocument doc = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    write(stdout, doc.toJson(QJsonDocument::Indented));
}

} // namespace tiko::tool
