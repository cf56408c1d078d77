#pragma once

#include "core/app_api.h"
#include <QWidget>

namespace tiko {

// A continuous slider (the speech speed): a purple filled track and a round
// knob. Drag or tap anywhere on it; arrow keys move by one step, Page keys by
// four, Home / End to the ends. The low end is at the start of the reading
// direction.
class TIKO_APP_API ValueSlider : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 48;
    static constexpr double kKnob = 30;
    static constexpr double kTrack = 8;

    ValueSlider(double minimum, double maximum, QWidget* parent = nullptr);

    double minimum() const { return m_min; }
    double maximum() const { return m_max; }
    double value() const { return m_value; }
    // Clamped to the range; emits valueChanged when it moved.
    void setValue(double value);
    double step() const { return m_step; }
    void setStep(double step);

    bool isDragging() const { return m_dragging; }
    QRectF knobRect() const;
    // The value a point of the track stands for.
    double valueAt(double x) const;

    QSize sizeHint() const override { return QSize(280, kHeight); }
    QSize minimumSizeHint() const override { return QSize(120, kHeight); }

signals:
    void valueChanged(double value);
    // When a drag or tap ends (a good moment to store the value).
    void released(double value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    double share() const;
    double trackLeft() const { return kKnob / 2; }
    double trackRight() const { return width() - kKnob / 2; }

    double m_min;
    double m_max;
    double m_value;
    double m_step;
    bool m_dragging = false;
};

} // namespace tiko
