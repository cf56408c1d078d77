#pragma once

#include "core/router/router.h"

namespace tiko {

class ProviderContainer;

// The paths of the application, in order, and the screen each shows. The
// only place that knows every screen: the root installs them as the
// container's routes.
QList<Route> appRoutes(ProviderContainer& container);

// Makes appRoutes the container's routes (before the router is first read).
void installAppRoutes(ProviderContainer& container);

} // namespace tiko
