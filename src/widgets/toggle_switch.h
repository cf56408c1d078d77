#pragma once

#include "platform/animation/animated_value.h"

#include <QAbstractButton>

namespace tiko {

// An on / off switch (the settings): a pill that turns purple when on, its
// white knob gliding to the end side in 200 ms; the end side follows the
// reading direction. Toggled by click, tap, Space or Enter; `toggled` tells.
class ToggleSwitch : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kTrackW = 64;
    static constexpr int kTrackH = 36;
    static constexpr int kGlideMs = 200;

    explicit ToggleSwitch(FrameClock& clock, QWidget* parent = nullptr);

    // Where the knob is: 0 off, 1 on, in between while gliding.
    double knobPosition() const { return m_knob.value(); }
    QRectF knobRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Programmatic changes come through checkStateSet, clicks through
    // nextCheckState (Qt skips the former while a click is handled).
    void checkStateSet() override;
    void nextCheckState() override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    QRectF trackRect() const;

    AnimatedValue<double> m_knob;
};

} // namespace tiko
