/*
 * Lays out and paints four kinds of picture: equations, money, counted groups, and a single large
 * word or emoji. Each layoutFor measures its content in fixed units and returns positioned items
 * with a total size; paintItem later draws one such item in those same units. The two steps share
 * fonts and size constants, so a change to one must be matched in the other or text no longer fits
 * its rectangle. Wrapping pictures go through bestFlow, which tries flowRows at several widths and
 * compares the results with fitScale.
 */
#include "features/games/visuals/visual_painters.h"

#include "core/theme.h"
#include "features/games/visuals/visual_painting.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <variant>

namespace tiko {

namespace {

using namespace painting;

// Equation
constexpr double kTermSpace = 6;
// Used through termFont both to measure terms and to draw them, so one change here keeps the two
// in step.
constexpr double kTermSize = 56;
constexpr double kGapWidth = 64;
constexpr double kGapHeight = 72;
constexpr double kGapRadius = 14;
constexpr double kGapFillOpacity = 0.25;
constexpr double kGapBorder = 3;
constexpr double kGapMarkSize = 44;
constexpr double kEquationMaxHeight = 130;

// Money
constexpr double kMoneySpacing = 12;
constexpr double kNoteWidth = 200;
// Equal to kCoinSize, so notes and coins in one row have the same height and flowRows shifts
// neither up nor down.
constexpr double kNoteHeight = 110;
constexpr double kNoteRadius = 10;
constexpr double kNoteBorder = 3;
constexpr double kNoteEmojiSize = 34;
constexpr double kNoteEmojiGap = 8;
constexpr double kNoteLabelSize = 26;
constexpr double kNotePadding = 10;
// Must stay larger than kNoteBorder, or the printed frame would run into the edge stroke: the
// border covers the outer 3 units and the 1.5 wide frame starts at 6.25.
constexpr double kNoteFrameInset = 7; // the printed frame of a real note
constexpr double kNoteFrameOpacity = 0.45;
constexpr double kCoinSize = 110;
constexpr double kCoinBorder = 4;
constexpr double kCoinLabelSize = 22;
constexpr double kCoinLabelWidth = 0.8; // of the coin, so words stay off the rim
constexpr double kCoinRing = 0.82;      // the raised rim of a real coin
constexpr double kEdgeOpacity = 0.26;
const QString kNoteEmoji = QStringLiteral("🏛️");

// Count groups
constexpr double kGroupEmojiSize = 44;
// Kept on every side of a group. The groups are placed with no gap of their own, so two neighbours
// stand 6 + 6 = 12 units apart.
constexpr double kGroupMargin = 6;
constexpr double kCardPaddingX = 10;
constexpr double kCardPaddingY = 4;
constexpr double kCardRadius = 18;
constexpr double kCardBorder = 3;
constexpr double kCardBorderOpacity = 0.5;

// Big word and big emoji
constexpr double kWordSize = 64;
constexpr double kWordMaxHeight = 130;
constexpr double kEmojiSize = 110;
constexpr double kEmojiMaxHeight = 170;

// Tolerance for rounding in sums of doubles, used for widths in flowRows and for scales in
// bestFlow.
constexpr double kFit = 1e-6;

QFont termFont() { return textFont(kTermSize, QFont::Black); }

// Boxes in centred rows under a width limit; the first box of a row sits at
// its reading start.
PictureLayout flowRows(const QList<PictureItem>& boxes, double gap, double limit, Qt::LayoutDirection direction)
{
    // First pass: fill rows greedily, keeping only box indices, because centring needs the widest
    // row before anything can be placed.
    QList<QList<int>> rows;
    double used = 0;
    for (int i = 0; i < boxes.size(); ++i) {
        const double w = boxes[i].rect.width();
        // The first box always opens a row without a test against the limit, so a box wider than
        // the limit still gets placed, in a row of its own. The tolerance matters because bestFlow
        // passes limits that are themselves sums of these widths, and a rounding difference must
        // not push out the last box.
        if (rows.isEmpty() || used + gap + w > limit + kFit) {
            rows.emplaceBack();
            used = w;
        } else {
            used += gap + w;
        }
        rows.last().append(i);
    }
    PictureLayout out;
    QList<double> widths;
    for (const QList<int>& row : rows) {
        // Starting at minus one gap cancels the gap added before the first box: two boxes of 110
        // with a gap of 12 give -12 + 122 + 122 = 232.
        double w = -gap;
        for (int i : row)
            w += gap + boxes[i].rect.width();
        widths.append(w);
        out.size.setWidth(qMax(out.size.width(), w));
    }
    double y = 0;
    for (int r = 0; r < rows.size(); ++r) {
        double height = 0;
        for (int i : rows[r])
            height = qMax(height, boxes[i].rect.height());
        // x counts from the reading start and begins with half the row's unused width, which
        // centres the row in either direction.
        double x = (out.size.width() - widths[r]) / 2;
        for (int i : rows[r]) {
            PictureItem item = boxes[i];
            const QSizeF size = item.rect.size();
            // Right to left mirrors the offset within the full width: at x = 0 in a layout 232
            // wide, a box of 110 goes to 232 - 0 - 110 = 122. The items themselves keep the order
            // of the input.
            const double left = direction == Qt::RightToLeft ? out.size.width() - x - size.width() : x;
            item.rect = QRectF(QPointF(left, y + (height - size.height()) / 2), size);
            out.items.append(item);
            x += size.width() + gap;
        }
        // The gap goes between rows only; one after the last would add to the height and make the
        // picture scale smaller.
        y += height + (r + 1 < rows.size() ? gap : 0);
    }
    out.size.setHeight(y);
    return out;
}

double fitScale(const QSizeF& size, const QSizeF& area)
{
    // An empty layout scales to 0, which also keeps the divisions below from meeting a zero side.
    if (size.width() <= 0 || size.height() <= 0)
        return 0;
    return qMin(area.width() / size.width(), area.height() / size.height());
}

// Of all ways to break the boxes into rows, the one that can be drawn the
// largest in the area; on a tie the one with fewer rows.
PictureLayout bestFlow(const QList<PictureItem>& boxes, double gap, const QSizeF& area, Qt::LayoutDirection direction)
{
    // A row is a run of consecutive boxes, so the widths of all such runs are the only limits at
    // which flowRows can change its result. With n boxes that makes n(n + 1) / 2 limits, each laid
    // out in full: 55 layouts for 10 boxes, so the cost climbs quickly with long lists.
    QList<double> limits;
    for (int i = 0; i < boxes.size(); ++i) {
        double run = -gap;
        for (int j = i; j < boxes.size(); ++j) {
            run += gap + boxes[j].rect.width();
            limits.append(run);
        }
    }
    // Ascending order is what settles ties: a wider limit never needs more rows, so the later of
    // two equal layouts is the one with fewer.
    std::sort(limits.begin(), limits.end());
    PictureLayout best;
    double bestScale = -1;
    for (double limit : limits) {
        PictureLayout layout = flowRows(boxes, gap, limit, direction);
        const double scale = fitScale(layout.size, area);
        // Three coins of 110 with gap 12 in an area of 400 by 300 give the limits 110, 232 and
        // 354. One column is 110 by 354 and scales to 0.85, two rows are 232 by 232 and scale to
        // 1.29, one row is 354 by 110 and scales to 1.13, so the two rows win.
        if (scale >= bestScale - kFit) {
            best = std::move(layout);
            bestScale = scale;
        }
    }
    return best;
}

PictureItem box(PictureItem::Kind kind, QSizeF size, QString text = {}, QColor color = kNavy, QColor fill = {})
{
    // The item takes the fill before the text colour, the reverse of this function's parameters.
    // Both are QColor, so swapping them would still compile. The rectangle sits at the origin
    // because only its size counts until the item is placed.
    return PictureItem{kind, QRectF(QPointF(0, 0), size), std::move(text), std::move(fill), std::move(color)};
}

Qt::LayoutDirection directionOf(AppLang lang)
{
    return isRightToLeft(lang) ? Qt::RightToLeft : Qt::LeftToRight;
}

} // namespace

// ---- Equation --------------------------------------------------------------

EquationPicture::EquationPicture(QList<EquationPart> parts, NumFmt fmt, Qt::LayoutDirection direction)
    : ScaledPicture(kEquationMaxHeight), m_parts(std::move(parts)), m_fmt(fmt), m_direction(direction)
{
}

// The area is ignored because an equation keeps to one row whatever room there is.
PictureLayout EquationPicture::layoutFor(const QSizeF&) const
{
    // Must be the font paintItem draws terms with, since the rectangles are cut to its
    // measurements.
    const QFont font = termFont();
    QList<PictureItem> terms;
    for (const EquationPart& part : m_parts) {
        if (const int* number = std::get_if<int>(&part)) {
            const QString text = m_fmt.n(*number);
            terms.append(box(PictureItem::Kind::text, textSize(text, font), text, kViolet));
        } else if (const QString* sign = std::get_if<QString>(&part)) {
            if (*sign == QLatin1String("?")) // the gap asks in the lesson's language
                terms.append(box(PictureItem::Kind::gap, QSizeF(kGapWidth, kGapHeight),
                                 m_fmt.lang == AppLang::ar ? QStringLiteral("؟") : *sign));
            else
                terms.append(box(PictureItem::Kind::text, textSize(*sign, font), *sign));
        } else {
            const QString text = m_fmt.text(std::get<LocalizedText>(part));
            terms.append(box(PictureItem::Kind::text, textSize(text, font), text));
        }
    }
    // One row, never wrapped: each term with its space on both sides.
    for (PictureItem& term : terms)
        term.rect.setWidth(term.rect.width() + 2 * kTermSpace);
    // No width exceeds an infinite limit, so flowRows never opens a second row. The gap is 0
    // because the spacing is already part of the widened terms.
    PictureLayout row = flowRows(terms, 0, std::numeric_limits<double>::infinity(), m_direction);
    // Takes the added space off again, so the gap's frame is drawn 64 wide and not 76, while
    // neighbours stay 12 units apart and the row keeps 6 units free at each end.
    for (PictureItem& term : row.items)
        term.rect.adjust(kTermSpace, 0, -kTermSpace, 0);
    return row;
}

bool EquationPicture::shouldRepaint(const VisualPainter& old) const
{
    // The cast gives null for another kind of painter, which forces a repaint and must be tested
    // before the fields are read. A new field that affects the drawing has to join this
    // comparison, or changes to it would not show.
    const auto* before = dynamic_cast<const EquationPicture*>(&old);
    return !before || before->m_parts != m_parts || !(before->m_fmt == m_fmt) || before->m_direction != m_direction;
}

void EquationPicture::paintItem(QPainter& painter, const PictureItem& item) const
{
    if (item.kind != PictureItem::Kind::gap) {
        drawInRect(painter, item.text, termFont(), item.color, item.rect, directionOf(m_fmt.lang));
        return;
    }
    // A pen straddles its path, so pulling the frame in by half the border keeps the whole stroke
    // inside the item's rectangle.
    const QRectF frame = item.rect.adjusted(kGapBorder / 2, kGapBorder / 2, -kGapBorder / 2, -kGapBorder / 2);
    painter.setPen(QPen(kGold, kGapBorder));
    painter.setBrush(withAlpha(kGold, kGapFillOpacity));
    painter.drawRoundedRect(frame, kGapRadius, kGapRadius);
    drawInRect(painter, item.text, textFont(kGapMarkSize, QFont::Black), kNavy, item.rect, Qt::LeftToRight);
}

// ---- Money -----------------------------------------------------------------

MoneyPicture::MoneyPicture(QList<int> pieces, NumFmt fmt, Qt::LayoutDirection direction)
    : ScaledPicture(kNoMaxHeight), m_pieces(std::move(pieces)), m_fmt(fmt), m_direction(direction)
{
}

QColor MoneyPicture::fillFor(int piasters)
{
    // The same limit of 100 decides between note and coin in layoutFor, so the two must change
    // together. An amount above 100 without a case of its own falls back to gold; a coin below
    // 100, such as 50, is silver.
    if (piasters > 100) {
        switch (piasters) {
        case 2000: return palette::money::noteGreen;
        case 1000: return palette::money::noteSalmon;
        case 500: return palette::money::noteBlue;
        default: return palette::money::gold;
        }
    }
    return piasters == 100 ? palette::money::gold : palette::money::silver;
}

PictureLayout MoneyPicture::layoutFor(const QSizeF& area) const
{
    QList<PictureItem> pieces;
    for (int piasters : m_pieces) {
        const bool note = piasters > 100;
        // The kind chosen here is all paintItem has to go by. The amount is turned into text and
        // the colour picked now, so painting never looks at the piasters again.
        pieces.append(box(note ? PictureItem::Kind::note : PictureItem::Kind::coin,
                          note ? QSizeF(kNoteWidth, kNoteHeight) : QSizeF(kCoinSize, kCoinSize),
                          m_fmt.money(piasters), kNavy, fillFor(piasters)));
    }
    return bestFlow(pieces, kMoneySpacing, area, m_direction);
}

bool MoneyPicture::shouldRepaint(const VisualPainter& old) const
{
    const auto* before = dynamic_cast<const MoneyPicture*>(&old);
    return !before || before->m_pieces != m_pieces || !(before->m_fmt == m_fmt) || before->m_direction != m_direction;
}

void MoneyPicture::paintItem(QPainter& painter, const PictureItem& item) const
{
    if (item.kind == PictureItem::Kind::note)
        paintNote(painter, item);
    else
        paintCoin(painter, item);
}

void MoneyPicture::paintNote(QPainter& painter, const PictureItem& item) const
{
    const double inset = kNoteBorder / 2;
    painter.setPen(QPen(withAlpha(Qt::black, kEdgeOpacity), kNoteBorder));
    painter.setBrush(item.fill);
    painter.drawRoundedRect(item.rect.adjusted(inset, inset, -inset, -inset), kNoteRadius, kNoteRadius);
    painter.setPen(QPen(withAlpha(Qt::white, kNoteFrameOpacity), 1.5));
    painter.setBrush(Qt::NoBrush);
    // The smaller radius, 10 - 4 = 6, lets the inner frame's corners follow those of the outer
    // edge.
    painter.drawRoundedRect(item.rect.adjusted(kNoteFrameInset, kNoteFrameInset, -kNoteFrameInset, -kNoteFrameInset),
                            kNoteRadius - 4, kNoteRadius - 4);

    // The emoji and the amount side by side, shrunk only if a long amount
    // would run over the note's edge.
    const QFont emoji = emojiFont(kNoteEmojiSize);
    const QFont label = textFont(kNoteLabelSize, QFont::Black);
    const QSizeF emojiSize = textSize(kNoteEmoji, emoji);
    const QSizeF labelSize = textSize(item.text, label);
    const double rowWidth = emojiSize.width() + kNoteEmojiGap + labelSize.width();
    // The room is 200 - 2 * 10 = 180: a row 240 wide is scaled by 0.75, one 150 wide stays at 1
    // and is never enlarged.
    const double shrink = qMin(1.0, (item.rect.width() - 2 * kNotePadding) / rowWidth);
    // Saved and restored around the row so that its shift and scale do not carry over into the
    // next item.
    painter.save();
    // With the origin at the note's centre, scaling shrinks the row towards the middle, and the
    // positions below can be given as plus or minus half the row.
    painter.translate(item.rect.center());
    painter.scale(shrink, shrink);
    const bool rtl = directionOf(m_fmt.lang) == Qt::RightToLeft;
    // Read from right to left, the emoji takes the right end of the row and the amount the left;
    // otherwise the reverse.
    const double emojiLeft = rtl ? rowWidth / 2 - emojiSize.width() : -rowWidth / 2;
    const double labelLeft = rtl ? -rowWidth / 2 : -rowWidth / 2 + emojiSize.width() + kNoteEmojiGap;
    drawInRect(painter, kNoteEmoji, emoji, kNavy,
               QRectF(QPointF(emojiLeft, -emojiSize.height() / 2), emojiSize), Qt::LeftToRight);
    drawInRect(painter, item.text, label, item.color, QRectF(QPointF(labelLeft, -labelSize.height() / 2), labelSize),
               directionOf(m_fmt.lang));
    painter.restore();
}

void MoneyPicture::paintCoin(QPainter& painter, const PictureItem& item) const
{
    const QPointF c = item.rect.center();
    const double r = item.rect.width() / 2;
    painter.setPen(QPen(withAlpha(Qt::black, kEdgeOpacity), kCoinBorder));
    painter.setBrush(item.fill);
    // Half the border comes off the radius, 55 - 2 = 53, so the stroke ends exactly at the coin's
    // rectangle.
    painter.drawEllipse(c, r - kCoinBorder / 2, r - kCoinBorder / 2);
    painter.setPen(QPen(withAlpha(item.fill.darker(125), 0.9), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(c, kCoinRing * r, kCoinRing * r);

    // A long amount ("50 piasters") breaks between its words, as on a coin.
    const double width = kCoinLabelWidth * item.rect.width();
    // Narrow but as tall as the coin: the 88 units of width force the wrapping, while the height
    // leaves room for several lines.
    const QRectF inner(c.x() - width / 2, item.rect.top(), width, item.rect.height());
    painter.setFont(textFont(kCoinLabelSize, QFont::Black));
    painter.setPen(item.color);
    // Sets the base direction of the wrapped text, which drawText takes from the painter and not
    // from an argument.
    painter.setLayoutDirection(directionOf(m_fmt.lang));
    painter.drawText(inner, Qt::AlignCenter | Qt::TextWordWrap, item.text);
}

// ---- Count groups ----------------------------------------------------------

CountGroupsPicture::CountGroupsPicture(CountVisual visual, Qt::LayoutDirection direction)
    : ScaledPicture(kNoMaxHeight), m_visual(std::move(visual)), m_direction(direction)
{
}

PictureLayout CountGroupsPicture::layoutFor(const QSizeF& area) const
{
    // Spaces come from the text font: the emoji font's own space is as wide
    // as an emoji. The line is as tall as the emoji themselves.
    const QFont font = textFont(kGroupEmojiSize, QFont::Normal);
    const double lineHeight = textSize(m_visual.emoji, emojiFont(kGroupEmojiSize)).height();
    const double padX = m_visual.boxed ? kCardPaddingX : 0;
    const double padY = m_visual.boxed ? kCardPaddingY : 0;
    QList<PictureItem> groups;
    const QList<int> runs = m_visual.runs();
    for (int i = 0; i < runs.size(); ++i) {
        const QString text = QStringList(runs[i], m_visual.emoji).join(QLatin1Char(' '));
        // What is left over stands outside the frames, a frame's padding
        // further off on both sides.
        const bool rest = m_visual.boxed && m_visual.restApart && i + 1 == runs.size() && runs[i] < m_visual.perGroup;
        const bool card = m_visual.boxed && !rest;
        const double extra = rest ? 2 * kCardPaddingX : 0;
        // A text 100 wide becomes 100 + 2 * (10 + 6) = 132 as a card and 172 as a remainder. Both
        // get the same height, so they line up when they share a row.
        const QSizeF size = QSizeF(textSize(text, font).width(), lineHeight)
            + QSizeF(2 * (padX + kGroupMargin + extra), 2 * (padY + kGroupMargin));
        groups.append(box(card ? PictureItem::Kind::card : PictureItem::Kind::text, size, text));
    }
    // Frames may wrap freely to fill the area. The gap of 0 relies on the margin already counted
    // in each size.
    if (m_visual.boxed)
        return bestFlow(groups, 0, area, m_direction);
    // Rows one under another, each starting at the reading start like the
    // rows of a ten-frame.
    PictureLayout column;
    // The full width has to be known before the first row is placed, since right to left rows are
    // aligned to the right edge.
    for (const PictureItem& group : groups)
        column.size.setWidth(qMax(column.size.width(), group.rect.width()));
    for (PictureItem group : groups) {
        const double left = m_direction == Qt::RightToLeft ? column.size.width() - group.rect.width() : 0;
        // The height so far is the top of the next row, so the row must be moved before its own
        // height is added.
        group.rect.moveTo(left, column.size.height());
        column.size.setHeight(column.size.height() + group.rect.height());
        column.items.append(group);
    }
    return column;
}

bool CountGroupsPicture::shouldRepaint(const VisualPainter& old) const
{
    const auto* before = dynamic_cast<const CountGroupsPicture*>(&old);
    return !before || !(before->m_visual == m_visual) || before->m_direction != m_direction;
}

void CountGroupsPicture::paintItem(QPainter& painter, const PictureItem& item) const
{
    // Undoes the margin added in layoutFor. The card's frame is drawn on this inner rectangle,
    // which keeps neighbouring frames apart.
    const QRectF inner = item.rect.adjusted(kGroupMargin, kGroupMargin, -kGroupMargin, -kGroupMargin);
    if (item.kind == PictureItem::Kind::card) {
        const double inset = kCardBorder / 2;
        painter.setPen(QPen(withAlpha(kViolet, kCardBorderOpacity), kCardBorder));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(inner.adjusted(inset, inset, -inset, -inset), kCardRadius, kCardRadius);
    }
    drawInRect(painter, item.text, textFont(kGroupEmojiSize, QFont::Normal), kNavy, inner, m_direction);
}

// ---- Big word and big emoji ------------------------------------------------

LinePicture::LinePicture(QString text, bool isEmoji, double maxHeight, Qt::LayoutDirection direction)
    : ScaledPicture(maxHeight), m_text(std::move(text)), m_isEmoji(isEmoji), m_direction(direction)
{
}

LinePicture LinePicture::word(const LocalizedText& text, const NumFmt& fmt)
{
    // The text is resolved for the language here, once, so the picture stores no format and
    // shouldRepaint can compare the finished string.
    return LinePicture(fmt.text(text), false, kWordMaxHeight, directionOf(fmt.lang));
}

LinePicture LinePicture::emoji(const QString& emoji)
{
    return LinePicture(emoji, true, kEmojiMaxHeight, Qt::LeftToRight);
}

PictureLayout LinePicture::layoutFor(const QSizeF&) const
{
    if (m_text.isEmpty())
        return {};
    // paintItem makes the same choice of font; if the two differed, the text would be drawn at a
    // size its rectangle was not measured for.
    const QFont font = m_isEmoji ? emojiFont(kEmojiSize) : textFont(kWordSize, QFont::Black);
    const QSizeF size = textSize(m_text, font);
    return PictureLayout{{box(PictureItem::Kind::text, size, m_text, m_isEmoji ? kNavy : kViolet)}, size};
}

bool LinePicture::shouldRepaint(const VisualPainter& old) const
{
    const auto* before = dynamic_cast<const LinePicture*>(&old);
    return !before || before->m_text != m_text || before->m_isEmoji != m_isEmoji || before->m_direction != m_direction;
}

void LinePicture::paintItem(QPainter& painter, const PictureItem& item) const
{
    const QFont font = m_isEmoji ? emojiFont(kEmojiSize) : textFont(kWordSize, QFont::Black);
    drawInRect(painter, item.text, font, item.color, item.rect, m_direction);
}

} // namespace tiko
