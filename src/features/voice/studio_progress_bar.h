#pragma once

#include <QWidget>

namespace tiko {

// The studio's progress: a rounded bar, 8 high, filled in green to the
// share of recorded lines.
class StudioProgressBar final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 8;
    static constexpr double kRadius = 4;

    explicit StudioProgressBar(QWidget* parent = nullptr);

    double fraction() const { return m_fraction; }
    void setFraction(double fraction);

    QSize sizeHint() const override { return {240, kHeight}; }
    QSize minimumSizeHint() const override { return {80, kHeight}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_fraction = 0;
};

} // namespace tiko
