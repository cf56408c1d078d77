#pragma once

#include <QStringList>

namespace tiko::tool {

// One function per command: it gets the words after the command's name and
// returns the exit code. Errors are thrown (UsageError for wrong use).
int runCheck(const QStringList& args);
int runQuestions(const QStringList& args);
int runGenerate(const QStringList& args);
int runFormat(const QStringList& args);
int runClipId(const QStringList& args);
int runVoiceLines(const QStringList& args);
int runStats(const QStringList& args);
int runHistory(const QStringList& args);

} // namespace tiko::tool
