#pragma once

#include "core/theme.h"
#include "platform/animation/loop_animation.h"
#include "widgets/visibility_watch.h"

#include <QColor>
#include <QWidget>

namespace tiko {

// A turning arc shown while something loads.
class Spinner final : public QWidget {
    Q_OBJECT
public:
    explicit Spinner(FrameClock& clock, QColor color = palette::accent, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {48, 48}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LoopAnimation m_turn;
    QColor m_color;
    VisibilityWatch m_seen; // turns only while it can be seen
};

} // namespace tiko
