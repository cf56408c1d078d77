/*
 * Connects the window channel, runs the application's entry point and then queues the window's
 * first showing; when the entry point fails, the window is never asked to appear.
 */
#include "host_start.h"

#include "host_window.h"
#include "main.h"
#include "window_channel.h"

#ifdef Q_OS_WIN
#include "windows/windows_host.h"
#endif

namespace tiko::host {

bool startApplication(HostWindow& window, MethodChannelRegistry& channels, const QStringList& arguments)
{
    // Installed first: start-up already asks for full screen.
    WindowChannel::SystemAnimations systemAnimations;
#ifdef Q_OS_WIN
    systemAnimations = []() -> std::optional<bool> {
        const int on = win::clientAreaAnimation();
        // A negative answer becomes nullopt, 1 becomes true and other values false.
        return on < 0 ? std::nullopt : std::optional<bool>(on == 1);
    };
#endif
    WindowChannel::install(channels, &window, systemAnimations);
    if (!appMain(&window, &channels, arguments))
        return false;
    window.revealAfterFirstFrame();
    return true;
}

} // namespace tiko::host
