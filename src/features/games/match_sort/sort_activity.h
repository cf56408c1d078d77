#pragma once

#include "features/games/common/activity_base.h"
#include "models/question.h"

#include <QList>

#include <optional>

class QScrollArea;

namespace tiko {

class DragLayer;
class FlowLayout;
class PlayChip;
class PromptText;
class Shake;
class SortBin;

// Sort into groups: the items wait in a tray above a row of bins, one bin per
// group, and the child puts each into its bin by dragging it there or by
// tapping it and then the bin. A wrong bin shakes the item, which stays in
// the tray; the last right placement finishes the question. Below 360 high
// everything is drawn smaller.
//
// By key: Enter or Space picks an item, the arrows then choose a bin in the
// reading direction (lit as under a dragged item), Enter drops the item
// there and Escape puts it back.
class SortActivity final : public ActivityBase {
    Q_OBJECT
public:
    static constexpr int kCompactBelow = 360;
    static constexpr double kTrayShare = 0.4;

    // The sizes that change with the height.
    struct Metrics {
        double promptSize;
        int promptGap;
        int traySpacing;
        int trayGap;
        int chipHeight;
        int chipPadding;
        double labelSize;
    };
    static Metrics metricsFor(bool compact);

    SortActivity(ActivityHost& host, const SortQuestion& question, OnDone onDone, QWidget* parent = nullptr);

    // What the child can do, for keyboard play and tests.
    void tapItem(int item);
    void tapBin(int group);

    const QList<int>& placed() const { return m_placed; }
    std::optional<int> selected() const { return m_selected; }
    std::optional<int> shakeItem() const { return m_shakeItem; }
    // The bin the arrows chose for the picked item.
    std::optional<int> chosenBin() const { return m_chosenBin; }
    bool isSolved() const { return m_solved; }
    bool isCompact() const { return m_compact; }

    PlayChip* itemChip(int item) const { return m_chips.value(item); }
    Shake* itemShake(int item) const { return m_shakes.value(item); }
    SortBin* bin(int group) const { return m_bins.value(group); }
    QScrollArea* tray() const { return m_tray; }
    PromptText* prompt() const { return m_prompt; }
    DragLayer* dragLayer() const { return m_drag; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void buildTray();
    void buildBins();
    void applyMetrics();
    void place();
    void refresh();
    void refreshTexts() override;
    void announce() override;
    bool drop(int item, int group);
    // The keys of a picked item; true when the key was taken.
    bool pickedItemKey(QKeyEvent* event);
    void chooseBin(std::optional<int> group);
    void refreshNames();
    // After a drop by key, focus goes on to the item to place next.
    void refocusAfterDrop(int item);

    const SortQuestion& m_question;

    PromptText* m_prompt = nullptr;
    QScrollArea* m_tray = nullptr;
    FlowLayout* m_trayFlow = nullptr;
    QList<Shake*> m_shakes;
    QList<PlayChip*> m_chips;
    QList<SortBin*> m_bins;
    DragLayer* m_drag = nullptr;

    QList<int> m_placed; // in order of placement
    std::optional<int> m_selected;
    std::optional<int> m_shakeItem;
    std::optional<int> m_chosenBin;
    bool m_solved = false;
    bool m_compact = false;
};

} // namespace tiko
