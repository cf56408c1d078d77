// Linked with the Windows file and the resource object by the cross-compile
// check, so that every Windows function the host calls must resolve. It is
// built, never run.
#include "windows/windows_host.h"

int main(int argc, char**)
{
    if (argc > 100) {
        const tiko::win::InstanceMutex mutex = tiko::win::createInstanceMutex(L"Local\\VaredWithTiko.SingleInstance");
        tiko::win::attachConsole();
        tiko::win::markHostWindow(nullptr);
        tiko::win::surfaceHostWindow(L"Vorad Dade Tiko");
        tiko::win::applyTitleBarTheme(nullptr);
        tiko::win::isColourSettingsChange(nullptr);
        tiko::win::clientAreaAnimation();
        tiko::win::closeInstanceMutex(mutex.handle);
    }
    return 0;
}
