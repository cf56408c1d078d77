#pragma once

#include "core/number_format.h"
#include "features/games/common/activity_base.h"
#include "models/question.h"

#include <QList>
#include <QSet>

namespace tiko {

class ListenButton;
class OptionButton;
class OptionRows;
class PromptText;

// A multiple-choice or listen-and-pick question: the prompt, a picture or a
// listen button, and a row (or a two-column grid for long texts and money)
// of answer buttons. A second wrong answer (the first with two options)
// shows where the right one is; the child still has to tap it.
class ChoiceActivity final : public ActivityBase {
    Q_OBJECT
public:
    enum class OptionState { normal, correct, wrong, revealed };

    ChoiceActivity(ActivityHost& host, const ChoiceQuestion& question, OnDone onDone, QWidget* parent = nullptr);

    void tapOption(int index);
    OptionState optionState(int index) const;
    bool usesGrid() const { return m_grid; }
    bool isRevealed() const { return m_revealed; }
    bool isSolved() const { return m_solved; }
    int shakes() const { return mistakes(); }
    OptionButton* optionButton(int index) const { return m_buttons.value(index); }
    OptionRows* optionRows() const { return m_rows; }
    ListenButton* listenButton() const { return m_listen; }

    // Long texts (13 or more units as shown) and money go in two columns.
    static bool needsGrid(const ChoiceQuestion& question, const NumFmt& fmt, AppLang lang);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    QWidget* buildMiddle();
    QWidget* buildOptions();
    void refreshOptions();
    void refreshTexts() override;
    void announce() override;

    const ChoiceQuestion& m_question;
    PromptText* m_prompt = nullptr;
    ListenButton* m_listen = nullptr;
    QList<OptionButton*> m_buttons;
    OptionRows* m_rows = nullptr;
    QWidget* m_middle = nullptr;
    bool m_grid = false;
    bool m_hasMiddle = false;

    QSet<int> m_wrong;
    bool m_revealed = false;
    bool m_solved = false;
};

} // namespace tiko
