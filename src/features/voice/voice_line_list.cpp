/*
 * A list view that paints its own rows: setRows hands the rows and the current index to the Model,
 * and the Delegate reads both straight from that Model instead of asking for item roles. Both
 * helpers are children of the view. The current row is plain data rather than Qt's selection, so a
 * tap only emits rowTapped and the highlight moves when the owner calls setRows again.
 */
#include "features/voice/voice_line_list.h"

#include "core/theme.h"
#include "widgets/emoji.h"
#include "widgets/icons.h"
#include "widgets/paint_helpers.h"

#include <QAbstractListModel>
#include <QFontMetricsF>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace tiko {

namespace {
constexpr int kMarkSize = 26;
constexpr int kPadH = 14;
constexpr int kGap = 12;
constexpr double kRowRadius = 14;
constexpr int kTextPx = 17;
constexpr int kMetaPx = 13;
} // namespace

class VoiceLineList::Model final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // Rows hang under the invalid root index; a valid parent is itself a row and has no
        // children.
        return parent.isValid() ? 0 : int(rows.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // The delegate reads the rows itself; this gives assistive tools the text.
        if (role == Qt::DisplayRole && index.row() < rows.size())
            return rows.at(index.row()).text;
        return {};
    }

    // A new list resets the view; the same lines with other marks only repaint.
    void set(const QList<VoiceLineRow>& next, int nextCurrent)
    {
        // hasClip and the current index are left out of the comparison, so recording a clip with
        // an unfiltered list keeps the view in place. The size test must come first because
        // std::equal is given no end for the second list.
        const bool sameLines = next.size() == rows.size() &&
                               std::equal(next.begin(), next.end(), rows.begin(),
                                          [](const VoiceLineRow& a, const VoiceLineRow& b) {
                                              return a.text == b.text && a.meta == b.meta;
                                          });
        if (!sameLines) {
            // rows and current change between begin and end, so the view drops what it knew of the
            // old rows before it asks about the new ones.
            beginResetModel();
            rows = next;
            current = nextCurrent;
            endResetModel();
            return;
        }
        rows = next;
        current = nextCurrent;
        // The whole range is reported because a mark may change in any row and the highlight
        // leaves one row for another. An empty list has no valid first or last index to report.
        if (!rows.isEmpty())
            emit dataChanged(index(0), index(int(rows.size()) - 1));
    }

    QList<VoiceLineRow> rows;
    int current = -1;
};

class VoiceLineList::Delegate final : public QStyledItemDelegate {
public:
    Delegate(const Model& model, QObject* parent) : QStyledItemDelegate(parent), m_model(model) {}

    // One fixed height for all rows, which setUniformItemSizes in the constructor relies on.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {200, kRowHeight}; }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.row() >= m_model.rows.size())
            return;
        const VoiceLineRow& row = m_model.rows.at(index.row());
        const bool rtl = option.direction == Qt::RightToLeft;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // The inset of 3 above and below leaves 62 of the 68 pixels to the highlight and a gap of
        // 6 between neighbours.
        const QRectF box = QRectF(option.rect).adjusted(4, 3, -4, -3);
        paintBackground(*p, box, index.row() == m_model.current, option.state & QStyle::State_MouseOver);
        // The painter does not mirror, so each side is worked out by hand. Left to right, a row
        // starting at x 0 has its box at 4, the mark from 18 to 44 and the text from 56.
        const QRectF mark(rtl ? box.right() - kPadH - kMarkSize : box.left() + kPadH,
                          box.center().y() - kMarkSize / 2.0, kMarkSize, kMarkSize);
        paintMark(*p, mark, row.hasClip);
        QRectF text = box.adjusted(kPadH, 6, -kPadH, -6);
        if (rtl)
            text.setRight(mark.left() - kGap);
        else
            text.setLeft(mark.right() + kGap);
        paintTexts(*p, text, row, rtl);
        p->restore();
    }

private:
    static void paintBackground(QPainter& p, const QRectF& box, bool current, bool hovered)
    {
        // A row that is neither current nor hovered paints no background, and the current look
        // wins over the hover look.
        if (!current && !hovered)
            return;
        p.setPen(current ? QPen(palette::accent, 2) : Qt::NoPen);
        p.setBrush(current ? palette::currentRow : palette::hoverRow);
        p.drawRoundedRect(box, kRowRadius, kRowRadius);
    }

    static void paintMark(QPainter& p, const QRectF& mark, bool hasClip)
    {
        if (hasClip) {
            p.setPen(Qt::NoPen);
            p.setBrush(palette::success);
            p.drawEllipse(mark);
            paintIcon(p, Icon::check, mark.adjusted(4, 4, -4, -4), Qt::white);
            return;
        }
        p.setPen(QPen(palette::emptyMark, 2));
        p.setBrush(Qt::NoBrush);
        // The pen of 2 straddles the outline, so an inset of 1 keeps the ring within the same 26
        // pixels as the filled circle.
        p.drawEllipse(mark.adjusted(1, 1, -1, -1));
    }

    static void paintTexts(QPainter& p, const QRectF& box, const VoiceLineRow& row, bool rtl)
    {
        const QFont textFont = cairoFont(kTextPx, 700);
        const QFont metaFont = cairoFont(kMetaPx, 400);
        const double split = box.top() + box.height() * 0.58;
        // Without AlignAbsolute Qt would swap left and right for the right-to-left sentence, and
        // in a left-to-right interface it would leave the side of the mark.
        const Qt::Alignment side = (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;

        // The sentence is Arabic whatever the interface language.
        QTextOption sentence(side | Qt::AlignVCenter);
        sentence.setTextDirection(Qt::RightToLeft);
        sentence.setWrapMode(QTextOption::NoWrap);
        p.setFont(textFont);
        p.setPen(palette::ink);
        const QRectF textBox(box.left(), box.top(), box.width(), split - box.top());
        paintEmojiText(p, textBox, QFontMetricsF(textFont).elidedText(row.text, Qt::ElideRight, textBox.width()), sentence);

        QTextOption meta(side | Qt::AlignTop);
        meta.setTextDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
        meta.setWrapMode(QTextOption::NoWrap);
        p.setFont(metaFont);
        p.setPen(palette::inkMeta);
        const QRectF metaBox(box.left(), split, box.width(), box.bottom() - split);
        p.drawText(metaBox, QFontMetricsF(metaFont).elidedText(row.meta, Qt::ElideRight, metaBox.width()), meta);
    }

    const Model& m_model;
};

VoiceLineList::VoiceLineList(QWidget* parent) : QListView(parent), m_model(new Model(this))
{
    setObjectName(QStringLiteral("voiceLineList"));
    setModel(m_model);
    setItemDelegate(new Delegate(*m_model, this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Hover has to be reported with no button pressed, or State_MouseOver would not reach the
    // delegate.
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(24);
    connect(this, &QListView::clicked, this, [this](const QModelIndex& index) { emit rowTapped(index.row()); });
}

VoiceLineList::~VoiceLineList() = default;

void VoiceLineList::setRows(const QList<VoiceLineRow>& rows, int current)
{
    // The model comes first, since index(current) must refer to the new rows. A current outside
    // the list, such as -1, scrolls nowhere; otherwise each call brings the current row back into
    // view even if the user had scrolled away.
    m_model->set(rows, current);
    if (current >= 0 && current < rows.size())
        scrollTo(m_model->index(current), QAbstractItemView::EnsureVisible);
}

const QList<VoiceLineRow>& VoiceLineList::rows() const
{
    return m_model->rows;
}

int VoiceLineList::current() const
{
    return m_model->current;
}

QRect VoiceLineList::rowRect(int row) const
{
    return visualRect(m_model->index(row));
}

} // namespace tiko
