#pragma once

#include "features/games/common/activity_base.h"
#include "models/question.h"

#include <QStringList>

namespace tiko {

class BalloonGame;
class GameSurface;
class PromptText;
class VisualView;

// A choice question played as balloons: the prompt, the picture if there is
// one, and a sky in which every option rides on a balloon. Popping the right
// one finishes the question; a wrong one greys for a moment and counts as a
// mistake. The right answer is never shown: the child keeps trying.
//
// From the keyboard the sky takes focus: Left and Right choose a balloon
// (the first one in the reading direction to start with), Enter or Space
// pops it. A screen reader hears the chosen balloon's label.
class BalloonPopActivity final : public ActivityBase {
    Q_OBJECT
public:
    static constexpr double kCornerRadius = 24;

    BalloonPopActivity(ActivityHost& host, const ChoiceQuestion& question, OnDone onDone, QWidget* parent = nullptr);

    BalloonGame& game() const { return *m_game; }
    GameSurface* surface() const { return m_surface; }
    bool isSolved() const { return m_solved; }

    // What each option's balloon reads, in option order.
    QStringList labels() const;

    // The option of the balloon chosen by key, or -1 when none is left.
    int chosenOption() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void refreshTexts() override;
    void announce() override;
    // Whether the balloon of option `index` may burst.
    bool onPop(int index);
    // Ends a refused balloon's grey pause in a still game.
    void coolLater(int index);
    // Chooses the balloon `step` lanes on from the chosen one (0: keep it,
    // or the first in reading order when it is gone).
    void choose(int step);
    void popChosen();
    void showChoice();

    const ChoiceQuestion& m_question;
    PromptText* m_prompt = nullptr;
    VisualView* m_visual = nullptr;
    GameSurface* m_surface = nullptr;
    BalloonGame* m_game = nullptr;

    bool m_solved = false;
};

} // namespace tiko
