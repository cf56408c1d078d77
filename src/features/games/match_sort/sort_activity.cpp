/*
 * Plays a sorting question: item chips wait in a scrolling tray and move into bins below it. Taps,
 * drags and keys all end in drop(), which compares the item's group with the bin's index, updates
 * m_placed and m_selected, and calls refresh(). Children are positioned by hand in place(), which
 * runs on each resize and after changes to state or texts, with sizes taken from metricsFor(). A
 * placed item is hidden in the tray, not removed, and its bin shows a new chip, so item indices
 * stay valid throughout.
 */
#include "features/games/match_sort/sort_activity.h"

#include "core/theme.h"
#include "features/games/common/activity_host.h"
#include "features/games/common/drag_layer.h"
#include "features/games/common/game_names.h"
#include "features/games/common/play_chip.h"
#include "features/games/match_sort/sort_bin.h"
#include "widgets/accessibility.h"
#include "widgets/bare_scroll_area.h"
#include "widgets/focus_ring.h"
#include "widgets/flow_layout.h"
#include "widgets/prompt_text.h"
#include "widgets/shake.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QStyle>

namespace tiko {

namespace {

constexpr double kPromptLineHeight = 1.25;
constexpr int kPromptLines = 2;
constexpr int kBinSide = 5;
constexpr double kChipRadius = 26;
const QMargins kChipMargin(4, 2, 4, 6); // the chip's shadow

PlayChip::Style chipStyle(const SortActivity::Metrics& m)
{
    PlayChip::Style s;
    s.radius = kChipRadius;
    s.borderWidth = 3;
    s.padding = QMargins(m.chipPadding, 0, m.chipPadding, 0);
    s.labelSize = m.labelSize;
    s.margin = kChipMargin;
    s.height = m.chipHeight;
    return s;
}

} // namespace

// The values fill Metrics by position, so their order must follow the fields: in the compact set
// 18 is promptSize, 42 chipHeight and 17 labelSize.
SortActivity::Metrics SortActivity::metricsFor(bool compact)
{
    if (compact)
        return {18, 4, 6, 6, 42, 10, 17};
    return {22, 6, 8, 10, 52, 14, 20};
}

// m_question is kept as a reference, so the question must live as long as the view.
SortActivity::SortActivity(ActivityHost& host, const SortQuestion& question, OnDone onDone, QWidget* parent)
    : ActivityBase(host, std::move(onDone), parent), m_question(question)
{
    setObjectName(QStringLiteral("SortActivity"));
    build();
}

void SortActivity::announce()
{
    host().ask(m_question.prompt);
}

// The order matters: tray and bins both use the drag layer, applyMetrics() touches prompt, flow
// and chips, and refreshTexts() and refresh() each end in place(), which needs all the children to
// exist.
void SortActivity::build()
{
    m_drag = new DragLayer(host().clock(), this);
    m_prompt = new PromptText(this);
    buildTray();
    buildBins();
    applyMetrics();
    refreshTexts();
    refresh();
}

void SortActivity::buildTray()
{
    auto* content = new QWidget;
    m_trayFlow = new FlowLayout(content, 8, int(Shake::kJolt) + kChipMargin.left());
    FrameClock& clock = host().clock();
    for (int i = 0; i < m_question.items.size(); ++i) {
        auto* shake = new Shake(clock);
        auto* chip = new PlayChip(clock, m_question.items[i].option, host().fmt(), chipStyle(metricsFor(false)));
        chip->setObjectName(QStringLiteral("sortItem%1").arg(i));
        chip->setOnTap([this, i] { tapItem(i); });
        chip->setDrag(m_drag, i, 1.0);
        shake->setChild(chip);
        m_trayFlow->addWidget(shake);
        m_shakes.append(shake);
        m_chips.append(chip);
    }
    m_tray = bareScrollArea(content);
    m_tray->setParent(this);
    m_tray->setObjectName(QStringLiteral("sortTray"));
}

void SortActivity::buildBins()
{
    FrameClock& clock = host().clock();
    for (int g = 0; g < m_question.groups.size(); ++g) {
        auto* bin = new SortBin(clock, g, m_question.groups[g], host().fmt(), host().lang(), this);
        bin->setObjectName(QStringLiteral("sortBin%1").arg(g));
        bin->setOnTap([this, g] { tapBin(g); });
        // Any item not yet placed is accepted, whatever its group, so that a drop on the wrong bin
        // reaches drop() and counts as a mistake.
        m_drag->addTarget({bin,
                           [this](int item) { return !m_solved && !m_placed.contains(item); },
                           [bin](bool over) { bin->setDragOver(over); },
                           [this, g](int item) { return drop(item, g); }});
        m_bins.append(bin);
    }
}

void SortActivity::applyMetrics()
{
    const Metrics m = metricsFor(m_compact);
    m_prompt->setStyle(m.promptSize, kPromptLineHeight, kPromptLines);
    m_trayFlow->setSpacings(m.traySpacing, m.traySpacing);
    for (PlayChip* chip : std::as_const(m_chips))
        chip->setStyle(chipStyle(m));
}

void SortActivity::resizeEvent(QResizeEvent*)
{
    // Chips are restyled only when the height crosses the limit: 359 is compact, 360 is not. The
    // layout below is redone on every resize.
    const bool compact = height() < kCompactBelow;
    if (compact != m_compact) {
        m_compact = compact;
        applyMetrics();
    }
    place();
}

void SortActivity::place()
{
    const Metrics m = metricsFor(m_compact);
    const int w = width();
    const int h = height();
    const int promptH = m_prompt->heightForWidth(w);
    m_prompt->setGeometry(0, 0, w, promptH);
    int y = promptH + m.promptGap;

    // The tray is as tall as its rows, up to its share of the height; then it scrolls.
    const int cap = int(h * kTrayShare);
    int trayH = m_trayFlow->heightForWidth(w);
    if (trayH > cap) {
        trayH = cap;
        // A scroll bar takes width from the rows, which may then wrap differently, so the height
        // is measured again for the narrower tray and still held to the cap.
        const int bar = m_tray->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_tray);
        trayH = std::min(cap, m_trayFlow->heightForWidth(w - bar));
    }
    m_tray->setGeometry(0, y, w, trayH);
    y += trayH + m.trayGap;

    const int n = int(m_bins.size());
    // Without bins there is nothing to lay out, and the slot width would divide by zero.
    if (n == 0)
        return;
    const double slot = double(w) / n;
    const QRect row(0, y, w, std::max(0, h - y));
    for (int g = 0; g < n; ++g) {
        // Neighbours round the same slot edge, so rounding can't make bins overlap or drift. With
        // width 500 and three bins the edges are 0, 167, 333 and 500, and the bins span 5 to 162,
        // 172 to 328 and 338 to 495, always 10 apart.
        const int left = int(std::round(slot * g)) + kBinSide;
        const int right = int(std::round(slot * (g + 1))) - kBinSide;
        const QRect box(left, y, std::max(0, right - left), row.height());
        // Mirrors the box within the row for right-to-left layouts, where bin 0 stands at the
        // right.
        m_bins[g]->setGeometry(QStyle::visualRect(layoutDirection(), row, box));
    }
}

void SortActivity::refresh()
{
    for (int i = 0; i < m_chips.size(); ++i) {
        const bool selected = m_selected == i;
        m_chips[i]->setLook({selected ? palette::selectedFill : Qt::white, palette::ink,
                             selected ? palette::accent : palette::lavender});
        // The shake wrapper is hidden along with its chip; both stay in their lists, so index i
        // keeps meaning item i.
        m_shakes[i]->setVisible(!m_placed.contains(i));
    }
    // Only the item of the last wrong attempt shakes; the others keep still.
    if (m_shakeItem)
        m_shakes[*m_shakeItem]->setTrigger(mistakes());
    for (SortBin* bin : std::as_const(m_bins))
        bin->setSelecting(m_selected.has_value());
    refreshNames();
    // Last, because the tray's height depends on which items are still visible.
    place();
}

// A bin's name carries its number of items, so drop() adds the item to the bin before it
// refreshes.
void SortActivity::refreshNames()
{
    const NumFmt fmt = host().fmt();
    for (int i = 0; i < m_chips.size(); ++i)
        m_chips[i]->setAccessibleName(m_selected == i ? game_names::picked(fmt, m_chips[i]->text())
                                                      : m_chips[i]->text());
    for (SortBin* bin : std::as_const(m_bins))
        bin->setAccessibleName(game_names::bin(fmt, bin->title(), int(bin->items().size())));
}

void SortActivity::keyPressEvent(QKeyEvent* event)
{
    if (pickedItemKey(event)) {
        event->accept();
        return;
    }
    ActivityBase::keyPressEvent(event);
}

// Arrows and Escape have a meaning here only while an item is picked; otherwise the key goes on to
// the base class. Enter isn't handled here: focus moves to the chosen bin, which turns the key
// into a tap.
bool SortActivity::pickedItemKey(QKeyEvent* event)
{
    if (!m_selected || m_solved || (event->modifiers() & ~Qt::KeypadModifier))
        return false;
    if (event->key() == Qt::Key_Escape) {
        // Copied before the reset, since focus returns to this item's chip.
        const int item = *m_selected;
        m_selected.reset();
        chooseBin(std::nullopt);
        refresh();
        giveKeyFocus(m_chips[item]);
        return true;
    }
    const int step = arrowStep(event->key(), layoutDirection());
    const int n = int(m_bins.size());
    if (step == 0 || n == 0)
        return false;
    // With no bin chosen yet, the start lies just outside the row, so the first step lands on an
    // end. For three bins, forward goes from -1 to 0 and back from 3 to 2. The second modulo
    // handles negatives: back from 0 gives -1, then 2.
    const int from = m_chosenBin.value_or(step > 0 ? -1 : n);
    chooseBin(((from + step) % n + n) % n);
    giveKeyFocus(m_bins[*m_chosenBin]);
    return true;
}

// Unlights the old bin before lighting the new one, so at most one is lit by key. Passing nullopt
// only clears the choice.
void SortActivity::chooseBin(std::optional<int> group)
{
    if (m_chosenBin && m_bins.value(*m_chosenBin))
        m_bins[*m_chosenBin]->setDragOver(false);
    m_chosenBin = group;
    if (group)
        m_bins[*group]->setDragOver(true);
}

void SortActivity::refocusAfterDrop(int item)
{
    QWidget* focus = QApplication::focusWidget();
    if (m_solved || !focus || !isAncestorOf(focus) || !window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    // The item again after a wrong bin, else the first one still in the tray.
    int next = item;
    // Tries the item itself, then 0, 1, 2 and so on until one isn't placed. With 0 and 1 of three
    // items placed, it ends at 2. If all are placed, the check below keeps focus from going to a
    // hidden chip.
    for (int i = 0; m_placed.contains(next) && i < m_chips.size(); ++i)
        next = i;
    if (!m_placed.contains(next))
        giveKeyFocus(m_chips[next]);
}

void SortActivity::refreshTexts()
{
    m_prompt->setText(host().fmt().text(m_question.prompt), host().lang());
    for (PlayChip* chip : std::as_const(m_chips))
        chip->setFmt(host().fmt());
    for (SortBin* bin : std::as_const(m_bins))
        bin->setTexts(host().fmt(), host().lang());
    refreshNames();
    place();
}

void SortActivity::tapItem(int item)
{
    if (m_solved || item < 0 || item >= m_chips.size() || m_placed.contains(item))
        return;
    host().tap();
    m_selected = item;
    // A new pick forgets the bin chosen for the previous one, so the arrows start from an end
    // again.
    chooseBin(std::nullopt);
    refresh();
}

void SortActivity::tapBin(int group)
{
    if (m_selected)
        drop(*m_selected, group);
}

// Returns true only if the item was placed. A wrong bin clears the pick and the chosen bin but
// leaves m_placed alone, so the item can be tried again.
bool SortActivity::drop(int item, int group)
{
    // An item can only be placed once, and nothing moves after the last one.
    if (m_solved || item < 0 || item >= m_question.items.size() || m_placed.contains(item))
        return false;
    if (m_question.items[item].group != group) {
        countMistake();
        m_shakeItem = item;
        m_selected.reset();
        chooseBin(std::nullopt);
        refresh();
        refocusAfterDrop(item);
        host().wrong(m_question.hint);
        return false;
    }
    m_placed.append(item);
    m_selected.reset();
    chooseBin(std::nullopt);
    // value() gives null for a group that has no bin; the placement then still counts, but no chip
    // is shown for it.
    if (SortBin* bin = m_bins.value(group))
        bin->addItem(m_question.items[item].option);
    if (m_placed.size() < m_question.items.size()) {
        refresh();
        refocusAfterDrop(item);
        host().tap();
        if (SortBin* bin = m_bins.value(group))
            tiko::announce(this, game_names::placedIn(host().fmt(), m_chips[item]->text(), bin->title()));
        return true;
    }
    // Set ahead of refresh() and finish(), so the guards already refuse any further tap or drop
    // while the question is being ended.
    m_solved = true;
    refresh();
    finish();
    return true;
}

} // namespace tiko
