#include "widgets/emoji_cache.h"

#include "widgets/emoji.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace tiko {

namespace {
constexpr double kHeadroom = 1.2;

// The same box the direct drawing uses (see emoji.cpp).
QSizeF boxFor(double pixelSize)
{
    return {pixelSize * 2.0, pixelSize * 1.6};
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
        QPixmap pixmap((box * dpr).toSize());
        pixmap.setDevicePixelRatio(dpr);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        paintEmoji(p, emoji, QPointF(0, 0), size);
        p.end();
        const double advance = QFontMetricsF(emojiFont(size)).horizontalAdvance(emoji);
        picture = Picture{pixmap, size, std::min(1.0, advance / box.width())};
    }
    return picture;
}

void EmojiCache::paint(QPainter& p, const QString& emoji, const QPointF& topLeft, double pixelSize, double opacity)
{
    if (opacity <= 0.0)
        return;
    paintPlaced(p, emoji, pixelSize, opacity, [topLeft](const QSizeF&, const QSizeF&) { return topLeft; });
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
    const QSizeF glyph(box.width() * picture.inkRight, QFontMetricsF(emojiFont(pixelSize)).height());
    p.save();
    p.setOpacity(p.opacity() * std::min(1.0, opacity));
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRectF(place(box, glyph), box), picture.pixmap, QRectF());
    p.restore();
}

} // namespace tiko
