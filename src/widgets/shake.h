#pragma once

#include "platform/animation/animation.h"

#include <QWidget>

class QHBoxLayout;

namespace tiko {

// Shakes its content sideways when told: each new `trigger` value runs twelve
// alternating jolts over 400 ms that shrink from 10 px to nothing, starting
// over if a shake is already running. The same value again does nothing.
//
// It keeps 10 px free on each side so the jolts are never cut off.
class Shake : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDurationMs = 400;
    static constexpr double kJolt = 10;
    static constexpr int kJolts = 12;

    Shake(FrameClock& clock, QWidget* parent = nullptr);

    // Takes ownership of `child`; a previous child is deleted.
    void setChild(QWidget* child);
    QWidget* child() const { return m_child; }

    int trigger() const { return m_trigger; }
    void setTrigger(int trigger);

    // How far the child is moved now: positive to the right.
    double offset() const;
    bool isShaking() const { return m_run.isRunning(); }

protected:
    bool event(QEvent* event) override;

private:
    void placeChild();

    Animation m_run;
    QHBoxLayout* m_layout;
    QWidget* m_child = nullptr;
    int m_trigger = 0;
};

} // namespace tiko
