/*
 * Lays the answer buttons of one question out in a grid of even rows and scales that grid to the
 * height it is given. Measuring runs from neededRows() up through neededHeight() and grownHeight()
 * to heightForWidth(), which is what a parent layout asks. Placing runs the other way: place()
 * takes the actual size, compares it with the need, and derives one growth factor for the rows and
 * a gentler one for the labels. Changes to the extra room or the limit only call updateGeometry(),
 * so the buttons move once a resize follows.
 */
#include "features/games/common/option_rows.h"

#include "features/games/common/option_button.h"
#include "features/games/common/option_label.h"

#include <QEvent>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace tiko {

OptionRows::OptionRows(QList<OptionButton*> buttons, Style style, QWidget* parent)
    : QWidget(parent), m_buttons(std::move(buttons)), m_style(style)
{
    // At least one column, since the row and cell arithmetic divides by it.
    m_style.columns = std::max(1, m_style.columns);
    QList<OptionLabel*> labels;
    for (OptionButton* b : std::as_const(m_buttons)) {
        // setParent() hides a widget, so the buttons stay invisible until place() shows them.
        b->setParent(this);
        labels.append(b->label());
    }
    OptionLabel::drawAtOneSize(labels);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void OptionRows::setTakesRoom(bool takesRoom)
{
    m_takesRoom = takesRoom;
    setSizePolicy(QSizePolicy::Preferred, takesRoom ? QSizePolicy::Expanding : QSizePolicy::Preferred);
    updateGeometry();
    place();
}

int OptionRows::rowCount() const
{
    // Rounds up, so a last row that is partly filled counts: 5 buttons in 2 columns give (5 + 1) /
    // 2 = 3 rows.
    return int((m_buttons.size() + m_style.columns - 1) / m_style.columns);
}

int OptionRows::buttonWidth(int width) const
{
    const QMargins& pad = m_style.cellPadding;
    return std::max(0, width / m_style.columns - pad.left() - pad.right());
}

QList<int> OptionRows::neededRows(int width, double labelSize) const
{
    const QMargins& pad = m_style.cellPadding;
    QList<int> rows(rowCount(), m_style.rowHeight);
    if (m_buttons.isEmpty())
        return rows;
    // All cells are equally wide, so the first button's label width stands for every button.
    const int labelW = m_buttons.first()->labelWidthFor(buttonWidth(width));
    // Measured at the one size each kind of label is drawn at.
    const auto kindOf = [](const OptionLabel* label) { return OptionLabel::isEmojiOnly(label->option()) ? 0 : 1; };
    // Index 0 holds emoji alone, index 1 everything else. Each ends as the smallest fit of its
    // kind, because the label that needs the smallest size sets it for its whole kind.
    double shared[2] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    for (const OptionButton* b : m_buttons)
        shared[kindOf(b->label())] = std::min(shared[kindOf(b->label())], b->label()->widthFit(labelSize, labelW));
    for (int i = 0; i < m_buttons.size(); ++i) {
        const OptionLabel* label = m_buttons[i]->label();
        // A fraction is measured at the asked size rather than the shared one.
        const double drawn = label->option().fraction ? labelSize : shared[kindOf(label)];
        const int need = m_buttons[i]->heightAround(label->heightDrawnAt(drawn, labelW)) + pad.top() + pad.bottom();
        int& row = rows[i / m_style.columns];
        row = std::max(row, need);
    }
    // One height for all rows: the grid stays even.
    if (!rows.isEmpty())
        rows.fill(*std::max_element(rows.begin(), rows.end()));
    return rows;
}

int OptionRows::neededHeight(int width) const
{
    const QList<int> rows = neededRows(width, m_style.labelSize);
    return std::accumulate(rows.begin(), rows.end(), 0);
}

int OptionRows::grownHeight(int width) const
{
    // Grown cards stay wider than tall.
    const QMargins& pad = m_style.cellPadding;
    const int need = neededHeight(width);
    // With one row needing 100, buttons 200 wide and no padding, growth alone would allow 250 but
    // the shape allows 150, so 150 wins. The result never drops below the need.
    const int squat = rowCount() * (int(kMaxTallness * buttonWidth(width)) + pad.top() + pad.bottom());
    return std::max(need, std::min(int(need * kMaxGrowth), squat));
}

int OptionRows::heightForWidth(int width) const
{
    return std::min(neededHeight(width) + m_extra, m_limit);
}

void OptionRows::setRoomLimit(int limit)
{
    // The limit cannot go below the height that minimumSizeHint() reports, 72 for three rows.
    limit = std::max(rowCount() * kLeastRow, limit);
    if (limit == m_limit)
        return;
    m_limit = limit;
    updateGeometry();
}

void OptionRows::setExtraRoom(int extra)
{
    extra = std::max(0, extra);
    if (extra == m_extra)
        return;
    m_extra = extra;
    updateGeometry();
}

QSize OptionRows::sizeHint() const
{
    // The height depends on the width, so the hint picks a nominal width and answers for that.
    const int width = 600;
    return {width, heightForWidth(width)};
}

QSize OptionRows::minimumSizeHint() const
{
    return {m_style.columns * 40, rowCount() * kLeastRow};
}

void OptionRows::relayout()
{
    updateGeometry();
    place();
}

void OptionRows::resizeEvent(QResizeEvent*)
{
    place();
}

void OptionRows::changeEvent(QEvent* event)
{
    // A change of direction brings no resize, yet the cells must be mirrored.
    if (event->type() == QEvent::LayoutDirectionChange)
        place();
    QWidget::changeEvent(event);
}

void OptionRows::place()
{
    if (m_buttons.isEmpty() || width() <= 0)
        return;
    QList<int> rows = neededRows(width(), m_style.labelSize);
    const int need = std::accumulate(rows.begin(), rows.end(), 0);
    // Less room than needed: every row gives up its share. Spare room, when
    // it may be taken: the rows grow alike, and the labels a little less.
    double growth = double(height()) / need;
    if (!m_takesRoom && m_extra == 0)
        growth = std::min(1.0, growth);
    // grownHeight() is at least the need, so this ratio is 1 or more and caps growth without
    // affecting rows that have to shrink.
    growth = std::min(double(grownHeight(width())) / need, growth);
    // Labels grow more slowly than their rows, so a grown card keeps air around its text.
    const double labelSize = m_style.labelSize * std::clamp(std::sqrt(growth), 1.0, kMaxLabelGrowth);
    int used = 0;
    for (int& row : rows) {
        // Rounding down keeps the rows within the height. Three rows of 78 in a height of 200
        // become 66 each, 198 in all, and the grid starts 1 pixel down.
        row = int(row * growth);
        used += row;
    }
    const QMargins& pad = m_style.cellPadding;
    const int cellW = width() / m_style.columns;
    const int left = (width() - cellW * m_style.columns) / 2;
    int top = std::max(0, (height() - used) / 2);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < m_style.columns; ++c) {
            const int i = r * m_style.columns + c;
            if (i >= m_buttons.size())
                break;
            // Cells follow the reading direction of the screen.
            const QRect cell(left + c * cellW, top, cellW, rows[r]);
            m_buttons[i]->label()->setSize(labelSize);
            m_buttons[i]->setGeometry(QStyle::visualRect(layoutDirection(), rect(), cell).marginsRemoved(pad));
            m_buttons[i]->show();
        }
        top += rows[r];
    }
}

} // namespace tiko
