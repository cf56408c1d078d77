// What the animated mascot costs. Reports the average time to paint one
// frame at size 190 (with the picture and with the vector figure), and the
// share of one core taken by a window that shows only the animated mascot,
// idling and talking, over a run of real time: processor time / wall time,
// the measure bench_idle_screens reports for the real screens.
// Run: bench_mascot [--seconds N] [--frames N]

#include "core/theme.h"
#include "cpu_share.h"
#include "platform/animation/frame_clock.h"
#include "platform/asset_bundle.h"
#include "platform/scheduler.h"
#include "widgets/tiko_character.h"
#include "widgets/tiko_picture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>

using namespace tiko;

namespace {

constexpr double kSize = 190;

int argument(const QStringList& args, const QString& name, int fallback)
{
    const int at = args.indexOf(name);
    bool ok = false;
    const int value = at >= 0 && at + 1 < args.size() ? args[at + 1].toInt(&ok) : 0;
    return ok && value > 0 ? value : fallback;
}

// Microseconds per frame, painting `frames` frames spread over the cycle.
double paintMicros(const TikoPicture& picture, TikoMood mood, int frames)
{
    VirtualScheduler scheduler;
    FrameClock clock(scheduler);
    clock.setFinishAll(true);
    TikoCharacter tiko(clock, picture, mood, 2, kSize);
    QImage target(tiko.size(), QImage::Format_ARGB32_Premultiplied);
    tiko.setPhase(0.5);
    target.fill(Qt::transparent);
    tiko.render(&target, QPoint(), QRegion(), QWidget::DrawChildren); // warm the caches
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < frames; ++i) {
        tiko.setPhase(double(i) / frames);
        target.fill(Qt::transparent);
        tiko.render(&target, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    return double(timer.nsecsElapsed()) / 1000.0 / frames;
}

class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

struct Share {
    double cpuPercent;
    double framesPerSecond;
};

// A cream window with only the mascot, animated by the real frame clock.
Share runShown(const TikoPicture& picture, TikoMood mood, int seconds)
{
    QtScheduler scheduler;
    FrameClock clock(scheduler);
    QWidget window;
    window.setAutoFillBackground(true);
    QPalette cream = window.palette();
    cream.setColor(QPalette::Window, palette::page);
    window.setPalette(cream);
    auto* layout = new QVBoxLayout(&window);
    auto* tiko = new TikoCharacter(clock, picture, mood, 2, kSize);
    layout->addWidget(tiko, 0, Qt::AlignCenter);
    window.resize(1280, 800);
    window.show();
    QCoreApplication::processEvents();

    PaintCounter frames;
    tiko->installEventFilter(&frames);

    bench::CpuShare share;
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    return {share.percent(), frames.count / share.wallSeconds()};
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int seconds = argument(args, QStringLiteral("--seconds"), 10);
    const int frames = argument(args, QStringLiteral("--frames"), 1000);
    loadAppFonts(QDir(AssetBundle().root()).filePath(QStringLiteral("fonts")));
    const TikoPicture picture = TikoPicture::load(AssetBundle());
    const TikoPicture none;

    QTextStream out(stdout);
    out << "platform: " << QGuiApplication::platformName() << ", mascot size " << kSize << "\n";
    out << "paint one frame, picture, talking:  " << paintMicros(picture, TikoMood::talking, frames) << " us\n";
    out << "paint one frame, vector, talking:   " << paintMicros(none, TikoMood::talking, frames) << " us\n";
    out << "paint one frame, vector, happy:     " << paintMicros(none, TikoMood::happy, frames) << " us\n";
    out.flush();
    for (const TikoPicture* shown : {&picture, &none})
        for (TikoMood mood : {TikoMood::idle, TikoMood::talking}) {
            const Share share = runShown(*shown, mood, seconds);
            out << "CPU share, " << (shown == &picture ? "picture, " : "vector,  ") << qSetFieldWidth(9) << Qt::left
                << name(mood) + QLatin1Char(',') << qSetFieldWidth(0) << seconds << " s shown: " << share.cpuPercent
                << " % of one core at " << share.framesPerSecond << " frames/s\n";
            out.flush();
        }
    return 0;
}
