#pragma once

#include <QWidget>

#include <functional>

namespace tiko {

class ActivityHost;

// The life cycle every activity shares: after the first frame it announces
// its question, its texts follow the lesson's language and digits, it counts
// the child's mistakes, and after the finishing answer it reports, once and
// kDoneDelayMs later, whether the question was solved at the first try.
//
// Every activity plays from the keyboard: when its question appears it takes
// keyboard focus (unless the child moved it outside the activities), and the
// arrow keys move it between its controls in the reading direction; Tab and
// Shift+Tab do as everywhere.
class ActivityBase : public QWidget {
    Q_OBJECT
public:
    using OnDone = std::function<void(bool firstTry)>;

    // How long the right answer stays on screen before the next question.
    static constexpr int kDoneDelayMs = 1100;

    int mistakes() const { return m_mistakes; }

protected:
    ActivityBase(ActivityHost& host, OnDone onDone, QWidget* parent);

    ActivityHost& host() const { return m_host; }

    // Reads the prompt or speaks the word; called once, after the first frame.
    virtual void announce() = 0;
    // Shows the texts again in the lesson's language and number format.
    virtual void refreshTexts() = 0;

    void countMistake() { ++m_mistakes; }
    // The control that takes focus as the question appears; by default the
    // first focusable one in Tab order.
    virtual void focusFirst();

    void keyPressEvent(QKeyEvent* event) override;
    // The finishing answer: the praise at once, the report after kDoneDelayMs.
    void finish();

private:
    void takeKeyFocus();

    ActivityHost& m_host;
    OnDone m_onDone;
    int m_mistakes = 0;
};

} // namespace tiko
