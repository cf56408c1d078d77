/*
 * Answers calls that arrive over a method channel: install registers a lambda that forwards each
 * call to the static handle, which chooses by method name and returns the reply.
 */
#include "window_channel.h"

#include "host_window.h"

namespace tiko::host {

void WindowChannel::install(MethodChannelRegistry& channels, HostWindow* window, SystemAnimations systemAnimations)
{
    // The window is held weakly, so once it is deleted handle receives null rather than a dangling
    // pointer.
    channels.setHandler(kWindowChannel, [target = QPointer<HostWindow>(window), systemAnimations](
                                            const QString& method, const QVariant& argument) {
        return handle(target.data(), method, argument, systemAnimations);
    });
}

ChannelReply WindowChannel::handle(HostWindow* window, const QString& method, const QVariant& argument,
                                   const SystemAnimations& systemAnimations)
{
    if (method == QLatin1String("systemAnimations")) {
        // An empty function and an unreadable setting both become nullopt and end as not
        // implemented; a setting of false is still a success.
        const std::optional<bool> shown = systemAnimations ? systemAnimations() : std::nullopt;
        return shown ? ChannelReply::ok(*shown) : ChannelReply::notImplemented();
    }
    if (method != QLatin1String("setFullScreen"))
        return ChannelReply::notImplemented();
    // Only a real bool: a number or the text "true" is a caller's mistake.
    if (argument.typeId() != QMetaType::Bool)
        return ChannelReply::failure(QStringLiteral("bad-arguments"), QStringLiteral("setFullScreen expects a bool"));
    if (window)
        window->setFullScreen(argument.toBool());
    return ChannelReply::ok();
}

} // namespace tiko::host
