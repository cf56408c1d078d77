/*
 * Plays a pair-joining question with two columns of chips, the second one shuffled. Taps, drags
 * and keys on a partner end in attempt(), which compares two pair indices, changes the state and
 * then calls refresh() to bring looks, handlers and accessible names in line with it. Chips are
 * stored by pair index in both lists, whatever their row on screen, so equal indices mean a right
 * join; column() turns that into screen order for the arrow keys. The last join sets m_solved,
 * which stops further attempts, and calls finish().
 */
#include "features/games/match_sort/match_activity.h"

#include "core/theme.h"
#include "features/games/common/activity_host.h"
#include "features/games/common/drag_layer.h"
#include "features/games/common/game_names.h"
#include "features/games/common/option_label.h"
#include "features/games/common/play_chip.h"
#include "widgets/accessibility.h"
#include "widgets/focus_ring.h"
#include "widgets/prompt_text.h"
#include "widgets/shake.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include <numeric>

namespace tiko {

namespace {

constexpr int kStripWidth = 36;
constexpr double kSwapIconSize = 32;
constexpr int kCellPadding = 4;
constexpr int kChangeMs = 200;

const PlayChip::Look kPlain{Qt::white, palette::ink, palette::lavender};
const PlayChip::Look kMatched{palette::success, Qt::white, palette::lavender};
const PlayChip::Look kHighlighted{palette::selectedFill, palette::ink, palette::accent};

PlayChip::Style chipStyle()
{
    PlayChip::Style s;
    s.radius = 18;
    s.borderWidth = 3;
    s.padding = QMargins(8, 2, 8, 2);
    s.labelSize = 24;
    // The cell's padding, where the shadow falls.
    s.margin = QMargins(kCellPadding, kCellPadding, kCellPadding, kCellPadding);
    s.changeMs = kChangeMs;
    return s;
}

// Two arrows running opposite ways between the columns: join these.
class SwapIcon final : public QWidget {
public:
    SwapIcon() { setFixedWidth(kStripWidth); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double s = kSwapIconSize;
        // The icon is centred in the strip: at a width of 36 the box runs from 2 to 34, and the
        // inset of 0.14 * 32 = 4.48 puts the arrow ends at 6.48 and 29.52.
        const QRectF box(width() / 2.0 - s / 2, height() / 2.0 - s / 2, s, s);
        QPen pen(palette::muted, s * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        const double head = s * 0.2;
        const double left = box.left() + s * 0.14;
        const double right = box.right() - s * 0.14;
        const double top = box.top() + s * 0.34;
        const double bottom = box.top() + s * 0.66;
        QPainterPath path;
        path.moveTo(left, top);
        path.lineTo(right, top);
        path.moveTo(right - head, top - head);
        path.lineTo(right, top);
        path.lineTo(right - head, top + head);
        path.moveTo(right, bottom);
        path.lineTo(left, bottom);
        path.moveTo(left + head, bottom - head);
        path.lineTo(left, bottom);
        path.lineTo(left + head, bottom + head);
        p.drawPath(path);
    }
};

// The chip nearest to `row` of `chips` that takes focus, looking both ways.
PlayChip* nearestOpen(const QList<PlayChip*>& chips, qsizetype row)
{
    // The distance grows from 0 and the row above is tried before the one below, so a tie goes
    // upwards. With four chips and row 2 the order is 2, 1, 3, 0. Rows outside the list are
    // skipped, and the result is null when no chip takes focus.
    for (qsizetype d = 0; d < chips.size(); ++d)
        for (const qsizetype at : {row - d, row + d})
            if (at >= 0 && at < chips.size() && chips[at]->focusPolicy() != Qt::NoFocus)
                return chips[at];
    return nullptr;
}

// Fisher-Yates shuffle of 0 to count - 1. A count of 0 gives an empty list, as neither the fill
// nor the loop has anything to do.
QList<int> shuffledOrder(int count)
{
    QList<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    // A source of its own: the column order is not part of a lesson's seed.
    QRandomGenerator random = QRandomGenerator::securelySeeded();
    // bounded(i + 1) yields 0 to i, so an entry may also stay where it is; a partner can therefore
    // land in the same row as its first option.
    for (int i = count - 1; i > 0; --i)
        std::swap(order[i], order[int(random.bounded(i + 1))]);
    return order;
}

} // namespace

// m_question is a reference, so the question must outlive the view. The shuffle is done in the
// initializer list because build() lays out the second column from m_rightOrder, which then stays
// the same for the life of the view.
MatchActivity::MatchActivity(ActivityHost& host, const MatchQuestion& question, OnDone onDone, QWidget* parent)
    : ActivityBase(host, std::move(onDone), parent), m_question(question),
      m_rightOrder(shuffledOrder(int(question.pairs.size())))
{
    setObjectName(QStringLiteral("MatchActivity"));
    build();
}

void MatchActivity::announce()
{
    host().ask(m_question.prompt);
}

void MatchActivity::build()
{
    // The drag layer comes first: buildColumns() registers the partners with it as targets, and
    // refresh() hands it to the first options.
    m_drag = new DragLayer(host().clock(), this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_prompt = new PromptText;
    m_prompt->setStyle(22, 1.3, 3);
    column->addWidget(m_prompt);
    column->addSpacing(8);
    column->addWidget(buildColumns(), 1);
    refreshTexts();
    refresh();
}

QWidget* MatchActivity::buildColumns()
{
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* first = new QVBoxLayout;
    auto* second = new QVBoxLayout;
    first->setSpacing(0);
    second->setSpacing(0);
    FrameClock& clock = host().clock();
    const int pairs = int(m_question.pairs.size());
    // Sized up front because the partners are created in shuffled order but stored by pair index:
    // with m_rightOrder {2, 0, 1} the first chip made goes to m_right[2].
    m_right.resize(pairs);
    m_rightShakes.resize(pairs);
    for (int i = 0; i < pairs; ++i) {
        auto* chip = new PlayChip(clock, m_question.pairs[i].a, host().fmt(), chipStyle());
        chip->setObjectName(QStringLiteral("matchFirst%1").arg(i));
        // As wide as the partners, which keep room to shake.
        auto* cell = new QHBoxLayout;
        cell->setContentsMargins(int(Shake::kJolt), 0, int(Shake::kJolt), 0);
        cell->addWidget(chip);
        first->addLayout(cell, 1);
        m_left.append(chip);
    }
    for (int j : std::as_const(m_rightOrder)) {
        auto* shake = new Shake(clock);
        auto* chip = new PlayChip(clock, m_question.pairs[j].b, host().fmt(), chipStyle());
        chip->setObjectName(QStringLiteral("matchSecond%1").arg(j));
        // Partners get their tap handler once, here, and lose it in refresh() when joined. The
        // handlers of the first options are set in refresh() itself.
        chip->setOnTap([this, j] { tapRight(j); });
        shake->setChild(chip);
        second->addWidget(shake, 1);
        m_right[j] = chip;
        m_rightShakes[j] = shake;
        // The target takes any first option while its own pair is open, not just the right one; a
        // wrong drop has to reach attempt() to be counted as a mistake.
        m_drag->addTarget({chip,
                           [this, j](int) { return !m_solved && !m_matched.contains(j); },
                           [this, j](bool over) {
                               // Leaving clears m_dragOver only if it still names this partner.
                               // Should the next partner report its enter before this one reports
                               // its leave, the new highlight survives.
                               if (over)
                                   m_dragOver = j;
                               else if (m_dragOver == j)
                                   m_dragOver.reset();
                               refresh();
                           },
                           [this, j](int i) { return attempt(i, j); }});
    }
    row->addLayout(first, 1);
    row->addWidget(new SwapIcon);
    row->addLayout(second, 1);
    // Three apples beside six flowers: counts are drawn at one size.
    QList<OptionLabel*> labels;
    // Both columns go into one list, so the common size is worked out across first options and
    // partners together.
    for (const QList<PlayChip*>* chips : {&m_left, &m_right})
        for (PlayChip* chip : *chips)
            labels.append(chip->label());
    OptionLabel::drawAtOneSize(labels);
    return area;
}

// Derives the chips' state from m_matched, m_selected, m_dragOver and m_shakeTarget, so it can be
// run again at any time. Whoever changes one of these calls it afterwards.
void MatchActivity::refresh()
{
    for (int i = 0; i < m_left.size(); ++i) {
        PlayChip* chip = m_left[i];
        const bool matched = m_matched.contains(i);
        // Joined wins over selected, so a joined chip keeps its colour whatever m_selected holds.
        chip->setLook(matched ? kMatched : (m_selected == i ? kHighlighted : kPlain));
        // A joined first option can be neither dragged nor tapped.
        if (matched) {
            chip->setOnTap(nullptr);
            chip->setDrag(nullptr, i, kImageOpacity);
        } else {
            chip->setOnTap([this, i] { tapLeft(i); });
            chip->setDrag(m_drag, i, kImageOpacity);
        }
    }
    for (int j = 0; j < m_right.size(); ++j) {
        const bool matched = m_matched.contains(j);
        m_right[j]->setLook(matched ? kMatched : (m_dragOver == j ? kHighlighted : kPlain));
        if (matched)
            m_right[j]->setOnTap(nullptr);
    }
    // Only the partner of the last wrong attempt shakes; the others keep still.
    if (m_shakeTarget)
        m_rightShakes[*m_shakeTarget]->setTrigger(mistakes());
    refreshNames();
}

// A joined chip's name also contains its partner's text, found under the same index in the other
// list. Both lists must therefore be filled before the first call.
void MatchActivity::refreshNames()
{
    const NumFmt fmt = host().fmt();
    for (int i = 0; i < m_left.size(); ++i) {
        PlayChip* chip = m_left[i];
        if (m_matched.contains(i))
            chip->setAccessibleName(game_names::joined(fmt, chip->text(), m_right[i]->text()));
        else
            chip->setAccessibleName(m_selected == i ? game_names::picked(fmt, chip->text()) : chip->text());
    }
    for (int j = 0; j < m_right.size(); ++j)
        m_right[j]->setAccessibleName(m_matched.contains(j)
                                          ? game_names::joined(fmt, m_right[j]->text(), m_left[j]->text())
                                          : m_right[j]->text());
}

// m_left is already in screen order. The partners are listed through m_rightOrder: {2, 0, 1} gives
// m_right[2], m_right[0], m_right[1], so an index into the result is a row, not a pair.
QList<PlayChip*> MatchActivity::column(bool second) const
{
    if (!second)
        return m_left;
    QList<PlayChip*> chips;
    for (int j : m_rightOrder)
        chips.append(m_right[j]);
    return chips;
}

void MatchActivity::keyPressEvent(QKeyEvent* event)
{
    auto* focus = qobject_cast<PlayChip*>(QApplication::focusWidget());
    const bool second = focus && m_right.contains(focus);
    const qsizetype row = focus ? column(second).indexOf(focus) : -1;
    const int key = event->key();
    const bool across = key == Qt::Key_Left || key == Qt::Key_Right;
    const bool along = key == Qt::Key_Up || key == Qt::Key_Down;
    // Row is -1 when focus is on no chip of either column. The keypad modifier is let through
    // because some platforms set it on plain arrow keys; with any other modifier the key goes to
    // the base class.
    if (row < 0 || !(across || along) || (event->modifiers() & ~Qt::KeypadModifier)) {
        ActivityBase::keyPressEvent(event);
        return;
    }
    event->accept();
    const int step = arrowStep(key, layoutDirection());
    PlayChip* to = nullptr;
    // From the first column only a forward step crosses, from the second only a backward one. The
    // other direction leaves focus where it is, though the key still counts as handled.
    if (across) {
        // Forward in the reading direction is the partners' column.
        if ((step > 0) != second)
            to = nearestOpen(column(!second), row);
    } else {
        const QList<PlayChip*> chips = column(second);
        // Chips that take no focus are stepped over, and the walk ends at the column's edge
        // without wrapping round.
        for (qsizetype at = row + step; at >= 0 && at < chips.size() && !to; at += step)
            if (chips[at]->focusPolicy() != Qt::NoFocus)
                to = chips[at];
    }
    if (to)
        giveKeyFocus(to);
}

void MatchActivity::refocusAfterAttempt(int first)
{
    QWidget* focus = QApplication::focusWidget();
    // Only where the child plays by key: a tap leaves focus alone.
    if (m_solved || !focus || !isAncestorOf(focus) || !window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    // The first option tried again after a wrong partner, the next open one after a join.
    PlayChip* to = m_matched.contains(first) ? nearestOpen(m_left, 0) : m_left.value(first);
    // After a join the search starts at row 0, so it finds the topmost open first option, not the
    // one nearest to the chip just joined.
    if (to && to != focus)
        giveKeyFocus(to);
}

// The chips get the new format before refreshNames(), which builds the accessible names from their
// texts.
void MatchActivity::refreshTexts()
{
    m_prompt->setText(host().fmt().text(m_question.prompt), host().lang());
    for (PlayChip* chip : std::as_const(m_left))
        chip->setFmt(host().fmt());
    for (PlayChip* chip : std::as_const(m_right))
        chip->setFmt(host().fmt());
    refreshNames();
}

// Picking another first option simply replaces the earlier pick; tapping the picked one again
// leaves it picked.
void MatchActivity::tapLeft(int pair)
{
    if (m_solved || pair < 0 || pair >= m_left.size() || m_matched.contains(pair))
        return;
    host().tap();
    m_selected = pair;
    refresh();
}

// A partner tapped before any first option is picked does nothing and costs no mistake. The pick
// is passed by value, so attempt() can reset m_selected and still use it.
void MatchActivity::tapRight(int pair)
{
    if (m_selected && !m_matched.contains(pair))
        attempt(*m_selected, pair);
}

// The one place where pairs are joined, for taps and drops alike; true means joined. The return
// value also goes back to the drag layer as the result of a drop.
bool MatchActivity::attempt(int first, int second)
{
    const int pairs = int(m_question.pairs.size());
    // A pair is joined once, and nothing moves after the last join.
    if (m_solved || first < 0 || first >= pairs || second < 0 || second >= pairs || m_matched.contains(first)
        || m_matched.contains(second))
        return false;
    if (first != second) {
        // The count and m_shakeTarget are set before refresh(), which passes mistakes() to that
        // partner's shake. The pick is cleared even if the wrong attempt was a drag of another
        // chip.
        countMistake();
        m_shakeTarget = second;
        m_selected.reset();
        refresh();
        refocusAfterAttempt(first);
        host().wrong(m_question.hint);
        return false;
    }
    m_matched.insert(first);
    m_selected.reset();
    m_shakeTarget.reset();
    refresh();
    // With three pairs, the first and second join take this branch and stay in play; the third
    // makes the size equal to pairs and falls through to the end of the question.
    if (m_matched.size() < pairs) {
        refocusAfterAttempt(first);
        host().tap();
        tiko::announce(this, game_names::joinedNow(host().fmt(), m_left[first]->text(), m_right[second]->text()));
        return true;
    }
    // Set before finish(), so that a tap or drop arriving from then on is turned away by the
    // guards.
    m_solved = true;
    finish();
    return true;
}

} // namespace tiko
