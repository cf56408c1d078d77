#include "widgets/emoji.h"

#include <QPainter>
#include <QStringList>

namespace tiko {

namespace {
const QStringList kEmojiFamilies{QStringLiteral("Noto Color Emoji"), QStringLiteral("Segoe UI Emoji"),
                                 QStringLiteral("Apple Color Emoji")};

// Room enough for one emoji of the size: the glyph box is wider than the
// font size.
QRectF boxFrom(const QPointF& corner, double pixelSize, bool rightAligned)
{
    const double w = pixelSize * 2.0;
    const double h = pixelSize * 1.6;
    return rightAligned ? QRectF(corner.x() - w, corner.y(), w, h) : QRectF(corner.x(), corner.y(), w, h);
}
} // namespace

QFont emojiFont(double pixelSize)
{
    QFont font;
    font.setFamilies(kEmojiFamilies);
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    return font;
}

void paintEmoji(QPainter& p, const QString& emoji, const QPointF& topLeft, double pixelSize, double opacity)
{
    if (opacity <= 0.0 || pixelSize < 1.0)
        return;
    p.save();
    p.setOpacity(p.opacity() * std::min(1.0, opacity));
    p.setPen(Qt::black); // text is skipped under an empty pen, even colour glyphs
    p.setFont(emojiFont(pixelSize));
    p.drawText(boxFrom(topLeft, pixelSize, false), Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextSingleLine, emoji);
    p.restore();
}

void paintEmojiRightAligned(QPainter& p, const QString& emoji, const QPointF& topRight, double pixelSize)
{
    if (pixelSize < 1.0)
        return;
    p.save();
    p.setPen(Qt::black);
    p.setFont(emojiFont(pixelSize));
    p.drawText(boxFrom(topRight, pixelSize, true), Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextSingleLine, emoji);
    p.restore();
}

} // namespace tiko
