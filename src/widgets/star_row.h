#pragma once

#include <QWidget>

namespace tiko {

// Three stars in reading order: the first `stars` gold and filled, the rest
// grey outlines. Above 3 shows three gold stars, 0 or below three outlines.
class StarRow : public QWidget {
    Q_OBJECT
public:

    explicit StarRow(int stars = 0, double size = 28, QWidget* parent = nullptr);

    int stars() const { return m_stars; }
    void setStars(int stars);
    double starSize() const { return m_size; }
    void setStarSize(double size);

    // The box of star k (0, 1, 2), in reading order.
    QRectF starRect(int k) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateAccessibleName();

    int m_stars;
    double m_size;
};

} // namespace tiko
