#pragma once

#include "models/errors.h"

#include <QHash>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

namespace tiko::tool {

// Wrong use of a command; the program prints the command's usage with it.
class UsageError : public TikoError {
public:
    using TikoError::TikoError;
};

// A command's arguments: positional words and "--name value" options.
struct Arguments {
    QStringList positional;
    QHash<QString, QString> options;

    std::optional<QString> option(const QString& name) const;
};

// Fails with a UsageError for an option not in `valueOptions` (names without
// the leading "--"), an option without its value, or a positional count
// outside min..max.
Arguments parseArguments(const QStringList& args, const QStringList& valueOptions, int minPositional,
                         int maxPositional);

// Whole decimal numbers; `what` names the argument in the error.
int parseInt(const QString& text, const QString& what);
quint64 parseSeed(const std::optional<QString>& text);

// UTF-8 text and a line break, to standard output or standard error.
void printLine(const QString& text);
void printErrorLine(const QString& text);
// An array or object as indented JSON to standard output.
void printJson(const QJsonValue& value);

} // namespace tiko::tool
