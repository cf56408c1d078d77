#include "widgets/emoji.h"

#include <QPainter>
#include <QStringList>

namespace tiko {

namespace {
const QStringList kEmojiFamilies{QStringLiteral("Noto Color Emoji"), QStringLiteral("Segoe UI Emoji")};

// Room enough for one emoji of the size: the glyph box is wider than the
// font size (EmojiCache uses the same box).
QRectF boxFrom(const QPointF& topLeft, double pixelSize)
{
    return QRectF(topLeft.x(), topLeft.y(), pixelSize * 2.0, pixelSize * 1.6);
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
    p.drawText(boxFrom(topLeft, pixelSize), Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextSingleLine,
               emoji);
    p.restore();
}

} // namespace tiko
