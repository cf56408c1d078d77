#pragma once

#include "models/localized_text.h"

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace tiko {

// What each outfit adds to her figure, so that outfits differ by more than
// their colours.
enum class TikoAccessory {
    handbag, // a little bag on her left hand
    wand, // a star wand in her left hand
    flowerCrown, // flowers along her headband
    goggles, // a scientist's goggles pushed up on her fringe
    cape, // a royal cape behind her
};

// One of Tiko's outfits. `color` dresses her and tints the glow; `accent`
// colours the shoes, hair bows, headband and the star on the dress; `trim`
// is the band along the dress's hem.
struct TikoOutfit {
    LocalizedText name;
    QColor color;
    QColor accent;
    int starsNeeded = 0; // stars a child needs before choosing it
    std::optional<QString> emoji; // worn above her head
    QColor trim;
    TikoAccessory accessory = TikoAccessory::handbag;

    // A white accent would vanish against the page, so shoes turn sky blue
    // and bows and headband pink; the star on the coloured dress stays white.
    QColor shoeColor() const;
    QColor bowColor() const;
    QColor starColor() const { return accent; }
};

// The outfit table, indexed by the outfit number a profile stores.
const std::vector<TikoOutfit>& tikoOutfits();
// Any number is accepted: it is clamped to the table first.
int clampOutfit(int outfit);
const TikoOutfit& tikoOutfitAt(int outfit);

} // namespace tiko
