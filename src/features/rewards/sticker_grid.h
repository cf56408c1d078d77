#pragma once

#include <QWidget>

namespace tiko {

// The album's 30 cells: as many columns as fit cells of at most 90 across,
// 10 apart, 8 around. The first `owned` cells show their sticker on white,
// the rest a grey question mark. Cell 0 sits at the reading start.
class StickerGrid final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCells = 30;
    static constexpr double kMaxCell = 90;
    static constexpr double kGap = 10;
    static constexpr double kMargin = 8;
    static constexpr double kRadius = 20;
    static constexpr double kStickerPx = 46;
    static constexpr double kQuestionPx = 34;

    explicit StickerGrid(QWidget* parent = nullptr);

    int owned() const { return m_owned; }
    void setOwned(int owned);

    int columnsFor(int width) const;
    double cellSizeFor(int width) const;
    QRectF cellRect(int index) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintOwned(QPainter& p, const QRectF& cell, int index);
    void paintLocked(QPainter& p, const QRectF& cell);

    int m_owned = 0;
};

} // namespace tiko
