#include "host_start.h"

#include "host_window.h"
#include "main.h"
#include "window_channel.h"

namespace tiko::host {

bool startApplication(HostWindow& window, MethodChannelRegistry& channels, const QStringList& arguments)
{
    // Installed first: start-up already asks for full screen.
    WindowChannel::install(channels, &window);
    if (!appMain(&window, &channels, arguments))
        return false;
    window.revealAfterFirstFrame();
    return true;
}

} // namespace tiko::host
