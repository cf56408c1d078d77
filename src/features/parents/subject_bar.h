#pragma once

#include <QColor>
#include <QWidget>

namespace tiko {

// A thin progress bar with rounded ends: `value` (0..1) of the track filled
// in `color` from the reading start.
class SubjectBar final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 10;
    static constexpr double kRadius = 6;

    SubjectBar(const QColor& color, QWidget* parent = nullptr);

    double value() const { return m_value; }
    void setValue(double value);
    const QColor& color() const { return m_color; }
    // The filled part on screen.
    QRectF filledRect() const;

    QSize sizeHint() const override { return QSize(160, kHeight); }
    QSize minimumSizeHint() const override { return QSize(40, kHeight); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
    double m_value = 0;
};

} // namespace tiko
