#pragma once

#include <QString>
#include <QStringList>

namespace tiko {

// The system's opener for a folder or a file: the file browser on a folder,
// the file's viewer on a file. The program and its one argument: "explorer"
// on Windows, the desktop's opener elsewhere.
struct FileBrowserCommand {
    QString program;
    QStringList arguments;
};
FileBrowserCommand fileBrowserCommand(const QString& path);

// Starts the opener on `path` without waiting for it, and never through a
// shell, so the name is only ever an argument. False when it could not be
// started (logged).
bool openInFileBrowser(const QString& path);

} // namespace tiko
