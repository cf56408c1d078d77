#include "widgets/emoji.h"

#include "core/theme.h"
#include "widgets/emoji_set.h"

#include <QCache>
#include <QDebug>
#include <QFontInfo>
#include <QPainter>
#include <QFontMetricsF>
#include <QTextCharFormat>
#include <QSet>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace tiko {

namespace {

// Noto Color Emoji's metrics in em, as Qt reports them: an advance of 136
// for a 128-pixel picture, a line as tall as the picture, its top at the
// ascent above the baseline.
constexpr double kAdvance = 136.0 / 128.0;
constexpr double kLine = 1.0;
constexpr double kAscent = 101.0 / 128.0;
// The picture keeps a clear margin inside its line: round pictures that fill
// their view box (a flower, a ball) then never touch a rect sized to the line.
constexpr double kPictureShare = 0.92;

// Renders are made at a few sizes only (about 6 % apart) and scaled down a
// little, so an emoji that pulses does not render anew every frame.
int renderSize(double devicePixels)
{
    if (devicePixels <= 16)
        return std::max(1, int(std::ceil(devicePixels)));
    const double step = std::exp2(std::floor(std::log2(devicePixels))) / 16;
    return int(std::ceil(devicePixels / step) * step);
}

double deviceScale(const QPainter& p)
{
    const QTransform t = p.combinedTransform();
    const double scale = std::sqrt(std::abs(t.determinant()));
    const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    return (scale > 0 ? scale : 1.0) * dpr;
}

QPixmap fallbackPicture(const QString& emoji, int pixels)
{
    static QCache<QString, QPixmap> cache(8 * 1024);
    static QSet<QString> reported;
    const QString key = emoji + QLatin1Char('@') + QString::number(pixels);
    if (const QPixmap* cached = cache.object(key))
        return *cached;
    if (!reported.contains(emoji)) {
        reported.insert(emoji);
        qWarning().noquote() << "Emoji missing from the set: " + EmojiSet::keyOf(emoji);
    }
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::black); // colour glyphs are skipped under an empty pen
    p.setFont(emojiFont(pixels / kLine));
    p.drawText(QRectF(-pixels, 0, 3.0 * pixels, pixels), Qt::AlignCenter | Qt::TextSingleLine, emoji);
    p.end();
    cache.insert(key, new QPixmap(pixmap), std::max(1, pixels * pixels * 4 / 1024));
    return pixmap;
}

double pixelSizeOf(const QFont& font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

// drawText's alignment as it shows: left and right swap in a right-to-left
// painter unless the flags ask for absolute sides.
Qt::Alignment visualAlignment(int flags, Qt::LayoutDirection direction)
{
    Qt::Alignment align = Qt::Alignment(flags) & Qt::AlignHorizontal_Mask;
    if (direction == Qt::RightToLeft && !(flags & Qt::AlignAbsolute)) {
        if (align & Qt::AlignLeft)
            align = (align & ~Qt::AlignLeft) | Qt::AlignRight;
        else if (align & Qt::AlignRight)
            align = (align & ~Qt::AlignRight) | Qt::AlignLeft;
    }
    if (!(align & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify)))
        align |= direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    return align | Qt::AlignAbsolute;
}
} // namespace

QFont emojiFont(double pixelSize)
{
    QFont font;
    font.setFamilies(kEmojiFamilies);
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    return font;
}

QSizeF emojiGlyphSize(double pixelSize)
{
    return {kAdvance * pixelSize, kLine * pixelSize};
}

double emojiSide(double pixelSize)
{
    return kPictureShare * kLine * pixelSize;
}

QPixmap emojiPicture(const QString& emoji, int pixels)
{
    const QPixmap picture = EmojiSet::shared().picture(emoji, pixels);
    return picture.isNull() ? fallbackPicture(emoji, pixels) : picture;
}

void paintEmojiIn(QPainter& p, const QString& emoji, const QRectF& rect)
{
    const double side = std::min(rect.width(), rect.height());
    if (side <= 0 || emoji.isEmpty())
        return;
    const QPixmap picture = emojiPicture(emoji, renderSize(side * deviceScale(p)));
    if (picture.isNull())
        return;
    const QRectF square(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(square, picture, QRectF(picture.rect()));
    p.restore();
}

void paintEmoji(QPainter& p, const QString& emoji, const QPointF& topLeft, double pixelSize, double opacity)
{
    if (opacity <= 0.0 || pixelSize < 1.0)
        return;
    p.save();
    p.setOpacity(p.opacity() * std::min(1.0, opacity));
    const QRectF room(topLeft, emojiGlyphSize(pixelSize));
    const double side = emojiSide(pixelSize);
    paintEmojiIn(p, emoji, QRectF(room.center() - QPointF(side / 2, side / 2), QSizeF(side, side)));
    p.restore();
}

namespace {
// Lays out a text whose emoji each take the room the emoji font would give
// them, whatever fonts are installed: an emoji's place holds invisible
// stand-ins of the text font, spaced out to the emoji's advance, and its
// picture is drawn there. The stand-in is a character the text font has and
// that reads in either direction like an emoji, so it neither calls in a
// fallback font (whose spaces would widen the text round it) nor moves.
void layOutWithEmojiRoom(QTextLayout& layout, const QString& text, const QFont& font,
                         const QList<EmojiSet::Range>& ranges, const QTextOption& option)
{
    const QChar standIn(0x00B7); // MIDDLE DOT
    QString shown = text;
    QList<QTextLayout::FormatRange> formats;
    const double own = QFontMetricsF(font).horizontalAdvance(standIn);
    const double advance = emojiGlyphSize(pixelSizeOf(font)).width();
    for (const EmojiSet::Range& r : ranges) {
        for (qsizetype i = r.start; i < r.start + r.length; ++i)
            shown[i] = standIn;
        QTextCharFormat spaced;
        spaced.setForeground(Qt::transparent);
        spaced.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        spaced.setFontLetterSpacing(advance / double(r.length) - own);
        formats.append({int(r.start), int(r.length), spaced});
    }
    layout.setText(shown);
    layout.setFont(font);
    layout.setTextOption(option);
    layout.setFormats(formats);
}

// Each emoji of a laid-out text with its line and the room its stand-ins
// take there, in the layout's coordinates.
template <class Visit>
void forEachEmojiRoom(const QTextLayout& layout, const QList<EmojiSet::Range>& ranges, Visit visit)
{
    for (const EmojiSet::Range& r : ranges) {
        const QTextLine line = layout.lineForTextPosition(int(r.start));
        if (!line.isValid())
            continue;
        const double x1 = line.cursorToX(int(r.start));
        const double x2 = line.cursorToX(int(r.start + r.length));
        visit(r, line, QRectF(std::min(x1, x2), line.y(), std::abs(x2 - x1), line.height()));
    }
}
} // namespace

void setTextWithEmojiRoom(QTextLayout& layout, const QString& text, const QFont& font, const QTextOption& option)
{
    layOutWithEmojiRoom(layout, text, font, EmojiSet::emojiRanges(text), option);
}

QList<EmojiPicture> emojiPictures(const QTextLayout& layout, const QString& text)
{
    QList<EmojiPicture> out;
    const double px = pixelSizeOf(layout.font());
    const double side = emojiSide(px);
    forEachEmojiRoom(layout, EmojiSet::emojiRanges(text),
                     [&](const EmojiSet::Range& r, const QTextLine& line, const QRectF& room) {
                         const double glyphTop = line.y() + line.ascent() - kAscent * px;
                         out.append({text.mid(r.start, r.length), QRectF(room.center().x() - side / 2,
                                                                         glyphTop + (kLine * px - side) / 2, side, side)});
                     });
    return out;
}

void paintEmojiPictures(QPainter& p, const QList<EmojiPicture>& pictures, const QPointF& origin)
{
    for (const EmojiPicture& picture : pictures)
        paintEmojiIn(p, picture.emoji, picture.rect.translated(origin));
}

double emojiLineHeight(const QFont& font)
{
    // An emoji font's line, whether or not the font is installed.
    if (kEmojiFamilies.contains(font.families().value(0, font.family())))
        return emojiGlyphSize(pixelSizeOf(font)).height();
    return QFontMetricsF(font).height();
}

QSizeF emojiTextSize(const QString& text, const QFont& font)
{
    const QList<EmojiSet::Range> ranges = EmojiSet::emojiRanges(text);
    if (ranges.isEmpty()) {
        const QFontMetricsF metrics(font);
        return {metrics.horizontalAdvance(text), emojiLineHeight(font)};
    }
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    QTextLayout layout;
    layOutWithEmojiRoom(layout, text, font, ranges, option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(1e6);
    layout.endLayout();
    return line.isValid() ? QSizeF(line.naturalTextWidth(), emojiLineHeight(font)) : QSizeF();
}

void paintEmojiText(QPainter& p, const QRectF& rect, int flags, const QString& text)
{
    const QList<EmojiSet::Range> ranges = EmojiSet::emojiRanges(text);
    if (ranges.isEmpty()) {
        p.drawText(rect, flags, text);
        return;
    }
    QString lines = text;
    lines.replace(QLatin1Char('\n'), (flags & Qt::TextSingleLine) ? QChar(QLatin1Char(' ')) : QChar::LineSeparator);
    const QFont font = p.font();
    QTextOption option(visualAlignment(flags, p.layoutDirection()));
    option.setTextDirection(p.layoutDirection());
    option.setWrapMode((flags & Qt::TextWordWrap) ? QTextOption::WordWrap : QTextOption::NoWrap);
    QTextLayout layout;
    layOutWithEmojiRoom(layout, lines, font, ranges, option);
    layout.beginLayout();
    double height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(rect.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    double top = rect.top();
    if (flags & Qt::AlignVCenter)
        top += (rect.height() - height) / 2;
    else if (flags & Qt::AlignBottom)
        top += rect.height() - height;
    const QPointF origin(rect.left(), top);

    // Like drawText, the text is clipped to the rect unless asked not to be;
    // the emoji never are.
    p.save();
    if (!(flags & Qt::TextDontClip))
        p.setClipRect(rect, Qt::IntersectClip);
    layout.draw(&p, origin);
    p.restore();

    const double px = pixelSizeOf(font);
    forEachEmojiRoom(layout, ranges, [&](const EmojiSet::Range& r, const QTextLine& line, const QRectF& inLayout) {
        const QRectF room = inLayout.translated(origin);
        const double side = std::min(emojiSide(px), room.height());
        // On the baseline where the emoji font would put it; but a rect too
        // low for the text font's line was sized for the emoji: centred there.
        const double glyphTop = room.top() + line.ascent() - kAscent * px;
        double y = std::clamp(glyphTop + (kLine * px - side) / 2, room.top(), room.bottom() - side);
        if (room.height() > rect.height() && side <= rect.height())
            y = rect.center().y() - side / 2;
        paintEmojiIn(p, text.mid(r.start, r.length), QRectF(room.center().x() - side / 2, y, side, side));
    });
}

void paintEmojiText(QPainter& p, const QRectF& rect, const QString& text, const QTextOption& option)
{
    if (EmojiSet::emojiRanges(text).isEmpty()) {
        p.drawText(rect, text, option);
        return;
    }
    const bool wraps = option.wrapMode() != QTextOption::NoWrap && option.wrapMode() != QTextOption::ManualWrap;
    p.save();
    p.setLayoutDirection(option.textDirection());
    paintEmojiText(p, rect, int(option.alignment()) | (wraps ? Qt::TextWordWrap : 0), text);
    p.restore();
}

} // namespace tiko
