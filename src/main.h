#pragma once

#include <QStringList>

class QWidget;

namespace tiko {

class MethodChannelRegistry;

// The application's entry point, called by the host once its Qt application
// and window exist. It opens the store and builds the root inside `window`.
// Returns false when start-up cannot go on (the store could not be opened;
// the user has been told why); the host then exits with a non-zero code.
// `channels` are the host's method channels (it must outlive the window).
// The arguments are accepted and not used.
bool appMain(QWidget* window, MethodChannelRegistry* channels, const QStringList& arguments);

} // namespace tiko
