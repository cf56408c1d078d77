#pragma once

#include "platform/animation/frame_clock.h"

#include <QEasingCurve>

#include <functional>

namespace tiko {

// A one-shot animation value: runs from 0 to 1 over `duration` on the frame
// clock. Widgets read value() in paintEvent. One that never ran, or that has
// finished, stands at its end (1).
class Animation : public FrameTicker {
public:
    Animation(FrameClock& clock, int durationMs, QEasingCurve curve = QEasingCurve(QEasingCurve::Linear));

    int durationMs() const { return m_durationMs; }
    void setDurationMs(int ms) { m_durationMs = ms; }
    void setCurve(const QEasingCurve& curve) { m_curve = curve; }

    // Runs from 0; a running animation starts over. With the clock's
    // finish-all switch on it finishes at once.
    void start();
    // Holds the value where it is.
    void stop();
    // Jumps to the end now, as if the time had run out.
    void finish();

    bool isRunning() const { return m_running; }
    // Elapsed share of the duration, 0..1.
    double progress() const;
    // progress() through the curve.
    double value() const { return m_curve.valueForProgress(progress()); }

    // After the animation reaches its end (not after stop()).
    void setOnFinished(std::function<void()> onFinished) { m_onFinished = std::move(onFinished); }

protected:
    void frame(qint64 nowMs) override;
    void finishNow() override { finish(); }

private:
    int m_durationMs;
    QEasingCurve m_curve;
    qint64 m_startMs = 0;
    bool m_running = false;
    double m_heldProgress = 1.0;
    std::function<void()> m_onFinished;
};

} // namespace tiko
