#pragma once

#include <QWidget>

#include <functional>

class QLabel;

namespace tiko {

class BigCard;
class FrameClock;

// A widget that draws with one of the chart painters over its whole area.
class ChartView final : public QWidget {
    Q_OBJECT
public:
    using Paint = std::function<void(QPainter&, const QRectF&)>;

    ChartView(int minimumHeight, Paint paint, QWidget* parent = nullptr);

    void setPaint(Paint paint);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Paint m_paint;
};

// The white rounded card of the page around `content`.
BigCard* progressCard(FrameClock& clock, QWidget* content);

// "Today" over "12 minutes": a figure with its caption.
struct FigureTile {
    QWidget* widget;
    QLabel* caption;
    QLabel* value;
};
FigureTile figureTile();

} // namespace tiko
