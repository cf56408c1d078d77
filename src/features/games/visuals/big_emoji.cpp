#include "features/games/visuals/big_emoji.h"

#include "core/theme.h"
#include "widgets/emoji.h"
#include "widgets/paint_helpers.h"

#include <QPainter>

#include <algorithm>

namespace tiko {

namespace {
constexpr double kMinSize = 12;
constexpr char32_t kFirstSymbol = 0x2000;

// Some pictures are plain characters ("10" for the word ten). The emoji font
// has digits too, but as wide grey keycap bases; the text font draws them well.
bool isPlainText(const QString& text)
{
    for (const char32_t c : text.toUcs4())
        if (c >= kFirstSymbol)
            return false;
    return true;
}
} // namespace

BigEmoji::BigEmoji(QString emoji, double size, QWidget* parent)
    : QWidget(parent), m_emoji(std::move(emoji)), m_size(size), m_plain(isPlainText(m_emoji))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

QFont BigEmoji::fontAt(double size) const
{
    return m_plain ? cairoFont(size, 800) : emojiFont(size);
}

QSizeF BigEmoji::boxAt(double size) const
{
    return emojiTextSize(m_emoji, fontAt(size));
}

double BigEmoji::shownSize() const
{
    // The box grows in proportion to the size, so one measure finds the scale.
    const QSizeF full = boxAt(m_size);
    if (full.isEmpty())
        return m_size;
    const double scale = std::min({1.0, width() / full.width(), height() / full.height()});
    return std::max(kMinSize, m_size * scale);
}

QSize BigEmoji::sizeHint() const
{
    return boxAt(m_size).toSize();
}

void BigEmoji::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Colour glyphs need a pen too: under an empty one they are skipped.
    p.setPen(m_plain ? palette::ink : QColor(Qt::black));
    p.setFont(fontAt(shownSize()));
    paintEmojiText(p, rect(), Qt::AlignCenter | Qt::TextSingleLine, m_emoji);
}

} // namespace tiko
