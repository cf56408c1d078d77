#include "features/games/option_label.h"

#include "core/theme.h"
#include "widgets/emoji.h"

#include <QPainter>

namespace tiko {

namespace {
constexpr double kEmojiScale = 1.5;
constexpr double kLineHeight = 1.2;
constexpr double kBarWidthScale = 1.1;
constexpr double kBarHeight = 3.0;
constexpr int kMinFontPx = 8;
} // namespace

OptionLabel::OptionLabel(ChoiceOption option, NumFmt fmt, double size, QColor color, QWidget* parent)
    : QWidget(parent), m_option(std::move(option)), m_fmt(fmt), m_size(size), m_color(std::move(color))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(textOf(m_option, m_fmt));
}

void OptionLabel::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void OptionLabel::setFmt(const NumFmt& fmt)
{
    m_fmt = fmt;
    setAccessibleName(textOf(m_option, m_fmt));
    updateGeometry();
    update();
}

void OptionLabel::setOpacity(double opacity)
{
    m_opacity = opacity;
    update();
}

bool OptionLabel::isEmojiOnly(const ChoiceOption& o)
{
    return o.emoji && !o.text && !o.number && !o.money && !o.fraction;
}

QString OptionLabel::textOf(const ChoiceOption& o, const NumFmt& fmt)
{
    if (o.fraction)
        return fmt.n(o.fraction->numerator) + QLatin1Char('/') + fmt.n(o.fraction->denominator);
    QStringList parts;
    if (o.emoji)
        parts << *o.emoji;
    if (o.text)
        parts << fmt.text(*o.text);
    if (o.number)
        parts << fmt.n(*o.number);
    if (o.money)
        parts << fmt.money(*o.money);
    return parts.join(QLatin1Char(' '));
}

QFont OptionLabel::fontAt(double size) const
{
    QFont f = appFont(12);
    f.setPixelSize(std::max(kMinFontPx, int(size)));
    f.setWeight(QFont::ExtraBold);
    return f;
}

QSize OptionLabel::sizeHint() const
{
    if (m_option.fraction) {
        const QFontMetricsF fm(fontAt(m_size));
        return QSizeF(std::max(fm.horizontalAdvance(QStringLiteral("00")), m_size * kBarWidthScale) + 4,
                      fm.height() * 2 + kBarHeight + 6)
            .toSize();
    }
    const double size = isEmojiOnly(m_option) ? m_size * kEmojiScale : m_size;
    const QFontMetricsF fm(fontAt(size));
    return QSizeF(emojiTextSize(textOf(m_option, m_fmt), fontAt(size)).width() + 4, size * kLineHeight + 4).toSize();
}

void OptionLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setOpacity(m_opacity);
    if (m_option.fraction)
        paintFraction(p, rect());
    else
        paintText(p, rect());
}

void OptionLabel::paintText(QPainter& p, const QRectF& box)
{
    const QString text = textOf(m_option, m_fmt);
    double size = isEmojiOnly(m_option) ? m_size * kEmojiScale : m_size;
    // Shrink until the text fits on one line inside the box.
    QFont font = fontAt(size);
    for (int i = 0; i < 24; ++i) {
        if ((emojiTextSize(text, font).width() <= box.width() && size * kLineHeight <= box.height()) || size <= kMinFontPx)
            break;
        size *= 0.9;
        font = fontAt(size);
    }
    p.setFont(font);
    p.setPen(m_color);
    paintEmojiText(p, box, Qt::AlignCenter | Qt::TextSingleLine, text);
}

void OptionLabel::paintFraction(QPainter& p, const QRectF& box)
{
    const QString top = m_fmt.n(m_option.fraction->numerator);
    const QString bottom = m_fmt.n(m_option.fraction->denominator);
    double size = m_size;
    // Two lines of digits and the bar; line height 1.0.
    while (size > kMinFontPx && size * 2 + kBarHeight + 6 > box.height())
        size *= 0.9;
    const QFont font = fontAt(size);
    const QFontMetricsF fm(font);
    const double lineH = size;
    const double totalH = lineH * 2 + kBarHeight + 6;
    const double y0 = box.center().y() - totalH / 2;
    p.setFont(font);
    p.setPen(m_color);
    p.drawText(QRectF(box.left(), y0, box.width(), lineH), Qt::AlignCenter, top);
    const double barW = std::min(box.width(), size * kBarWidthScale);
    p.fillRect(QRectF(box.center().x() - barW / 2, y0 + lineH + 3, barW, kBarHeight), m_color);
    p.drawText(QRectF(box.left(), y0 + lineH + kBarHeight + 6, box.width(), lineH), Qt::AlignCenter, bottom);
    Q_UNUSED(fm);
}

} // namespace tiko
