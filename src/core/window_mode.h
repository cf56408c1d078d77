#pragma once

#include "platform/future.h"
#include "platform/method_channel.h"

namespace tiko {

// The application's side of the full-screen switch: asks the host over the
// window channel. Never fails towards its caller; a failure is logged.
struct WindowMode {
    static Future<void> setFullScreen(MethodChannelRegistry& channels, bool enabled);
};

} // namespace tiko
