#pragma once

#include "platform/animation/animated_value.h"

#include <QColor>
#include <QWidget>

namespace tiko {

// How far the child is in the lesson: a white rounded track filled in the
// subject's colour, gliding to each new value over 400 ms.
class LessonProgressBar final : public QWidget {
    Q_OBJECT
public:
    LessonProgressBar(FrameClock& clock, QColor fill, QWidget* parent = nullptr);

    void setProgress(double value);
    double target() const { return m_value.target(); }
    double shown() const { return m_value.value(); }

    QSize sizeHint() const override { return {200, 16}; }
    QSize minimumSizeHint() const override { return {40, 16}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill;
    AnimatedValue<double> m_value;
};

} // namespace tiko
