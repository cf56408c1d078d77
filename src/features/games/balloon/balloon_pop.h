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

private:
    void build();
    void refreshTexts() override;
    void announce() override;
    // Whether the balloon of option `index` may burst.
    bool onPop(int index);
    // Ends a refused balloon's grey pause in a still game.
    void coolLater(int index);

    const ChoiceQuestion& m_question;
    PromptText* m_prompt = nullptr;
    VisualView* m_visual = nullptr;
    GameSurface* m_surface = nullptr;
    BalloonGame* m_game = nullptr;

    bool m_solved = false;
};

} // namespace tiko
