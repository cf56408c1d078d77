#pragma once

#include <QMarginsF>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace tiko {

class BigCard;
class FrameClock;
class Shake;
template <class T>
class AnimatedValue;

// The letter tiles of a spelling question: purple cards in the order given,
// centred and wrapping, always left to right. A used tile fades and stays in
// place; each tile can shake on its own.
class LetterTiles final : public QWidget {
    Q_OBJECT
public:
    static constexpr double kTileSize = 56;
    static constexpr double kGap = 8; // between tiles, both ways
    static constexpr double kUsedOpacity = 0.2;
    static constexpr int kFadeMs = 200;

    LetterTiles(FrameClock& clock, QStringList letters, std::function<void(int)> onTap, QWidget* parent = nullptr);
    ~LetterTiles() override;

    int count() const { return int(m_tiles.size()); }
    BigCard* card(int index) const { return m_tiles[index].card; }
    Shake* shake(int index) const { return m_tiles[index].shake; }
    // The tile's card surface, in this widget's coordinates, at rest.
    QRectF tileRect(int index) const;
    double opacity(int index) const;

    const QString& letter(int index) const { return m_letters[index]; }

    void setUsed(int index);
    // A used tile taken back: it can be tapped again.
    void setUnused(int index);
    void shakeTile(int index, int trigger);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Tile {
        Shake* shake = nullptr;
        BigCard* card = nullptr;
        std::unique_ptr<AnimatedValue<double>> opacity;
    };
    int perRow(double width) const;
    void placeTiles();
    void applyOpacity(int index);
    int tileAt(const QPointF& pos) const;
    bool forward(QMouseEvent* event, BigCard* target);

    QStringList m_letters;
    std::function<void(int)> m_onTap;
    std::vector<Tile> m_tiles;
    QMarginsF m_cardMargins; // the card's shadow around its surface
    QPointer<BigCard> m_pressTarget;
    bool m_forwarding = false;
};

} // namespace tiko
