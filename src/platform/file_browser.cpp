/*
 * Picks the platform's opener at compile time and launches it as a detached process with the path
 * as its single argument.
 */
#include "platform/file_browser.h"

#include <QDebug>
#include <QDir>
#include <QProcess>

namespace tiko {

FileBrowserCommand fileBrowserCommand(const QString& path)
{
    const QString native = QDir::toNativeSeparators(path);
#if defined(Q_OS_WIN)
    return {QStringLiteral("explorer"), {native}};
#elif defined(Q_OS_MACOS)
    return {QStringLiteral("open"), {native}};
#else
    return {QStringLiteral("xdg-open"), {native}};
#endif
}

bool openInFileBrowser(const QString& path)
{
    const FileBrowserCommand command = fileBrowserCommand(path);
    // True means only that the program started; if it then fails to open the path, nothing is
    // reported here.
    if (QProcess::startDetached(command.program, command.arguments))
        return true;
    qWarning().noquote() << "Could not open " + QDir::toNativeSeparators(path) + QStringLiteral(": ") + command.program
                                + QStringLiteral(" did not start");
    return false;
}

} // namespace tiko
