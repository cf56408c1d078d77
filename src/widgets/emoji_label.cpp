#include "widgets/emoji_label.h"

#include "widgets/emoji.h"
#include "widgets/emoji_set.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tiko {

namespace {
// QLabel measures the emoji with whatever emoji font there is; the pictures
// take the emoji font's own room, installed or not.
QSize withEmojiRoom(const QLabel& label, QSize hint)
{
    const QString text = label.text();
    if (label.wordWrap() || label.textFormat() == Qt::RichText || text.contains(QLatin1Char('\n'))
        || EmojiSet::emojiRanges(text).isEmpty())
        return hint;
    const QFontMetricsF metrics(label.font());
    const QSizeF drawn = emojiTextSize(text, label.font());
    // QLabel's hint is already at least the label's minimum size, which may
    // be more than the text takes (a fixed width): the room goes onto what
    // the text takes, and the minimum applies after.
    const QSize frame = label.size() - label.contentsRect().size() + QSize(2, 2) * label.margin();
    const auto grown = [](int hinted, int minimum, int frame, double measured, double drawn) {
        const int text = hinted > minimum ? hinted : std::min(hinted, frame + int(std::ceil(measured)));
        return std::max(text + int(std::ceil(drawn) - std::ceil(measured)), minimum);
    };
    return QSize(grown(hint.width(), label.minimumWidth(), frame.width(), metrics.horizontalAdvance(text), drawn.width()),
                 grown(hint.height(), label.minimumHeight(), frame.height(), metrics.height(), drawn.height()));
}
} // namespace

QSize EmojiLabel::sizeHint() const
{
    return withEmojiRoom(*this, QLabel::sizeHint());
}

QSize EmojiLabel::minimumSizeHint() const
{
    return withEmojiRoom(*this, QLabel::minimumSizeHint());
}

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
