#pragma once

#include "core/number_format.h"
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

    // `fmt` is the interface's: a screen reader hears "٥٠٪" or "50%".
    void setProgress(double value, const NumFmt& fmt);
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
