#pragma once

#include <QLayout>
#include <QList>

namespace tiko {

// Lays its widgets out in rows that wrap, each row centred, running in the
// widget's layout direction. Hidden widgets take no place.
//
// `overhang` is room an item keeps free on its left and right (a shake's
// margin): it is not counted in the gaps, so the visible parts of the items
// stand `spacing` apart.
class FlowLayout final : public QLayout {
public:
    explicit FlowLayout(QWidget* parent = nullptr, int spacing = 8, int overhang = 0);
    ~FlowLayout() override;

    void setSpacings(int across, int down);
    void setOverhang(int overhang);

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays out in `rect`; places the items only when `apply`. Returns the height used.
    int arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> m_items;
    int m_across;
    int m_down;
    int m_overhang;
};

} // namespace tiko
