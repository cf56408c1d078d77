#pragma once

#include <QStringList>

namespace tiko {
class MethodChannelRegistry;
}

namespace tiko::host {

class HostWindow;

// Starts the application inside `window`: answers the window channel on
// `channels`, runs the application's entry point with `arguments` (the
// command line less the program path) and shows the window once the first
// frame is built. Returns false when the application could not start.
bool startApplication(HostWindow& window, MethodChannelRegistry& channels, const QStringList& arguments);

} // namespace tiko::host
