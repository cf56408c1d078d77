// What one frame of the balloon game costs: five balloons in a 1280 x 720
// sky, stepped at 60 frames per second. Reports the average time of one
// update alone, of an update with the repaint of what changed (what a shown
// game does every frame), and of an update with a repaint of the whole sky.
// Run: bench_balloon [--frames N]

#include "core/theme.h"
#include "features/games/balloon/balloon_game.h"
#include "platform/animation/frame_clock.h"
#include "platform/asset_bundle.h"
#include "platform/game/game_surface.h"
#include "platform/scheduler.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLinearGradient>
#include <QTextStream>

using namespace tiko;

namespace {

constexpr double kStep = 1.0 / 60.0;
const QSize kSky(1280, 720);

int argument(const QStringList& args, const QString& name, int fallback)
{
    const int at = args.indexOf(name);
    bool ok = false;
    const int value = at >= 0 && at + 1 < args.size() ? args[at + 1].toInt(&ok) : 0;
    return ok && value > 0 ? value : fallback;
}

enum class Paint { none, changed, whole };

// Microseconds per frame over `frames` frames of a fresh game.
double frameMicros(Paint paint, int frames)
{
    VirtualScheduler scheduler;
    FrameClock clock(scheduler);
    clock.setFinishAll(true); // the benchmark steps the game itself
    auto game = std::make_unique<BalloonGame>(QStringList{"٧", "12", "٣٠", "🐱", "100"}, Qt::RightToLeft,
                                              [](int) { return false; });
    BalloonGame& balloons = *game;
    GameSurface surface(clock, std::move(game));
    QLinearGradient sky(0, 0, 0, 1);
    sky.setCoordinateMode(QGradient::ObjectMode);
    sky.setColorAt(0, QColor(0xBD, 0xE7, 0xFF));
    sky.setColorAt(1, QColor(0xEA, 0xF7, 0xFF));
    surface.setBackground(sky, 24);
    surface.resize(kSky);
    balloons.resize(QSizeF(kSky));
    QImage target(kSky, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::white);
    surface.render(&target); // warm the caches: background and labels
    balloons.takeDirty();

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < frames; ++i) {
        balloons.update(kStep);
        const QRegion changed = balloons.takeDirty();
        if (paint == Paint::changed)
            surface.render(&target, changed.boundingRect().topLeft(), QRegion(changed.boundingRect()),
                           QWidget::DrawChildren);
        else if (paint == Paint::whole)
            surface.render(&target, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    return double(timer.nsecsElapsed()) / 1000.0 / frames;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int frames = argument(QCoreApplication::arguments(), QStringLiteral("--frames"), 3000);
    loadAppFonts(QDir(AssetBundle().root()).filePath(QStringLiteral("fonts")));

    QTextStream out(stdout);
    out << "platform: " << QGuiApplication::platformName() << ", sky " << kSky.width() << "x" << kSky.height()
        << ", 5 balloons, " << frames << " frames\n";
    out << "update only:                   " << frameMicros(Paint::none, frames) << " us\n";
    out << "update + repaint what changed: " << frameMicros(Paint::changed, frames) << " us\n";
    out << "update + repaint whole sky:    " << frameMicros(Paint::whole, frames) << " us\n";
    return 0;
}
