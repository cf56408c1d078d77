#pragma once

#include "features/games/common/activity_base.h"
#include "features/games/number_line/number_line_view.h"
#include "models/question.h"

#include <QList>
#include <QSet>

namespace tiko {

class NumberBox;
class PromptText;

// Put a number on a number line: the number in a box, and a line from the
// smallest to the largest value in equal steps, labelled at its first,
// middle and last tick. The first wrong tick gets the hint, every later one
// shows where the number goes; the child still has to tap it.
class NumberLineActivity final : public ActivityBase {
    Q_OBJECT
public:
    using TickState = NumberLineView::TickState;

    NumberLineActivity(ActivityHost& host, const NumberLineQuestion& question, OnDone onDone,
                       QWidget* parent = nullptr);

    void tapValue(int value);
    TickState tickState(int value) const;
    bool isSolved() const { return m_solved; }
    const QSet<int>& wrongValues() const { return m_wrong; }

    NumberLineView* line() const { return m_line; }
    NumberBox* targetBox() const { return m_box; }
    PromptText* prompt() const { return m_prompt; }

    // min, then each value plus step while it does not pass max.
    static QList<int> tickValues(int min, int max, int step);
    // The first, the middle (count / 2) and the last tick value.
    static QList<int> labelledValues(const QList<int>& ticks);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void placeLine();
    void refreshTexts() override;
    void announce() override;
    void refreshTicks();

    const NumberLineQuestion& m_question;
    QList<int> m_ticks;
    PromptText* m_prompt = nullptr;
    NumberBox* m_box = nullptr;
    QWidget* m_lineArea = nullptr; // holds the line's place in the layout
    NumberLineView* m_line = nullptr;

    QSet<int> m_wrong;
    bool m_solved = false;
};

} // namespace tiko
