#include "widgets/emoji_label.h"

#include "widgets/emoji.h"
#include "widgets/emoji_set.h"

#include <QPainter>

namespace tiko {

void EmojiLabel::paintEvent(QPaintEvent* event)
{
    if (textFormat() == Qt::RichText || EmojiSet::emojiRanges(text()).isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    p.setLayoutDirection(layoutDirection());
    const int m = margin();
    const QRectF box = QRectF(contentsRect()).adjusted(m, m, -m, -m);
    paintEmojiText(p, box, int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0), text());
}

} // namespace tiko
