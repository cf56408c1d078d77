/*
 * Lays out one outfit as a column of figure, name and locked line. The constructor only builds the
 * parts; setState gives them their texts, look and tap handling, so it has to run before the card
 * is of use and again when stars, outfit, language or digits change. Locked and current are worked
 * out separately: current decides border, mood and movement, locked decides fading, the extra line
 * and taps.
 */
#include "features/rewards/outfit_card.h"

#include "widgets/plain_label.h"
#include "core/theme.h"
#include "features/rewards/rewards_texts.h"
#include "widgets/paint_helpers.h"
#include "widgets/tiko_character.h"
#include "widgets/tiko_outfit.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace tiko {

namespace {
constexpr int kPadding = 12;
constexpr double kRadius = 24;
constexpr int kNamePx = 16;
constexpr int kLockedPx = 14;

} // namespace

OutfitCard::OutfitCard(FrameClock& clock, const TikoPicture& picture, int outfit, QWidget* parent)
    : BigCard(clock, parent), m_outfit(outfit),
      m_mascot(new TikoCharacter(clock, picture, TikoMood::idle, outfit, kMascotSize)),
      m_name(plainLabel(cairoFont(kNamePx, 800), palette::ink, {Qt::AlignCenter, true})),
      m_lockedLine(plainLabel(cairoFont(kLockedPx, 600), palette::muted, {Qt::AlignCenter, true}))
{
    setObjectName(QStringLiteral("outfit%1").arg(outfit));
    setColor(Qt::white);
    setRadius(kRadius);
    setPadding(kPadding);
    // 170 is the card's surface; the shadow's margin comes on top.
    setFixedWidth(kWidth + int(std::ceil(width() - surfaceRect().width())));

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(m_mascot, 0, Qt::AlignHCenter | Qt::AlignBottom);
    column->addWidget(m_name);
    column->addWidget(m_lockedLine);
    column->addStretch(1);
    setContent(content);
    m_name->setObjectName(QStringLiteral("outfitName"));
    m_lockedLine->setObjectName(QStringLiteral("lockedLine"));
}

double OutfitCard::mascotOpacity() const
{
    return m_mascot->opacity();
}

QString OutfitCard::lockedText() const
{
    // isHidden tells whether the line itself was hidden by setState, so the answer holds even
    // while the card is not on screen. The text has to be held back here because setState fills it
    // for unlocked outfits too.
    return m_lockedLine->isHidden() ? QString() : m_lockedLine->text();
}

void OutfitCard::setOnChoose(std::function<void()> onChoose)
{
    m_onChoose = std::move(onChoose);
}

void OutfitCard::setState(int totalStars, int currentOutfit, AppLang lang, const NumFmt& fmt)
{
    const TikoOutfit& look = tikoOutfitAt(m_outfit);
    // Reaching the number is enough: if 30 stars are needed, 29 lock the card and 30 open it.
    m_locked = totalStars < look.starsNeeded;
    m_current = m_outfit == currentOutfit;
    setBorderColor(m_current ? std::optional<QColor>(palette::accent) : std::nullopt);
    m_mascot->setMood(m_current ? TikoMood::happy : TikoMood::idle);
    // Only the outfit she wears moves: five dancing figures would cost the
    // child's computer five times one, and draw the eye from the choice.
    m_mascot->setStill(!m_current);
    m_mascot->setOpacity(m_locked ? kLockedOpacity : 1.0);
    m_name->setText(look.name.display(lang));
    m_lockedLine->setText(RewardsTexts::of(lang).unlocksAt(fmt.n(look.starsNeeded)));
    m_lockedLine->setVisible(m_locked);
    setAccessibleName(m_name->text());
    // The handler looks up m_onChoose at the tap, so setOnChoose may come before or after
    // setState, and an empty callback does nothing.
    if (m_locked)
        setOnTap({});
    else
        setOnTap([this] {
            if (m_onChoose)
                m_onChoose();
        });
}

// Works from the size hint instead of the present height, so spare room taken by the stretch does
// not count, and a hidden locked line adds nothing.
int OutfitCard::contentHeight() const
{
    const QMargins around = layout()->contentsMargins();
    return around.top() + content()->layout()->totalSizeHint().height() + around.bottom();
}

void OutfitCard::setMascotSize(double size)
{
    m_mascot->setMascotSize(size);
}

} // namespace tiko
