#pragma once

#include "core/router/router.h"

namespace tiko {

class ProviderContainer;

// The paths of the application, in order, and the screen each shows.
QList<Route> appRoutes(ProviderContainer& container);

} // namespace tiko
