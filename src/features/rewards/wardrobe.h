#pragma once

#include "core/number_format.h"

#include <QList>
#include <QWidget>

#include <functional>

class QScrollArea;

namespace tiko {

class FrameClock;
class OutfitCard;
class TikoPicture;

// Tiko's five outfits side by side, scrolling sideways when the window is
// narrow; the figures shrink when it is low.
class Wardrobe final : public QWidget {
    Q_OBJECT
public:
    Wardrobe(FrameClock& clock, const TikoPicture& picture, QWidget* parent = nullptr);

    const QList<OutfitCard*>& cards() const { return m_cards; }
    // Runs with the outfit number when an unlocked card is tapped.
    void setOnChoose(std::function<void(int outfit)> onChoose) { m_onChoose = std::move(onChoose); }
    void setState(int totalStars, int currentOutfit, AppLang lang, const NumFmt& fmt);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitMascots();

    QScrollArea* m_scroll;
    QList<OutfitCard*> m_cards;
    std::function<void(int)> m_onChoose;
};

} // namespace tiko
