// The single instance on Windows: the named mutex of this logon session, and
// a search for the running window by its title and our mark on it.
#include "single_instance.h"

#include "host_window.h"
#include "windows/windows_host.h"

#include <QDebug>

namespace tiko::host {

namespace {
const wchar_t kMutexName[] = L"Local\\VaredWithTiko.SingleInstance";
}

struct SingleInstance::Private {
    win::InstanceMutex mutex;
};

SingleInstance::SingleInstance(QObject* parent) : QObject(parent), d(std::make_unique<Private>()) {}

SingleInstance::~SingleInstance()
{
    win::closeInstanceMutex(d->mutex.handle);
}

bool SingleInstance::acquire()
{
    d->mutex = win::createInstanceMutex(kMutexName);
    if (!d->mutex.handle)
        qWarning().noquote() << "Single instance unavailable: the mutex could not be created";
    return !d->mutex.alreadyExisted;
}

bool SingleInstance::surfaceRunning()
{
    const std::wstring title = HostWindow::title().toStdWString();
    return win::surfaceHostWindow(title.c_str());
}

void SingleInstance::serve(HostWindow* window)
{
    // Creates the native window (still hidden) so that it can carry the mark.
    if (!win::markHostWindow(reinterpret_cast<void*>(window->winId())))
        qWarning().noquote() << "Single instance: the window could not be marked";
}

} // namespace tiko::host
