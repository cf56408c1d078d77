#include "main.h"
#include "platform/method_channel.h"

#include <QApplication>
#include <QWidget>

namespace {
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
}

int main(int argc, char* argv[])
{
    QApplication::setOrganizationName(QStringLiteral("Tiko World"));
    QApplication::setApplicationName(QStringLiteral("Vorad Dade Tiko"));
    QApplication app(argc, argv);

    tiko::MethodChannelRegistry channels;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Vorad Dade Tiko"));
    window.resize(kWidth, kHeight);

    QStringList arguments = QApplication::arguments();
    if (!arguments.isEmpty())
        arguments.removeFirst();
    if (!tiko::appMain(&window, &channels, arguments))
        return 1;
    window.show();
    return QApplication::exec();
}
