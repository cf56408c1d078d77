/*
 * Shows the outfit cards in a sideways scrolling row and fits their figures to the height
 * available. The constructor makes a card per outfit; setState() passes stars and choice on to the
 * cards, and a tap comes back through the card's callback to m_onChoose. Both setState() and a
 * resize end in fitMascots(), since either can change how much room the figures have.
 */
#include "features/rewards/wardrobe.h"

#include "features/rewards/outfit_card.h"
#include "widgets/bare_scroll_area.h"
#include "widgets/tiko_character.h"
#include "widgets/tiko_outfit.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace tiko {

namespace {
constexpr int kAround = 8;
constexpr double kSmallestMascot = 60;
} // namespace

Wardrobe::Wardrobe(FrameClock& clock, const TikoPicture& picture, QWidget* parent)
    : QWidget(parent), m_scroll(bareScrollArea(nullptr, Qt::Horizontal))
{
    setObjectName(QStringLiteral("wardrobe"));
    m_scroll->setParent(this);
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(kAround, kAround, kAround, kAround);
    layout->setSpacing(2 * kAround);
    // This stretch and the one after the cards keep the row centred when it is narrower than the
    // window.
    layout->addStretch(1);
    for (int k = 0; k < int(tikoOutfits().size()); ++k) {
        auto* card = new OutfitCard(clock, picture, k);
        card->setOnChoose([this, k] {
            // Looked up at the time of the tap, so setOnChoose() may come after construction, and
            // a tap without a callback does nothing.
            if (m_onChoose)
                m_onChoose(k);
        });
        layout->addWidget(card, 0, Qt::AlignVCenter);
        m_cards.append(card);
    }
    layout->addStretch(1);
    m_scroll->setWidget(row);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_scroll);
}

void Wardrobe::setState(int totalStars, int currentOutfit, AppLang lang, const NumFmt& fmt)
{
    for (OutfitCard* card : std::as_const(m_cards))
        card->setState(totalStars, currentOutfit, lang, fmt);
    fitMascots();
}

void Wardrobe::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitMascots();
}

void Wardrobe::fitMascots()
{
    if (m_cards.isEmpty())
        return;
    // Whatever the card needs besides the figure stays; the figure takes
    // the rest of the height, up to its full size.
    double chrome = 0;
    // The largest need among the cards counts, so that the card with the most text still fits.
    for (OutfitCard* card : std::as_const(m_cards))
        chrome = std::max(chrome, double(card->contentHeight() - card->mascot()->sizeHint().height()));
    const QMarginsF overflow = TikoCharacter::overflowFor(1.0);
    // Height of a figure per unit of size, including what it paints above and below itself;
    // dividing the room by it gives the size.
    const double perSize = 1.25 + overflow.top() + overflow.bottom();
    // The scroll bar's height is taken off whether it shows or not. A height of 326 with a chrome
    // of 100 and a bar of 10 leaves 326 - 16 - 100 - 10 = 200.
    const double room = height() - 2 * kAround - chrome - m_scroll->horizontalScrollBar()->sizeHint().height();
    const double size = std::clamp(room / perSize, kSmallestMascot, OutfitCard::kMascotSize);
    int tallest = 0;
    for (OutfitCard* card : std::as_const(m_cards)) {
        if (card->mascot()->mascotSize() != size)
            card->setMascotSize(size);
        // Measured after the new size is set, as the content height includes the figure.
        tallest = std::max(tallest, card->contentHeight());
    }
    // One height for all, so that the row lines up whether a card carries
    // the locked line or not.
    for (OutfitCard* card : std::as_const(m_cards))
        card->setFixedHeight(tallest);
}

} // namespace tiko
