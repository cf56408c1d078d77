#pragma once

#include <QList>
#include <QWidget>

class QLabel;

namespace tiko {

class FlowLayout;
class ProfileTile;
class ProviderContainer;
class RoundIconButton;
class TikoCharacter;

// The screen of "/profiles": who is playing today? One tile per child with
// their stars, a tile to add a child while there are fewer than
// kMaxProfiles, and the way into the parents' area. It holds no state of its
// own and rebuilds whenever the profiles, the language or the digits change.
class ProfilesScreen final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxProfiles = 4;
    static constexpr int kMascotSize = 170;

    explicit ProfilesScreen(ProviderContainer& container, QWidget* parent = nullptr);

    // The tiles in order; the add tile, when shown, is the last.
    QList<ProfileTile*> tiles() const { return m_tiles; }
    bool showsAddTile() const { return m_addTile != nullptr; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void open(const QString& profileId);

    ProviderContainer& m_container;
    QWidget* m_mascotColumn = nullptr;
    TikoCharacter* m_tiko = nullptr;
    QLabel* m_title = nullptr;
    RoundIconButton* m_parents = nullptr;
    QWidget* m_tileHolder = nullptr;
    FlowLayout* m_flow = nullptr;
    QList<ProfileTile*> m_tiles;
    ProfileTile* m_addTile = nullptr;
    bool m_opening = false;
};

} // namespace tiko
