/*
 * Shows one choice option as centred text, or as a fraction with a bar, and shrinks it to the
 * space it has. For text, wrap breaks and measures the lines, fits judges the result and fitFrom
 * lowers the size until it passes. Painting and heightAt both go through this path, so the height
 * asked for matches what is drawn. Fractions skip it and have their own sizes and their own
 * shrinking.
 */
#include "features/games/option_label.h"

#include "core/theme.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <cmath>

namespace tiko {

namespace {
constexpr double kEmojiScale = 1.5;
constexpr double kLineHeight = 1.2;
// Lines stand at least this far apart beyond their glyphs (a share of the
// size): Arabic letters reach far above and below the line.
constexpr double kLineGap = 0.08;
constexpr double kBarWidthScale = 1.1;
constexpr double kBarHeight = 3.0;
constexpr int kMinFontPx = 8;
} // namespace

OptionLabel::OptionLabel(ChoiceOption option, NumFmt fmt, double size, QColor color, QWidget* parent)
    : QWidget(parent), m_option(std::move(option)), m_fmt(fmt), m_size(size), m_color(std::move(color))
{
    // Mouse events go past the label to the widget that holds it.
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

void OptionLabel::setSize(double size)
{
    if (size == m_size)
        return;
    m_size = size;
    updateGeometry();
    update();
}

void OptionLabel::setSizeLimit(std::optional<double> limit)
{
    if (limit == m_limit)
        return;
    m_limit = limit;
    update();
}

bool OptionLabel::isEmojiOnly(const ChoiceOption& o)
{
    return o.emoji && !o.text && !o.number && !o.money && !o.fraction;
}

QString OptionLabel::textOf(const ChoiceOption& o, const NumFmt& fmt)
{
    // A fraction stands alone, and other parts of the option are ignored. This slash form serves
    // as the accessible name; the painted fraction has a bar instead. Without a fraction the parts
    // that exist are joined by spaces, in the order below.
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

Qt::LayoutDirection OptionLabel::textDirection() const
{
    return tiko::isRightToLeft(m_fmt.lang) ? Qt::RightToLeft : Qt::LeftToRight;
}

QFont OptionLabel::fontAt(double size) const
{
    QFont f = appFont(12);
    // Fractions of a pixel are cut off, so 20.9 gives a 20 px font, and anything under 8 gives 8.
    f.setPixelSize(std::max(kMinFontPx, int(size)));
    f.setWeight(QFont::ExtraBold);
    return f;
}

double OptionLabel::scaled(double size) const
{
    return isEmojiOnly(m_option) ? size * kEmojiScale : size;
}

double OptionLabel::ownSize() const
{
    // The limit applies after the emoji scale: with size 20 and limit 24, an emoji goes from 30
    // down to 24, while a text stays at 20.
    const double size = scaled(m_size);
    return m_limit ? std::min(size, *m_limit) : size;
}

namespace {

// The glyphs' own outlines, the line at the top: a glyph run's rectangle is
// the line's box.
QRectF inkOf(const QTextLine& line)
{
    QRectF ink;
    for (const QGlyphRun& run : line.glyphRuns()) {
        // Outlines are relative to each glyph's origin, so they are moved to the glyph's position
        // in the layout before being united.
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        for (qsizetype g = 0; g < glyphs.size() && g < at.size(); ++g)
            ink |= font.boundingRect(glyphs[g]).translated(at[g]);
    }
    // A line without visible glyphs, such as one of spaces, has no outline, so its box stands in
    // and the line still takes up room.
    return ink.isEmpty() ? QRectF(0, 0, line.naturalTextWidth(), line.height()) : ink;
}

} // namespace

// Leaves the layout with its lines in their final places, ready to draw, and returns the number of
// lines, the widest line and the area covered by glyphs, in the layout's coordinates.
OptionLabel::Wrapped OptionLabel::wrap(QTextLayout& layout, double width) const
{
    QTextOption option(Qt::AlignHCenter);
    option.setTextDirection(textDirection());
    // A row of emoji (a number of things to count) breaks between them.
    option.setWrapMode(isEmojiOnly(m_option) ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QList<QTextLine> lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // All lines start at the top so that their outlines can be compared; the real positions
        // follow once the pitch is known.
        line.setPosition(QPointF(0, 0));
        lines.append(line);
    }
    layout.endLayout();
    // The lines stand one pitch apart: enough that no line's glyphs reach
    // the next one's, measured on the glyphs themselves.
    Wrapped out;
    out.lines = int(lines.size());
    const double size = layout.font().pixelSize();
    QList<QRectF> inks;
    // One pitch serves all lines, set by the pair that needs the most. At size 20 it starts at 24;
    // if one line's glyphs end at 26 and the next line's begin at 2, it becomes 26 - 2 + 1.6 =
    // 25.6.
    double pitch = kLineHeight * size;
    for (int i = 0; i < lines.size(); ++i) {
        inks.append(inkOf(lines[i]));
        if (i > 0)
            pitch = std::max(pitch, inks[i - 1].bottom() - inks[i].top() + kLineGap * size);
    }
    for (int i = 0; i < lines.size(); ++i) {
        const double top = i * pitch;
        lines[i].setPosition(QPointF(0, top));
        out.ink |= inks[i].translated(0, top);
        out.widest = std::max(out.widest, lines[i].naturalTextWidth());
    }
    return out;
}

OptionLabel::Wrapped OptionLabel::wrapAt(double size, double width) const
{
    // A throwaway layout for measuring one size; the one that is drawn is made in paintText.
    QTextLayout layout(textOf(m_option, m_fmt), fontAt(size));
    return wrap(layout, width);
}

bool OptionLabel::fits(const Wrapped& w, const QSizeF& box) const
{
    // The width needs its own test because word wrap does not break a long word, which then sticks
    // out of the line. Half a pixel is allowed for rounding.
    return w.lines <= kMaxLines && w.widest <= box.width() + 0.5 && w.ink.height() <= box.height() + 0.5;
}

double OptionLabel::fittingSize(const QSizeF& box) const
{
    return fitFrom(ownSize(), box);
}

double OptionLabel::fitFrom(double size, const QSizeF& box) const
{
    // Pixel by pixel: how a text wraps does not shrink steadily with its size.
    size = std::floor(size);
    // Each step lays the text out again. The smallest size is returned even when the text does not
    // fit at it, so callers get no sign of failure.
    while (size > kMinFontPx && !fits(wrapAt(size, box.width()), box))
        size -= 1;
    return std::max<double>(kMinFontPx, size);
}

double OptionLabel::shownSize() const
{
    return m_option.fraction ? m_size : fittingSize(QSizeF(QWidget::size()));
}

QSize OptionLabel::sizeHint() const
{
    if (m_option.fraction) {
        // Room for two digits or the bar, whichever is wider, whatever the actual numbers are.
        const QFontMetricsF fm(fontAt(m_size));
        return QSizeF(std::max(fm.horizontalAdvance(QStringLiteral("00")), m_size * kBarWidthScale) + 4,
                      fm.height() * 2 + kBarHeight + 6)
            .toSize();
    }
    // The hint is for the text on a single line; wrapping is accounted for by heightForWidth.
    const double size = ownSize();
    const QFontMetricsF fm(fontAt(size));
    return QSizeF(fm.horizontalAdvance(textOf(m_option, m_fmt)) + 4, size * kLineHeight + 4).toSize();
}

int OptionLabel::heightForWidth(int width) const
{
    return heightAt(m_size, width);
}

int OptionLabel::heightAt(double size, int width) const
{
    if (m_option.fraction)
        return int(std::ceil(size * 2 + kBarHeight + 6));
    // Smaller only when a word is wider than the line, or there are too many lines.
    const QSizeF tall(width, QWIDGETSIZE_MAX);
    return int(std::ceil(wrapAt(fitFrom(scaled(size), tall), width).ink.height()));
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
    // The size is fitted to this same box and the text wrapped at the same width, so the lines
    // break as they did when measured.
    QTextLayout layout(textOf(m_option, m_fmt), fontAt(fittingSize(box.size())));
    const Wrapped wrapped = wrap(layout, box.width());
    // What the glyphs cover is centred, not the lines' boxes.
    p.setPen(m_color);
    // With the box centred at (50, 30) and the glyphs at (50, 20), the layout is drawn 10 px
    // lower.
    layout.draw(&p, box.center() - wrapped.ink.center());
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
    const double lineH = size;
    const double totalH = lineH * 2 + kBarHeight + 6;
    const double y0 = box.center().y() - totalH / 2;
    p.setFont(font);
    p.setPen(m_color);
    p.drawText(QRectF(box.left(), y0, box.width(), lineH), Qt::AlignCenter, top);
    const double barW = std::min(box.width(), size * kBarWidthScale);
    // The bar sits 3 px below the upper digits, and the lower digits start 3 px below the bar. In
    // a narrow box it is cut to the box's width.
    p.fillRect(QRectF(box.center().x() - barW / 2, y0 + lineH + 3, barW, kBarHeight), m_color);
    p.drawText(QRectF(box.left(), y0 + lineH + kBarHeight + 6, box.width(), lineH), Qt::AlignCenter, bottom);
}

} // namespace tiko
