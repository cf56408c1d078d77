/*
 * Shows one emoji as a widget: the size hint comes from the glyph size alone, and painting goes
 * through the widget's own cache.
 */
#include "widgets/emoji_view.h"

#include "widgets/emoji.h"

#include <QPainter>

#include <cmath>

namespace tiko {

EmojiView::EmojiView(QString emoji, double pixelSize, QWidget* parent)
    : QWidget(parent), m_emoji(std::move(emoji)), m_pixelSize(pixelSize)
{
    setAccessibleName(m_emoji);
}

void EmojiView::setEmoji(const QString& emoji)
{
    if (emoji == m_emoji)
        return;
    m_emoji = emoji;
    setAccessibleName(emoji);
    // A repaint is enough, since the size hint depends on the pixel size and not on the emoji.
    update();
}

QSize EmojiView::sizeHint() const
{
    const QSizeF glyph = emojiGlyphSize(m_pixelSize);
    return QSize(int(std::ceil(glyph.width())), int(std::ceil(glyph.height())));
}

void EmojiView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    m_cache.paintCentered(p, m_emoji, QRectF(rect()), m_pixelSize);
}

} // namespace tiko
