#pragma once

#include "platform/animation/animation.h"

#include <QWidget>

namespace tiko {

class StarRow;

// The results' stars popping in: scaled from nothing to full size over
// 700 ms with an elastic ease-out.
class StarPop final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPopMs = 700;

    StarPop(FrameClock& clock, int stars, double size, QWidget* parent = nullptr);
    void pop();
    double scale() const;
    StarRow* row() const { return m_row; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    StarRow* m_row;
    double m_size;
    Animation m_pop;
};

} // namespace tiko
