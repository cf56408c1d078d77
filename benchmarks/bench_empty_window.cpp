// The floor for bench_host_startup: an empty Qt Widgets window with the
// program's title and background, shown as soon as the application object
// exists. Nothing a program could start faster with the same toolkit.
#include <QApplication>
#include <QPalette>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Vorad Dade Tiko"));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0xFF, 0xF7, 0xEC));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.resize(1280, 720);
    window.show();
    return QApplication::exec();
}
