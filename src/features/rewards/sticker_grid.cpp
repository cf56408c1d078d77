/*
 * Lays out and paints the sticker album as a grid that adapts to its width. columnsFor() and
 * cellSizeFor() derive the geometry from a width alone, and both the height negotiation and
 * cellRect() build on them, so the height asked for matches what is painted. setOwned() only
 * decides which of the two cell looks paintEvent() picks.
 */
#include "features/rewards/sticker_grid.h"

#include "core/theme.h"
#include "features/rewards/rewards_texts.h"
#include "widgets/emoji.h"
#include "widgets/paint_helpers.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tiko {

StickerGrid::StickerGrid(QWidget* parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Counts outside 0 to kCells are clamped, which also keeps the sticker lookup in paintOwned()
// within the list. The size does not depend on the count, so a repaint is enough.
void StickerGrid::setOwned(int owned)
{
    const int n = std::clamp(owned, 0, kCells);
    if (n == m_owned)
        return;
    m_owned = n;
    update();
}

// The fewest columns that keep a cell within kMaxCell; n cells have n - 1 gaps, hence the extra
// kGap. Width 406 leaves 390 inside: 400 / 100 gives 4 columns of exactly 90. Width 407 gives 5
// columns of 70.2.
int StickerGrid::columnsFor(int width) const
{
    const double inner = std::max(1.0, width - 2 * kMargin);
    return std::max(1, int(std::ceil((inner + kGap) / (kMaxCell + kGap))));
}

double StickerGrid::cellSizeFor(int width) const
{
    const int columns = columnsFor(width);
    const double inner = std::max(1.0, width - 2 * kMargin);
    return std::max(1.0, (inner - (columns - 1) * kGap) / columns);
}

int StickerGrid::heightForWidth(int width) const
{
    const int columns = columnsFor(width);
    // Rounded up, so a partly filled last row counts: 30 cells in 4 columns take 8 rows.
    const int rows = (kCells + columns - 1) / columns;
    return int(std::ceil(2 * kMargin + rows * cellSizeFor(width) + (rows - 1) * kGap));
}

QSize StickerGrid::sizeHint() const
{
    const int w = 10 * int(kMaxCell + kGap) + int(2 * kMargin);
    return QSize(w, heightForWidth(w));
}

QSize StickerGrid::minimumSizeHint() const
{
    return QSize(int(kMaxCell + 2 * kMargin), 0);
}

// In a right-to-left layout x is mirrored: at width 406 cell 0 moves from 8 to 406 - 8 - 90 = 308,
// which leaves the same margin on the right.
QRectF StickerGrid::cellRect(int index) const
{
    const int columns = columnsFor(width());
    const double cell = cellSizeFor(width());
    const int col = index % columns;
    const int row = index / columns;
    double x = kMargin + col * (cell + kGap);
    if (layoutDirection() == Qt::RightToLeft)
        x = width() - x - cell;
    return QRectF(x, kMargin + row * (cell + kGap), cell, cell);
}

void StickerGrid::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < kCells; ++i) {
        const QRectF cell = cellRect(i);
        if (!event->rect().intersects(cell.toAlignedRect()))
            continue;
        if (i < m_owned)
            paintOwned(p, cell, i);
        else
            paintLocked(p, cell);
    }
}

void StickerGrid::paintOwned(QPainter& p, const QRectF& cell, int index)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(cell, kRadius, kRadius);
    // Small windows get small cells; the sticker shrinks with them.
    const double px = std::min(kStickerPx, cell.width() * 0.62);
    p.setPen(Qt::black); // colour glyphs are skipped under an empty pen
    p.setFont(emojiFont(px));
    paintEmojiText(p, cell, Qt::AlignCenter, stickerEmojis().at(index));
}

void StickerGrid::paintLocked(QPainter& p, const QRectF& cell)
{
    p.setPen(Qt::NoPen);
    p.setBrush(palette::lockedSticker);
    p.drawRoundedRect(cell, kRadius, kRadius);
    const double px = std::min(kQuestionPx, cell.width() * 0.5);
    p.setPen(palette::muted);
    p.setFont(cairoFont(px, 900));
    p.drawText(cell, Qt::AlignCenter, QStringLiteral("?"));
}

} // namespace tiko
