/*
 * Shows the active child's stars above two pages, the sticker album and the wardrobe, with tabs to
 * switch between them. The constructor builds the widgets once, and refresh alone fills them, run
 * by a change of profile, language or digits. Choosing an outfit does not touch the widgets:
 * chooseOutfit stores a changed profile, and the screen redraws when the active profile reports
 * the change.
 */
#include "features/rewards/rewards_screen.h"

#include "widgets/accessibility.h"
#include "widgets/bare_scroll_area.h"
#include "widgets/language_watch.h"
#include "widgets/plain_label.h"
#include "core/providers/providers.h"
#include "core/sfx.h"
#include "core/theme.h"
#include "core/voice_providers.h"
#include "features/rewards/rewards_texts.h"
#include "features/rewards/sticker_grid.h"
#include "features/rewards/wardrobe.h"
#include "core/animation_providers.h"
#include "widgets/paint_helpers.h"
#include "widgets/round_icon_button.h"
#include "widgets/tab_selector.h"
#include "widgets/tiko_picture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tiko {

namespace {
constexpr int kPadH = 16;
constexpr int kPadV = 10;
constexpr int kTitlePx = 28;
constexpr int kStarsPx = 24;
constexpr int kTabsWidth = 360;
constexpr int kTabPx = 18;
constexpr int kNextPx = 18;

} // namespace

RewardsScreen::RewardsScreen(ProviderContainer& container, QWidget* parent)
    : QWidget(parent), m_container(container), m_body(new QWidget(this))
{
    setObjectName(QStringLiteral("RewardsScreen"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_body);
    auto* column = new QVBoxLayout(m_body);
    column->setContentsMargins(kPadH, kPadV, kPadH, kPadV);
    column->setSpacing(8);
    // Has to come before the connect below, since buildTopRow creates m_tabs.
    column->addWidget(buildTopRow());

    FrameClock& clock = container.read(frameClockProvider());
    m_pages = new QStackedWidget;
    // The order of the pages is their link to the tabs: the album is index 0 and the wardrobe
    // index 1, matching the options that refresh names.
    m_pages->addWidget(buildAlbum());
    m_wardrobe = new Wardrobe(clock, container.read(tikoPictureProvider()));
    m_wardrobe->setOnChoose([this](int outfit) { chooseOutfit(outfit); });
    m_pages->addWidget(m_wardrobe);
    column->addWidget(m_pages, 1);
    connect(m_tabs, &TabSelector::currentIndexChanged, m_pages, &QStackedWidget::setCurrentIndex);

    connect(&container.read(activeProfileProvider()), &NotifierBase::changed, this, &RewardsScreen::refresh);
    followLanguageAndDigits(container, this, [this] { refresh(); });
    // The connections report later changes only, and the tabs were created with empty labels, so
    // the first filling is done by hand.
    refresh();
}

QWidget* RewardsScreen::buildTopRow()
{
    FrameClock& clock = m_container.read(frameClockProvider());
    auto* top = new QWidget;
    auto* row = new QHBoxLayout(top);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    m_back = new RoundIconButton(clock, Icon::back);
    m_back->setObjectName(QStringLiteral("backButton"));
    m_back->setOnTap([this] { m_container.read(routerProvider()).pop(); });
    row->addWidget(m_back);
    m_title = plainLabel(cairoFont(kTitlePx, 900));
    m_title->setObjectName(QStringLiteral("title"));
    row->addWidget(m_title);
    m_stars = plainLabel(cairoFont(kStarsPx, 900));
    m_stars->setObjectName(QStringLiteral("starTotal"));
    row->addWidget(m_stars);
    row->addStretch(1);
    m_tabs = new TabSelector(clock, QString(), QString());
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->setFont(cairoFont(kTabPx, 800));
    m_tabs->setFixedWidth(kTabsWidth);
    row->addWidget(m_tabs);
    return top;
}

QWidget* RewardsScreen::buildAlbum()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("stickerAlbum"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    m_nextSticker = plainLabel(cairoFont(kNextPx, 700));
    m_nextSticker->setObjectName(QStringLiteral("nextSticker"));
    column->addWidget(m_nextSticker);
    QScrollArea* scroll = bareScrollArea();
    auto* holder = new QWidget;
    auto* holderColumn = new QVBoxLayout(holder);
    holderColumn->setContentsMargins(0, 0, 0, 0);
    m_grid = new StickerGrid;
    holderColumn->addWidget(m_grid);
    // Takes the spare height, so a grid shorter than the view stays at the top.
    holderColumn->addStretch(1);
    scroll->setWidget(holder);
    column->addWidget(scroll, 1);
    return page;
}

void RewardsScreen::refresh()
{
    const std::optional<Profile> active = m_container.read(activeProfileProvider()).value();
    // Without an active profile the whole body goes, back button included, and the return below
    // leaves the old texts in place behind it.
    m_body->setVisible(active.has_value());
    if (!active)
        return;
    const AppLang lang = m_container.read(uiLangProvider()).value();
    const NumFmt fmt = m_container.read(numFmtProvider(), lang).value();
    const RewardsTexts& t = RewardsTexts::of(lang);
    const int stars = active->totalStars();
    const int owned = unlockedStickers(stars);

    m_title->setText(t.title);
    m_back->setTooltip(backButtonName(lang));
    m_stars->setText(t.starTotal(fmt.n(stars)));
    m_tabs->setOptionText(0, t.stickersTab);
    m_tabs->setOptionText(1, t.looksTab);
    m_tabs->setAccessibleName(t.title);
    // The remainder is 0 to 2, so the line asks for 1 to 3 stars and never 0: 7 stars leave 2 to
    // go, and 6 leave 3.
    m_nextSticker->setText(t.nextSticker(fmt.n(3 - stars % 3)));
    // Once the stickers owned reach the number of cells, there is no next one to promise.
    m_nextSticker->setVisible(owned < StickerGrid::kCells);
    m_grid->setOwned(owned);
    m_wardrobe->setState(stars, active->outfit, lang, fmt);
}

void RewardsScreen::chooseOutfit(int outfit)
{
    // Reads the profile at the moment of the choice, so the copy starts from its present data, and
    // a choice made with no active profile is dropped without sound. The outfit is taken as given;
    // its stars are not compared here.
    const std::optional<Profile> active = m_container.read(activeProfileProvider()).value();
    if (!active)
        return;
    m_container.read(sfxProvider()).play(Sfx::star);
    m_container.read(profilesProvider()).replace(active->copyWith({}, outfit));
}

QString RewardsScreen::starTotalText() const
{
    return m_stars->text();
}

QString RewardsScreen::nextStickerText() const
{
    return m_nextSticker->isHidden() ? QString() : m_nextSticker->text();
}

bool RewardsScreen::isEmptyPage() const
{
    // Asks about m_body itself, which refresh hides, so a filled screen that is not on display yet
    // does not count as empty.
    return m_body->isHidden();
}

} // namespace tiko
