#include "widgets/emoji_cache.h"

#include "widgets/emoji.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tiko {

namespace {
constexpr double kHeadroom = 1.2;

// The same box the direct drawing uses (see emoji.cpp).
QSizeF boxFor(double pixelSize)
{
    return {pixelSize * 2.0, pixelSize * 1.6};
}
// The whole picture, its clear margin included, for the box `box`.
QRectF withMargin(const QRectF& box, const QPixmap& pixmap)
{
    const QSizeF inner = QSizeF(pixmap.size() - QSize(2, 2));
    const double kx = box.width() / inner.width();
    const double ky = box.height() / inner.height();
    return box.adjusted(-kx, -ky, kx, ky);
}
} // namespace

const EmojiCache::Picture& EmojiCache::pictureFor(const QString& emoji, double pixelSize, qreal dpr)
{
    Picture& picture = m_pictures[emoji];
    // Made a little larger than asked, so a pulsing emoji only scales down;
    // a size beyond that renders anew.
    if (picture.pixmap.isNull() || pixelSize > picture.pixelSize || pixelSize < 0.5 * picture.pixelSize
        || picture.pixmap.devicePixelRatio() != dpr) {
        const double size = std::ceil(pixelSize * kHeadroom);
        const QSizeF box = boxFor(size);
        // A clear pixel all round: the glyph may touch its box, and its
        // edges then come out smooth without the painter smoothing them.
        QPixmap pixmap((box * dpr).toSize() + QSize(2, 2));
        pixmap.setDevicePixelRatio(dpr);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setClipRect(QRectF(QPointF(1, 1) / dpr, box));
        paintEmoji(p, emoji, QPointF(1, 1) / dpr, size);
        p.end();
        const QFontMetricsF metrics(emojiFont(size));
        picture = Picture{pixmap, size, std::min(1.0, metrics.horizontalAdvance(emoji) / box.width()), metrics.height()};
    }
    return picture;
}

void EmojiCache::paint(QPainter& p, const QString& emoji, const QPointF& topLeft, double pixelSize, double opacity)
{
    if (opacity <= 0.0)
        return;
    paintPlaced(p, emoji, pixelSize, opacity, [topLeft](const QSizeF&, const QSizeF&) { return topLeft; });
}

QRectF EmojiCache::rectAt(const QPointF& topLeft, double pixelSize)
{
    return QRectF(topLeft, boxFor(pixelSize));
}

QRectF EmojiCache::rightAlignedRect(const QString& emoji, const QPointF& topRight, double pixelSize, qreal dpr)
{
    const Picture& picture = pictureFor(emoji, std::max(1.0, pixelSize), dpr);
    const QSizeF box = boxFor(pixelSize);
    return QRectF(QPointF(topRight.x() - box.width() * picture.inkRight, topRight.y()), box);
}

void EmojiCache::paintRightAligned(QPainter& p, const QString& emoji, const QPointF& topRight, double pixelSize)
{
    paintPlaced(p, emoji, pixelSize, 1.0, [topRight](const QSizeF&, const QSizeF& glyph) {
        return QPointF(topRight.x() - glyph.width(), topRight.y());
    });
}

void EmojiCache::paintCentered(QPainter& p, const QString& emoji, const QRectF& rect, double pixelSize)
{
    paintPlaced(p, emoji, pixelSize, 1.0, [rect](const QSizeF&, const QSizeF& glyph) {
        return QPointF(rect.center().x() - glyph.width() / 2, rect.center().y() - glyph.height() / 2);
    });
}

void EmojiCache::paintPlaced(QPainter& p, const QString& emoji, double pixelSize, double opacity,
                             const std::function<QPointF(const QSizeF& box, const QSizeF& glyph)>& place)
{
    if (pixelSize < 1.0)
        return;
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const Picture& picture = pictureFor(emoji, pixelSize, dpr);
    const double k = pixelSize / picture.pixelSize;
    const QSizeF box = boxFor(picture.pixelSize) * k;
    // The glyph sits at the box's top left: as wide as its ink, as high as a line.
    const QSizeF glyph(box.width() * picture.inkRight, picture.lineHeight * k);
    p.save();
    p.setOpacity(p.opacity() * std::min(1.0, opacity));
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(withMargin(QRectF(place(box, glyph), box), picture.pixmap), picture.pixmap, QRectF());
    p.restore();
}

} // namespace tiko
