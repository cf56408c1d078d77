#pragma once

#include "platform/method_channel.h"

#include <QPointer>

namespace tiko::host {

class HostWindow;

// The host's side of the window channel: "setFullScreen" with one bool.
class WindowChannel final {
public:
    // Installs the handler on the window channel of `channels`. Calls after
    // the window is gone are still answered, and change nothing.
    static void install(MethodChannelRegistry& channels, HostWindow* window);

    // One call: success for a bool (whether or not the state changed), the
    // error "bad-arguments" for anything else, not implemented for any
    // other method.
    static ChannelReply handle(HostWindow* window, const QString& method, const QVariant& argument);
};

} // namespace tiko::host
