#pragma once

#include "platform/animation/animation.h"

#include <QPointer>
#include <QWidget>

namespace tiko {

// The question panel of a lesson: white at 70 % with rounded corners. A new
// question view slides in from 8 % of the width to the right while fading
// in; the one it replaces fades out, sliding the same way back.
class QuestionStage final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPadding = 12;
    static constexpr int kTransitionMs = 300;

    QuestionStage(FrameClock& clock, QWidget* parent = nullptr);

    // Takes ownership of `view`; null clears the panel.
    void showView(QWidget* view);
    QWidget* current() const { return m_current; }
    bool isChanging() const { return m_transition.isRunning(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    QRect inner() const;

    QPointer<QWidget> m_current;
    QPointer<QWidget> m_leaving;
    Animation m_transition;
};

} // namespace tiko
