/*
 * Turns three kinds of anchor, a top-left corner, a top-right corner and a rect's centre, into the
 * top-left corner that paintEmoji expects, using emojiGlyphSize and holding no state.
 */
#include "widgets/emoji_cache.h"

#include "widgets/emoji.h"

namespace tiko {

void EmojiCache::paint(QPainter& p, const QString& emoji, const QPointF& topLeft, double pixelSize, double opacity)
{
    paintEmoji(p, emoji, topLeft, pixelSize, opacity);
}

QRectF EmojiCache::rectAt(const QPointF& topLeft, double pixelSize)
{
    return QRectF(topLeft, emojiGlyphSize(pixelSize));
}

QRectF EmojiCache::rightAlignedRect(const QString&, const QPointF& topRight, double pixelSize, qreal)
{
    const QSizeF glyph = emojiGlyphSize(pixelSize);
    // A glyph is 136/128 as wide as its pixel size: at 64 it is 68 wide, so a right edge at 100
    // puts the left at 32.
    return QRectF(QPointF(topRight.x() - glyph.width(), topRight.y()), glyph);
}

void EmojiCache::paintRightAligned(QPainter& p, const QString& emoji, const QPointF& topRight, double pixelSize)
{
    paintEmoji(p, emoji, rightAlignedRect(emoji, topRight, pixelSize, 1.0).topLeft(), pixelSize);
}

void EmojiCache::paintCentered(QPainter& p, const QString& emoji, const QRectF& rect, double pixelSize)
{
    const QSizeF glyph = emojiGlyphSize(pixelSize);
    paintEmoji(p, emoji, rect.center() - QPointF(glyph.width() / 2, glyph.height() / 2), pixelSize);
}

} // namespace tiko
