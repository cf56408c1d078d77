#pragma once

#include "platform/method_channel.h"

#include <QPointer>

#include <functional>
#include <optional>

namespace tiko::host {

class HostWindow;

// The host's side of the window channel: "setFullScreen" with one bool, and
// "systemAnimations", whether the system lets programs animate.
class WindowChannel final {
public:
    // The system's animation setting; unset when it cannot be read.
    using SystemAnimations = std::function<std::optional<bool>()>;

    // Installs the handler on the window channel of `channels`. Calls after
    // the window is gone are still answered, and change nothing. Without
    // `systemAnimations` (a system with no such setting) that method is
    // not implemented.
    static void install(MethodChannelRegistry& channels, HostWindow* window, SystemAnimations systemAnimations = {});

    // One call. "setFullScreen": success for a bool (whether or not the
    // state changed), the error "bad-arguments" for anything else.
    // "systemAnimations": the setting as a bool, not implemented when it
    // cannot be read. Not implemented for any other method.
    static ChannelReply handle(HostWindow* window, const QString& method, const QVariant& argument,
                               const SystemAnimations& systemAnimations = {});
};

} // namespace tiko::host
