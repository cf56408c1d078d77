/*
 * Keeps the fixed list of outfits and the lookups into it. The list is built on the first call to
 * tikoOutfits() and then kept, so the references handed out stay valid. tikoOutfitAt() goes
 * through clampOutfit(), which takes its upper limit from the list itself, so a new entry at the
 * end needs no change to either.
 */
#include "widgets/tiko_outfit.h"

#include "core/theme.h"

#include <algorithm>

namespace tiko {

QColor TikoOutfit::shoeColor() const
{
    return accent == palette::surface ? palette::sky : accent;
}

QColor TikoOutfit::bowColor() const
{
    return accent == palette::surface ? palette::pink : accent;
}

const std::vector<TikoOutfit>& tikoOutfits()
{
    // The position is the outfit number, which profiles store and picture paths contain, so
    // reordering entries would change what saved numbers mean.
    static const std::vector<TikoOutfit> outfits{
        {LocalizedText::of(QStringLiteral("توهج وردي"), QStringLiteral("Pink sparkle")), palette::pink,
         QColor(0xFF, 0xD1, 0x66), 0, std::nullopt, QColor(0xFF, 0xD6, 0xE7), TikoAccessory::handbag},
        {LocalizedText::of(QStringLiteral("توهج السماء"), QStringLiteral("Sky sparkle")), palette::sky, palette::surface, 10,
         std::nullopt, palette::surface, TikoAccessory::wand},
        {LocalizedText::of(QStringLiteral("تاج الورد"), QStringLiteral("Flower crown")), QColor(0x52, 0xB7, 0x88),
         QColor(0xFF, 0x8F, 0xAB), 25, QStringLiteral("🌸"), QColor(0xFF, 0xE1, 0xEA), TikoAccessory::flowerCrown},
        {LocalizedText::of(QStringLiteral("العالِمة الصغيرة"), QStringLiteral("Little scientist")),
         QColor(0x7B, 0x5C, 0xFA), QColor(0x7B, 0x5C, 0xFA), 45, QStringLiteral("🔬"), QColor(0xFF, 0xFF, 0xFF),
         TikoAccessory::goggles},
        {LocalizedText::of(QStringLiteral("الأميرة"), QStringLiteral("Princess")), QColor(0xFF, 0xC5, 0x3D),
         QColor(0xFF, 0xC5, 0x3D), 70, QStringLiteral("👑"), QColor(0xFF, 0xF1, 0xC2), TikoAccessory::cape},
    };
    return outfits;
}

int clampOutfit(int outfit)
{
    // With five outfits -1 becomes 0 and 9 becomes 4. The table must not be empty.
    return std::clamp(outfit, 0, int(tikoOutfits().size()) - 1);
}

const TikoOutfit& tikoOutfitAt(int outfit)
{
    return tikoOutfits()[size_t(clampOutfit(outfit))];
}

} // namespace tiko
