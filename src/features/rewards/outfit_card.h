#pragma once

#include "core/number_format.h"
#include "widgets/big_card.h"

class QLabel;

namespace tiko {

class TikoCharacter;
class TikoPicture;

// One outfit in the wardrobe: Tiko wearing it (happy when it is the one she
// wears now), its name, and while locked a faded figure and the stars it
// needs. A locked card ignores taps.
class OutfitCard final : public BigCard {
    Q_OBJECT
public:
    static constexpr int kWidth = 170;
    static constexpr double kMascotSize = 130;
    static constexpr double kLockedOpacity = 0.35;

    OutfitCard(FrameClock& clock, const TikoPicture& picture, int outfit, QWidget* parent = nullptr);

    int outfit() const { return m_outfit; }
    bool isLocked() const { return m_locked; }
    bool isCurrent() const { return m_current; }
    TikoCharacter* mascot() const { return m_mascot; }
    double mascotOpacity() const;
    QString lockedText() const;

    // `onChoose` runs on a tap while unlocked.
    void setOnChoose(std::function<void()> onChoose);
    void setState(int totalStars, int currentOutfit, AppLang lang, const NumFmt& fmt);
    // The figure shrinks to fit a low window.
    void setMascotSize(double size);
    // The height the card needs for what it shows now.
    int contentHeight() const;

private:
    int m_outfit;
    bool m_locked = false;
    bool m_current = false;
    std::function<void()> m_onChoose;
    TikoCharacter* m_mascot;
    QLabel* m_name;
    QLabel* m_lockedLine;
};

} // namespace tiko
