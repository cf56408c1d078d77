#pragma once

#include "models/question.h"

#include <QStringList>
#include <QWidget>

#include <functional>

namespace tiko {

class BalloonGame;
class GameSurface;
class LessonScope;
class PromptText;
class VisualView;

// A choice question played as balloons: the prompt, the picture if there is
// one, and a sky in which every option rides on a balloon. Popping the right
// one finishes the question; a wrong one greys for a moment and counts as a
// mistake. The right answer is never shown: the child keeps trying.
class BalloonPopActivity final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDoneDelayMs = 1100;
    static constexpr double kCornerRadius = 24;

    BalloonPopActivity(LessonScope& scope, const ChoiceQuestion& question, std::function<void(bool firstTry)> onDone,
                       QWidget* parent = nullptr);

    BalloonGame& game() const { return *m_game; }
    GameSurface* surface() const { return m_surface; }
    int mistakes() const { return m_mistakes; }
    bool isSolved() const { return m_solved; }

    // What each option's balloon reads, in option order.
    QStringList labels() const;

private:
    void build();
    void refreshTexts();
    void announce();
    // Whether the balloon of option `index` may burst.
    bool onPop(int index);

    LessonScope& m_scope;
    const ChoiceQuestion& m_question;
    std::function<void(bool)> m_onDone;
    PromptText* m_prompt = nullptr;
    VisualView* m_visual = nullptr;
    GameSurface* m_surface = nullptr;
    BalloonGame* m_game = nullptr;

    int m_mistakes = 0;
    bool m_solved = false;
};

} // namespace tiko
