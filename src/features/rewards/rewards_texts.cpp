/*
 * Gives out the rewards wording in English and Arabic, and the sticker list. A caller picks a set
 * by language through of() and asks it for sentences, passing star counts as strings; the set's
 * own lang then chooses the wording. The sticker list does not depend on the language.
 */
#include "features/rewards/rewards_texts.h"

namespace tiko {

// Both sets are built on the first call and live until the program ends, so the reference stays
// valid. A language other than en gets the Arabic set.
const RewardsTexts& RewardsTexts::of(AppLang lang)
{
    static const RewardsTexts en{.title = QStringLiteral("My rewards"),
                                 .stickersTab = QStringLiteral("My stickers"),
                                 .looksTab = QStringLiteral("Tiko's looks"),
                                 .lang = AppLang::en};
    static const RewardsTexts ar{.title = QStringLiteral("جوائزي"),
                                 .stickersTab = QStringLiteral("ملصقاتي"),
                                 .looksTab = QStringLiteral("إطلالات تيكو"),
                                 .lang = AppLang::ar};
    return lang == AppLang::en ? en : ar;
}

QString RewardsTexts::starTotal(const QString& stars) const
{
    // Only a star and digits: nothing in it says which way it reads, so the
    // Arabic one is marked right to left, star first.
    return (lang == AppLang::ar ? QStringLiteral("\u200F") : QString()) + QStringLiteral("⭐ ") + stars;
}

// The Arabic sentence begins with a letter, which sets its direction, so it needs no mark as in
// starTotal(). "2" gives "Next sticker in 2 ⭐".
QString RewardsTexts::nextSticker(const QString& stars) const
{
    return (lang == AppLang::en ? QStringLiteral("Next sticker in ") : QStringLiteral("الملصق التالي بعد ")) + stars
        + QStringLiteral(" ⭐");
}

QString RewardsTexts::unlocksAt(const QString& stars) const
{
    return (lang == AppLang::en ? QStringLiteral("Unlocks at ") : QStringLiteral("بيتفتح عند ")) + stars
        + QStringLiteral(" ⭐");
}

// StickerGrid looks stickers up by cell index, so the list needs at least StickerGrid::kCells
// entries, and moving one changes what an already filled cell shows.
const QStringList& stickerEmojis()
{
    static const QStringList stickers{
        QStringLiteral("🦁"), QStringLiteral("🐘"), QStringLiteral("🦒"), QStringLiteral("🐬"), QStringLiteral("🦋"),
        QStringLiteral("🌻"), QStringLiteral("🚀"), QStringLiteral("🌈"), QStringLiteral("🎈"), QStringLiteral("🏆"),
        QStringLiteral("🐫"), QStringLiteral("🏰"), QStringLiteral("⛵"), QStringLiteral("🌙"), QStringLiteral("🦜"),
        QStringLiteral("🍉"), QStringLiteral("🎨"), QStringLiteral("🧩"), QStringLiteral("🐢"), QStringLiteral("🦄"),
        QStringLiteral("🌋"), QStringLiteral("🪐"), QStringLiteral("🐙"), QStringLiteral("🎡"), QStringLiteral("🦖"),
        QStringLiteral("🏺"), QStringLiteral("🌴"), QStringLiteral("🐪"), QStringLiteral("💎"), QStringLiteral("👑"),
    };
    return stickers;
}

} // namespace tiko
