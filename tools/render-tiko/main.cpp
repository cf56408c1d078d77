// render-tiko pictures DIR
//     The mascot pictures, one per outfit (340 × 477, transparent): the
//     vector figure in her idle pose at rest in that outfit, written to DIR
//     under the names the program reads from assets/images (tiko.png,
//     tiko_1.png, ...). That is twice the largest figure on screen (190
//     wide, 237 high) on a screen of scale 2, and small enough to decode in
//     a few milliseconds when an outfit is first worn.
// render-tiko sheet OUT.png [--size N]
//     A contact sheet: one row per mood, for each outfit a few phases of her
//     cycle (one of them mid-blink), drawn as the mascot component draws her
//     without the picture.

#include "core/theme.h"
#include "platform/animation/frame_clock.h"
#include "platform/asset_bundle.h"
#include "platform/scheduler.h"
#include "widgets/tiko_character.h"
#include "widgets/tiko_painter.h"
#include "widgets/tiko_picture.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <cstdio>

using namespace tiko;

namespace {

constexpr int kPictureW = 340;
constexpr int kPictureH = 477;
constexpr double kSheetPhases[] = {0.0, 0.3, 0.95};
constexpr int kLabelW = 130;
constexpr int kLabelH = 44;

int fail(const QString& message)
{
    QTextStream(stderr) << message << '\n';
    return 1;
}

bool save(const QImage& image, const QString& path)
{
    if (image.save(path, "PNG"))
        return true;
    QTextStream(stderr) << "Cannot write " << QDir::toNativeSeparators(path) << '\n';
    return false;
}

int renderPictures(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("Cannot create ") + QDir::toNativeSeparators(folder));
    for (int outfit = 0; outfit < int(tikoOutfits().size()); ++outfit) {
        QImage image(kPictureW, kPictureH, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        TikoPainter(0.0, TikoMood::idle, tikoOutfitAt(outfit)).paint(p, QSizeF(kPictureW, kPictureH));
        p.end();
        const QString name = QFileInfo(TikoPicture::assetPathFor(outfit)).fileName();
        if (!save(image, QDir(folder).filePath(name)))
            return 1;
    }
    return 0;
}

void paintLabel(QPainter& p, const QRectF& box, const QString& text)
{
    p.setPen(palette::ink);
    p.setFont(QFont(kFontFamily, 13, QFont::Bold));
    p.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
}

int renderSheet(const QString& out, double size)
{
    VirtualScheduler scheduler;
    FrameClock clock(scheduler);
    clock.setFinishAll(true); // every pose is held where it is put
    const TikoPicture noPicture;
    TikoCharacter tiko(clock, noPicture, TikoMood::idle, 0, size);
    const QSize cell = tiko.size();
    const int phases = int(std::size(kSheetPhases));
    const int outfits = int(tikoOutfits().size());
    QImage sheet(kLabelW + cell.width() * phases * outfits, kLabelH + cell.height() * int(kAllTikoMoods.size()),
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(palette::page);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    for (int o = 0; o < outfits; ++o)
        paintLabel(p, QRectF(kLabelW + o * phases * cell.width(), 0, phases * cell.width(), kLabelH),
                   tikoOutfitAt(o).name.display(AppLang::en));
    int row = 0;
    for (TikoMood mood : kAllTikoMoods) {
        const int y = kLabelH + row * cell.height();
        paintLabel(p, QRectF(0, y, kLabelW, cell.height()), name(mood));
        tiko.setMood(mood);
        for (int o = 0; o < outfits; ++o) {
            tiko.setOutfit(o);
            for (int k = 0; k < phases; ++k) {
                tiko.setPhase(kSheetPhases[k]);
                tiko.render(&p, QPoint(kLabelW + (o * phases + k) * cell.width(), y), QRegion(), QWidget::DrawChildren);
            }
        }
        ++row;
    }
    p.end();
    return save(sheet, out) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen"); // no window is ever shown
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() < 2)
        return fail(QStringLiteral("usage: render-tiko pictures DIR | render-tiko sheet OUT.png [--size N]"));
    loadAppFonts(QDir(AssetBundle().root()).filePath(QStringLiteral("fonts")));

    const QString& command = args[0];
    const QString& out = args[1];
    if (command == QLatin1String("pictures"))
        return renderPictures(out);
    if (command == QLatin1String("sheet")) {
        double size = 120;
        const int at = args.indexOf(QStringLiteral("--size"));
        if (at >= 0) {
            bool ok = false;
            size = at + 1 < args.size() ? args[at + 1].toDouble(&ok) : 0;
            if (!ok || size < 20 || size > 600)
                return fail(QStringLiteral("--size wants a number from 20 to 600"));
        }
        return renderSheet(out, size);
    }
    return fail(QStringLiteral("unknown command: ") + command);
}
