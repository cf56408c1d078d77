#pragma once

#include "features/games/common/activity_base.h"
#include "models/question.h"

#include <QList>
#include <QSet>

#include <optional>

namespace tiko {

class DragLayer;
class PlayChip;
class PromptText;
class Shake;

// Match pairs: the first options of the pairs in a column in their order,
// their partners in a shuffled column beside them. The child joins each
// first option to its partner by dragging it there, or by tapping it and
// then the partner. A wrong partner shakes and the choice is cleared; the
// last join finishes the question. Nothing is ever revealed.
//
// By key: Enter or Space picks a first option, the arrows that cross the
// columns (in the reading direction) reach the partners, Up and Down walk a
// column, and Enter on a partner joins. After a join focus goes back to the
// first column.
class MatchActivity final : public ActivityBase {
    Q_OBJECT
public:
    static constexpr double kImageOpacity = 0.9;

    MatchActivity(ActivityHost& host, const MatchQuestion& question, OnDone onDone, QWidget* parent = nullptr);

    // What the child can do, for keyboard play and tests.
    void tapLeft(int pair);
    void tapRight(int pair);

    // The second column: pair indices from top to bottom.
    const QList<int>& rightOrder() const { return m_rightOrder; }
    const QSet<int>& matched() const { return m_matched; }
    std::optional<int> selected() const { return m_selected; }
    std::optional<int> shakeTarget() const { return m_shakeTarget; }
    std::optional<int> dragOver() const { return m_dragOver; }
    bool isSolved() const { return m_solved; }

    // By pair index, in either column.
    PlayChip* leftChip(int pair) const { return m_left.value(pair); }
    PlayChip* rightChip(int pair) const { return m_right.value(pair); }
    Shake* rightShake(int pair) const { return m_rightShakes.value(pair); }
    DragLayer* dragLayer() const { return m_drag; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void refreshNames();
    // Where keyboard focus goes once an attempt is over, when it was on a chip.
    void refocusAfterAttempt(int first);
    // The chips of one column from top to bottom.
    QList<PlayChip*> column(bool second) const;
    QWidget* buildColumns();
    void refresh();
    void refreshTexts() override;
    void announce() override;
    bool attempt(int first, int second);

    const MatchQuestion& m_question;

    PromptText* m_prompt = nullptr;
    QList<PlayChip*> m_left;
    QList<PlayChip*> m_right; // by pair index
    QList<Shake*> m_rightShakes;
    DragLayer* m_drag = nullptr;

    QList<int> m_rightOrder;
    QSet<int> m_matched;
    std::optional<int> m_selected;
    std::optional<int> m_shakeTarget;
    std::optional<int> m_dragOver;
    bool m_solved = false;
};

} // namespace tiko
