// VaredWithTiko: keeps one instance per user, opens the window, starts the
// application inside it and answers its full-screen requests.
#include "host_start.h"
#include "host_window.h"
#include "platform/method_channel.h"
#include "single_instance.h"

#ifdef Q_OS_WIN
#include "title_bar_theme_windows.h"
#include "windows/windows_host.h"
#endif

#include <QApplication>
#include <QDebug>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

QtMessageHandler previousHandler = nullptr;

// Qt aborts when it cannot reach a window system. Until the application
// object exists that is this program failing to start, which it reports
// with its own exit code.
void exitOnStartFailure(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg) {
        std::fflush(stderr);
        std::_Exit(1);
    }
}

std::unique_ptr<QApplication> createApplication(int& argc, char** argv)
{
    previousHandler = qInstallMessageHandler(exitOnStartFailure);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    return app;
}

// The command line less the program path; the application takes it and
// does not use it.
QStringList applicationArguments()
{
    QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty())
        arguments.removeFirst();
    return arguments;
}

int surfaceRunningInstance(tiko::host::SingleInstance& instance, int& argc, char** argv)
{
    // The local socket needs an application object; no window is opened.
    QCoreApplication core(argc, argv);
    // Not found while the first one is still starting: it shows by itself.
    if (!instance.surfaceRunning())
        qWarning().noquote() << "Single instance: the running program's window was not found";
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tiko World"));
    QCoreApplication::setApplicationName(QStringLiteral("Vorad Dade Tiko"));

    tiko::host::SingleInstance instance;
    if (!instance.acquire())
        return surfaceRunningInstance(instance, argc, argv);
#ifdef Q_OS_WIN
    tiko::win::attachConsole();
#endif

    const std::unique_ptr<QApplication> app = createApplication(argc, argv);
    // The registry outlives the window: the application holds it until the
    // window, and the application's root with it, are gone.
    tiko::MethodChannelRegistry channels;
    tiko::host::HostWindow window;
#ifdef Q_OS_WIN
    const tiko::host::TitleBarTheme titleBarTheme(&window);
#endif
    instance.serve(&window);
    if (!tiko::host::startApplication(window, channels, applicationArguments()))
        return 1;
    return QApplication::exec();
}
