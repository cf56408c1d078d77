// Renders the program's icon, Tiko's face on a round badge, from the same
// vector figure the mascot is drawn with, and writes it as a Windows icon
// file with every size Windows asks for.
//
//   make_tiko_icon OUTPUT.ico [PREVIEW.png]
#include "widgets/tiko_outfit.h"
#include "widgets/tiko_painter.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

using namespace tiko;

namespace {

// From the taskbar's smallest to the largest that Explorer shows.
const QList<int> kSizes{16, 20, 24, 32, 40, 48, 64, 96, 128, 256};
constexpr int kMaster = 1024;
// Windows keeps large entries compressed; small ones as plain bitmaps.
constexpr int kPngFrom = 256;

const QColor kBadge(0xFF, 0xF7, 0xEC);
const QColor kRing(0x7B, 0x5C, 0xFA);

// The face: the figure's head (centre at half the width and 0.3 of the
// height, radius 0.26 of the width) with her pigtails, in a square.
QImage renderMaster()
{
    QImage image(kMaster, kMaster, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const double ring = 0.045 * kMaster;
    const QRectF badge(ring / 2, ring / 2, kMaster - ring, kMaster - ring);
    p.setPen(QPen(kRing, ring));
    p.setBrush(kBadge);
    p.drawEllipse(badge);

    QPainterPath inside;
    inside.addEllipse(badge.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2));
    p.setClipPath(inside);

    // The figure's width that makes the face fill the badge.
    const double figureWidth = kMaster / (3.1 * 0.26);
    const QSizeF figure(figureWidth, figureWidth / TikoPainter::kAspect);
    const QPointF headCentre(figure.width() / 2, 0.3 * figure.height());
    p.translate(QPointF(kMaster / 2.0, kMaster * 0.54) - headCentre);
    TikoPainter(0.0, TikoMood::idle, tikoOutfitAt(0)).paint(p, figure);
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Halving steps keep the small sizes crisp.
QImage scaledTo(const QImage& master, int size)
{
    QImage image = master;
    while (image.width() / 2 >= size)
        image = image.scaled(image.width() / 2, image.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (image.width() != size)
        image = image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_ARGB32);
}

// One entry as an icon bitmap: the header, the colours bottom-up, then the
// transparency mask (unused with alpha, but part of the format).
QByteArray bitmapEntry(const QImage& image)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const int size = image.width();
    const int maskStride = ((size + 31) / 32) * 4;
    out << quint32(40) << qint32(size) << qint32(2 * size) << quint16(1) << quint16(32) << quint32(0)
        << quint32(size * size * 4 + maskStride * size) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    for (int y = size - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < size; ++x)
            out << quint8(qBlue(line[x])) << quint8(qGreen(line[x])) << quint8(qRed(line[x]))
                << quint8(qAlpha(line[x]));
    }
    data.append(QByteArray(maskStride * size, '\0'));
    return data;
}

QByteArray pngEntry(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

QByteArray iconFile(const QImage& master)
{
    QList<QByteArray> entries;
    for (int size : kSizes) {
        const QImage image = scaledTo(master, size);
        entries.append(size >= kPngFrom ? pngEntry(image) : bitmapEntry(image));
    }
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(kSizes.size());
    quint32 offset = 6 + 16 * quint32(kSizes.size());
    for (int i = 0; i < kSizes.size(); ++i) {
        const quint8 side = kSizes[i] >= 256 ? 0 : quint8(kSizes[i]); // 0 stands for 256
        out << side << side << quint8(0) << quint8(0) << quint16(1) << quint16(32) << quint32(entries[i].size())
            << offset;
        offset += quint32(entries[i].size());
    }
    for (const QByteArray& entry : entries)
        file.append(entry);
    return file;
}

// Reads the written file back as Windows would find it: every size there.
bool checkIcon(const QString& path)
{
    QImageReader reader(path, "ico");
    int count = 0;
    do {
        const QImage image = reader.read();
        if (image.isNull() || !kSizes.contains(image.width()))
            return false;
        ++count;
    } while (reader.jumpToNextImage());
    return count == kSizes.size();
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: make_tiko_icon OUTPUT.ico [PREVIEW.png]\n");
        return 2;
    }
    const QImage master = renderMaster();
    QFile out(args[1]);
    if (!out.open(QIODevice::WriteOnly) || out.write(iconFile(master)) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    out.close();
    if (!checkIcon(args[1])) {
        std::fprintf(stderr, "the written icon does not read back\n");
        return 1;
    }
    if (args.size() > 2 && !scaledTo(master, 256).save(args[2])) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
