#pragma once

#include <QWidget>

class QLabel;
class QStackedWidget;

namespace tiko {

class ProviderContainer;
class RoundIconButton;
class StickerGrid;
class TabSelector;
class Wardrobe;

// The screen of "/rewards": the active child's stars turned into stickers
// (one per three stars, 30 at most) and Tiko's outfits, each open from a
// star total on. Stars are never spent. Choosing an outfit dresses every
// mascot of the child. Without an active child the page is empty.
class RewardsScreen final : public QWidget {
    Q_OBJECT
public:
    explicit RewardsScreen(ProviderContainer& container, QWidget* parent = nullptr);

    TabSelector* tabs() const { return m_tabs; }
    StickerGrid* stickerGrid() const { return m_grid; }
    Wardrobe* wardrobe() const { return m_wardrobe; }
    QString starTotalText() const;
    // The next-sticker line, "" when it is not shown.
    QString nextStickerText() const;
    bool isEmptyPage() const;

private:
    QWidget* buildTopRow();
    QWidget* buildAlbum();
    void refresh();
    void chooseOutfit(int outfit);

    ProviderContainer& m_container;
    QWidget* m_body;
    RoundIconButton* m_back;
    QLabel* m_title;
    QLabel* m_stars;
    TabSelector* m_tabs;
    QStackedWidget* m_pages;
    QLabel* m_nextSticker;
    StickerGrid* m_grid;
    Wardrobe* m_wardrobe;
};

} // namespace tiko
