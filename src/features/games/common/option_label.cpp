#include "features/games/common/option_label.h"

#include "widgets/accessibility.h"

#include "core/theme.h"
#include "widgets/emoji.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPointer>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <cmath>
#include <limits>

namespace tiko {

namespace {
constexpr double kEmojiScale = 1.5;
constexpr double kLineHeight = 1.2;
// Lines stand at least this far apart beyond their glyphs (a share of the
// size): Arabic letters reach far above and below the line.
constexpr double kLineGap = 0.08;
constexpr double kBarWidthScale = 1.1;
constexpr double kBarHeight = 3.0;
constexpr double kShrinkStep = 0.9;
constexpr double kEmojiReference = 100; // the size emoji are measured at
constexpr int kMinFontPx = 8;
} // namespace

OptionLabel::OptionLabel(ChoiceOption option, NumFmt fmt, double size, QColor color, QWidget* parent)
    : QWidget(parent), m_option(std::move(option)), m_fmt(fmt), m_size(size), m_color(std::move(color))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleRole(this, QAccessible::StaticText);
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
    m_fitFrom = -1; // another text
    m_widthFit = {};
    m_heightAt = {};
    m_emojiRow.reset();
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

struct OptionLabel::SizeGroup {
    QList<QPointer<OptionLabel>> labels;

    double size() const
    {
        double shared = std::numeric_limits<double>::max();
        for (const QPointer<OptionLabel>& label : labels)
            if (label && !label->QWidget::size().isEmpty())
                shared = std::min(shared, label->fittingSize(QSizeF(label->QWidget::size())));
        return shared;
    }
};

void OptionLabel::drawAtOneSize(const QList<OptionLabel*>& labels)
{
    auto emoji = std::make_shared<SizeGroup>();
    auto other = std::make_shared<SizeGroup>();
    for (OptionLabel* label : labels) {
        if (label->m_option.fraction)
            continue;
        label->m_group = isEmojiOnly(label->m_option) ? emoji : other;
        label->m_group->labels.append(label);
        label->update();
    }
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

Qt::LayoutDirection OptionLabel::textDirection() const
{
    return tiko::isRightToLeft(m_fmt.lang) ? Qt::RightToLeft : Qt::LeftToRight;
}

QFont OptionLabel::fontAt(double size) const
{
    QFont f = appFont(12);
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
    return scaled(m_size);
}

namespace {

// The glyphs' own outlines and the emoji's pictures, the line at the top: a
// glyph run's rectangle is the line's box. Glyphs of another font than Cairo
// (a fallback's) count as their advance and their font's height.
QRectF inkOf(const QTextLine& line, const QList<EmojiPicture>& pictures)
{
    QRectF ink;
    // An emoji's stand-ins draw nothing: its picture is its ink.
    for (const EmojiPicture& picture : pictures)
        if (picture.rect.center().y() >= line.y() && picture.rect.center().y() < line.y() + line.height())
            ink |= picture.rect.translated(0, -line.y());
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        const bool outlined = font.familyName() == kFontFamily;
        const QList<QPointF> advances = outlined ? QList<QPointF>() : font.advancesForGlyphIndexes(glyphs);
        for (qsizetype g = 0; g < glyphs.size() && g < at.size(); ++g) {
            if (outlined)
                ink |= font.boundingRect(glyphs[g]).translated(at[g]);
            else
                ink |= QRectF(at[g].x(), at[g].y() - font.ascent(), advances.value(g).x(), font.ascent() + font.descent());
        }
    }
    return ink.isEmpty() ? QRectF(0, 0, line.naturalTextWidth(), line.height()) : ink;
}

} // namespace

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
    double pitch = kLineHeight * size;
    const QList<EmojiPicture> pictures = emojiPictures(layout, textOf(m_option, m_fmt));
    for (int i = 0; i < lines.size(); ++i) {
        inks.append(inkOf(lines[i], pictures));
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

const OptionLabel::EmojiRow& OptionLabel::emojiRow() const
{
    if (m_emojiRow)
        return *m_emojiRow;
    const QString text = textOf(m_option, m_fmt);
    QTextLayout layout;
    setTextWithEmojiRoom(layout, text, fontAt(kEmojiReference), QTextOption());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    EmojiRow row;
    row.height = line.isValid() ? inkOf(line, emojiPictures(layout, text)).height() : kEmojiReference;
    QTextBoundaryFinder pictures(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype from = 0, to = pictures.toNextBoundary(); to > from; from = to, to = pictures.toNextBoundary())
        row.advances.append(line.isValid() ? line.cursorToX(int(to)) - line.cursorToX(int(from)) : kEmojiReference);
    m_emojiRow = row;
    return *m_emojiRow;
}

OptionLabel::Wrapped OptionLabel::wrapAt(double size, double width) const
{
    if (!isEmojiOnly(m_option)) {
        QTextLayout layout;
        setTextWithEmojiRoom(layout, textOf(m_option, m_fmt), fontAt(size), QTextOption());
        return wrap(layout, width);
    }
    // Emoji are pictures that scale with the size: measured once, they are
    // laid out by arithmetic, without a font at every size tried. A pixel
    // more for each, as the font rounds its advances: the lines drawn at the
    // size found are never more than these.
    const EmojiRow& row = emojiRow();
    const double scale = size / kEmojiReference;
    Wrapped out;
    double used = 0;
    for (const double reference : row.advances) {
        const double advance = std::abs(reference) * scale + 1;
        if (out.lines == 0 || (used > 0 && used + advance > width)) {
            ++out.lines;
            used = 0;
        }
        used += advance;
        out.widest = std::max(out.widest, used);
    }
    const double height = row.height * scale;
    const double pitch = std::max(kLineHeight * size, height + kLineGap * size);
    out.ink = QRectF(0, 0, out.widest, out.lines > 0 ? (out.lines - 1) * pitch + height : 0);
    return out;
}

bool OptionLabel::fits(const Wrapped& w, const QSizeF& box) const
{
    return w.lines <= kMaxLines && w.widest <= box.width() + 0.5 && w.ink.height() <= box.height() + 0.5;
}

double OptionLabel::fittingSize(const QSizeF& box) const
{
    // Labels of one size ask each other on every paint: the answer is kept.
    const double from = ownSize();
    if (box != m_fitBox || from != m_fitFrom) {
        m_fit = fitFrom(from, box);
        m_fitBox = box;
        m_fitFrom = from;
    }
    return m_fit;
}

double OptionLabel::fitFrom(double size, const QSizeF& box) const
{
    // Down in steps of a tenth to the first size that fits, then back up
    // pixel by pixel: how a text wraps does not follow its size steadily.
    const auto fitsAt = [&](double s) { return fits(wrapAt(s, box.width()), box); };
    double tooBig = std::floor(size);
    if (tooBig <= kMinFontPx || fitsAt(tooBig))
        return std::max<double>(kMinFontPx, tooBig);
    double fitting = tooBig;
    do {
        tooBig = fitting;
        fitting = std::max<double>(kMinFontPx, std::floor(fitting * kShrinkStep));
    } while (fitting > kMinFontPx && !fitsAt(fitting));
    while (fitting + 1 < tooBig && fitsAt(fitting + 1))
        fitting += 1;
    return fitting;
}

double OptionLabel::shownSize() const
{
    if (m_option.fraction)
        return m_size;
    const double own = fittingSize(QSizeF(QWidget::size()));
    return m_group ? std::min(own, m_group->size()) : own;
}

QSize OptionLabel::sizeHint() const
{
    if (m_option.fraction) {
        const QFontMetricsF fm(fontAt(m_size));
        return QSizeF(std::max(fm.horizontalAdvance(QStringLiteral("00")), m_size * kBarWidthScale) + 4,
                      fm.height() * 2 + kBarHeight + 6)
            .toSize();
    }
    const double size = ownSize();
    return QSizeF(emojiTextSize(textOf(m_option, m_fmt), fontAt(size)).width() + 4, size * kLineHeight + 4).toSize();
}

int OptionLabel::heightForWidth(int width) const
{
    return heightAt(m_size, width);
}

int OptionLabel::heightAt(double size, int width) const
{
    return heightDrawnAt(widthFit(size, width), width);
}

double OptionLabel::widthFit(double size, int width) const
{
    if (m_option.fraction)
        return size;
    // Smaller only when a word is wider than the line, or there are too many
    // lines. Layouts ask again and again for the same width: the answer is kept.
    if (size != m_widthFit.asked || width != m_widthFit.width)
        m_widthFit = {size, width, fitFrom(scaled(size), QSizeF(width, QWIDGETSIZE_MAX))};
    return m_widthFit.value;
}

int OptionLabel::heightDrawnAt(double drawn, int width) const
{
    if (m_option.fraction)
        return int(std::ceil(drawn * 2 + kBarHeight + 6));
    if (drawn != m_heightAt.asked || width != m_heightAt.width)
        m_heightAt = {drawn, width, std::ceil(wrapAt(drawn, width).ink.height())};
    return int(m_heightAt.value);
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
    const double own = fittingSize(box.size());
    QTextLayout layout;
    setTextWithEmojiRoom(layout, textOf(m_option, m_fmt), fontAt(m_group ? std::min(own, m_group->size()) : own), QTextOption());
    const Wrapped wrapped = wrap(layout, box.width());
    // What the glyphs cover is centred, not the lines' boxes.
    p.setPen(m_color);
    const QPointF origin = box.center() - wrapped.ink.center();
    layout.draw(&p, origin);
    paintEmojiPictures(p, emojiPictures(layout, textOf(m_option, m_fmt)), origin);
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
    p.fillRect(QRectF(box.center().x() - barW / 2, y0 + lineH + 3, barW, kBarHeight), m_color);
    p.drawText(QRectF(box.left(), y0 + lineH + kBarHeight + 6, box.width(), lineH), Qt::AlignCenter, bottom);
}

} // namespace tiko
