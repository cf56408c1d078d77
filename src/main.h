#pragma once

#include <QStringList>

class QWidget;

namespace tiko {

// The application's entry point, called by the host once its Qt application
// and window exist. It opens the store and builds the root inside `window`.
// Returns false when start-up cannot go on (the store could not be opened;
// the user has been told why); the host then exits with a non-zero code.
// The arguments are accepted and not used.
bool appMain(QWidget* window, const QStringList& arguments);

} // namespace tiko
