/*
 * Arranges items in centred rows that wrap at the width available. One routine, arrange(), both
 * measures the height for a width and places the items, so the two agree on where rows break.
 * Widths are counted without the overhang, so neighbouring boxes may overlap while their visible
 * parts keep the gap. The layout owns its items until takeAt() hands one over.
 */
#include "widgets/flow_layout.h"

#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace tiko {

FlowLayout::FlowLayout(QWidget* parent, int spacing, int overhang)
    : QLayout(parent), m_across(spacing), m_down(spacing), m_overhang(overhang)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    qDeleteAll(m_items);
}

void FlowLayout::setSpacings(int across, int down)
{
    if (across == m_across && down == m_down)
        return;
    m_across = across;
    m_down = down;
    invalidate();
}

void FlowLayout::setOverhang(int overhang)
{
    m_overhang = overhang;
    invalidate();
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
    invalidate();
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    // Qt empties a layout by taking items until it gets null, so an index out of range is an
    // ordinary answer here.
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    invalidate();
    return item;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::sizeHint() const
{
    // As wide as one row of everything.
    int width = 0;
    int height = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize s = item->sizeHint();
        // The first item counts in full, each later one as its visible width plus a gap. With gap
        // 8 and overhang 4, two items 50 wide give 50 + 42 + 8 = 100.
        width += s.width() - 2 * m_overhang + (width > 0 ? m_across : 2 * m_overhang);
        height = std::max(height, s.height());
    }
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (QLayoutItem* item : m_items)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    // The overhang of the rows' end items stays inside the area, so a jolt
    // or a shadow there is never cut by the parent.
    const int limit = std::max(1, area.width() - 2 * m_overhang);
    // Rows first: visible widths of the items, `m_across` apart.
    struct Row {
        QList<QLayoutItem*> items;
        int width = 0;
        int height = 0;
    };
    QList<Row> rows;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize s = item->sizeHint().boundedTo(QSize(limit + 2 * m_overhang, QWIDGETSIZE_MAX));
        const int visible = s.width() - 2 * m_overhang;
        // An item opens a new row when it would pass the limit. With limit 100, gap 8 and visible
        // widths of 40, two fill 88 and a third would need 136, so it wraps.
        if (rows.isEmpty() || (!rows.last().items.isEmpty() && rows.last().width + m_across + visible > limit))
            rows.append(Row{});
        Row& row = rows.last();
        row.width += (row.items.isEmpty() ? 0 : m_across) + visible;
        row.height = std::max(row.height, s.height());
        row.items.append(item);
    }
    int y = area.top();
    const QMargins m = contentsMargins();
    const bool rtl = parentWidget() && parentWidget()->layoutDirection() == Qt::RightToLeft;
    for (int r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        if (apply) {
            // x follows the visible left edge; the box itself starts one overhang earlier.
            int x = area.left() + m_overhang + (limit - row.width) / 2;
            for (QLayoutItem* item : row.items) {
                const QSize s = item->sizeHint().boundedTo(QSize(limit + 2 * m_overhang, QWIDGETSIZE_MAX));
                const int visible = s.width() - 2 * m_overhang;
                QRect box(x - m_overhang, y + (row.height - s.height()) / 2, s.width(), s.height());
                // Places are worked out left to right and then mirrored within the area, so the
                // first item stands rightmost.
                if (rtl)
                    box = QStyle::visualRect(Qt::RightToLeft, area, box);
                item->setGeometry(box);
                x += visible + m_across;
            }
        }
        y += row.height + (r + 1 < rows.size() ? m_down : 0);
    }
    // Measured from the area's own top, so the result is the same wherever the rectangle lies.
    return y - area.top() + m.top() + m.bottom();
}

} // namespace tiko
