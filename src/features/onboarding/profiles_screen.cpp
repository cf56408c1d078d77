/*
 * Sets the mascot beside a header and a scrolling flow of tiles, and keeps the tiles in step with
 * the providers by replacing all of them in rebuild(). The constructor makes the lasting widgets,
 * connects profile, language and digit changes to rebuild(), then calls it once for the first
 * fill. A child's tile leads to open(), which selects the profile and goes home once the selection
 * reports that it is done. The add tile and the parents button only push a route.
 */
#include "features/onboarding/profiles_screen.h"

#include "core/providers/providers.h"
#include "core/router/paths.h"
#include "core/voice_providers.h"
#include "widgets/flow_layout.h"
#include "features/onboarding/profile_tile.h"
#include "features/onboarding/screen_labels.h"
#include "core/animation_providers.h"
#include "widgets/bare_scroll_area.h"
#include "widgets/language_watch.h"
#include "widgets/round_icon_button.h"
#include "widgets/tiko_character.h"
#include "widgets/tiko_picture.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tiko {

namespace {

constexpr int kMargin = 24;
constexpr int kGap = 16;
constexpr int kBelowTitle = 12;
constexpr int kTileGap = 16;
constexpr int kTitlePx = 30;

struct Texts {
    QString title, parents, newChild;
};

Texts textsFor(AppLang lang)
{
    // Every language but English falls through to the Arabic wording, so a further language would
    // need its own branch here.
    if (lang == AppLang::en)
        return {.title = QStringLiteral("Who is playing today?"),
                .parents = QStringLiteral("Parents"),
                .newChild = QStringLiteral("New child")};
    return {.title = QStringLiteral("مين هيلعب النهارده؟"),
            .parents = QStringLiteral("ركن الأهل"),
            .newChild = QStringLiteral("طفل جديد")};
}

} // namespace

ProfilesScreen::ProfilesScreen(ProviderContainer& container, QWidget* parent) : QWidget(parent), m_container(container)
{
    setObjectName(QStringLiteral("ProfilesScreen"));
    FrameClock& clock = container.read(frameClockProvider());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    row->setSpacing(0);
    // She stands in the middle of a column of her width that takes any
    // height, so she never holds the window open: a window too low for her
    // leaves her out.
    m_mascotColumn = new QWidget;
    m_mascotColumn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    m_tiko = new TikoCharacter(clock, container.read(tikoPictureProvider()), TikoMood::happy, 0, kMascotSize,
                               m_mascotColumn);
    // No layout manages the mascot: she gets her size here, the column takes its width from her,
    // and resizeEvent() places her.
    m_tiko->resize(m_tiko->sizeHint());
    m_mascotColumn->setFixedWidth(m_tiko->width());
    row->addWidget(m_mascotColumn);
    row->addSpacing(kGap);

    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    auto* header = new QHBoxLayout;
    header->setSpacing(kGap);
    m_title = plainLabel(QString(), cairoFont(kTitlePx, 900));
    m_title->setObjectName(QStringLiteral("title"));
    header->addWidget(m_title, 1);
    m_parents = new RoundIconButton(clock, Icon::parentsLock);
    m_parents->setObjectName(QStringLiteral("parentsButton"));
    m_parents->setOnTap([this] { m_container.read(routerProvider()).push(paths::parents()); });
    header->addWidget(m_parents, 0, Qt::AlignVCenter);
    column->addLayout(header);
    column->addSpacing(kBelowTitle);

    // The tiles sit in the middle of what is left, and scroll when many
    // rows do not fit.
    QScrollArea* area = bareScrollArea();
    // With its height ignored the area asks for no room of its own, so more rows make it scroll
    // instead of making the window taller.
    area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    auto* inner = new QWidget;
    auto* innerColumn = new QVBoxLayout(inner);
    innerColumn->setContentsMargins(0, 0, 0, 0);
    innerColumn->addStretch(1);
    m_tileHolder = new QWidget;
    m_flow = new FlowLayout(m_tileHolder, kTileGap);
    innerColumn->addWidget(m_tileHolder);
    innerColumn->addStretch(1);
    area->setWidget(inner);
    column->addWidget(area, 1);
    row->addLayout(column, 1);

    connect(&container.read(profilesProvider()), &NotifierBase::changed, this, &ProfilesScreen::rebuild);
    followLanguageAndDigits(container, this, [this] { rebuild(); });
    // rebuild() writes to the title, the parents button and the flow, so the first call has to
    // wait until all three exist.
    rebuild();
}

void ProfilesScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // What is left between the top and bottom margins. For a mascot 200 tall, a window 300 high
    // leaves 252 and puts her at y 26; one 240 high leaves 192 and hides her.
    const int room = height() - 2 * kMargin;
    m_tiko->setVisible(room >= m_tiko->height());
    m_tiko->move(0, (room - m_tiko->height()) / 2);
}

void ProfilesScreen::rebuild()
{
    const AppLang lang = m_container.read(uiLangProvider()).value();
    const NumFmt fmt = m_container.read(numFmtProvider(), lang).value();
    const Texts t = textsFor(lang);
    m_title->setText(t.title);
    m_parents->setTooltip(t.parents);

    // A tile's own tap can lead here (a choice changes the profiles), so
    // the old tiles go once that tap is over.
    for (ProfileTile* tile : std::as_const(m_tiles)) {
        m_flow->removeWidget(tile);
        // Until the deferred deletion runs the tile is still a child of the holder, so it is
        // hidden at once to keep it from showing among the new ones.
        tile->hide();
        tile->deleteLater();
    }
    m_tiles.clear();
    // The add tile was in m_tiles too and is already on its way out; only the pointer is left to
    // clear, as showsAddTile() answers from it.
    m_addTile = nullptr;
    FrameClock& clock = m_container.read(frameClockProvider());
    const QList<Profile>& profiles = m_container.read(profilesProvider()).state().profiles;
    for (const Profile& profile : profiles) {
        // The tap handler outlives this loop, so it keeps its own copy of the id instead of a
        // reference to the profile.
        const QString id = profile.id;
        auto* tile = new ProfileTile(clock, profile.avatar, profile.name, fmt.n(profile.totalStars()),
                                     [this, id] { open(id); });
        tile->setObjectName(QStringLiteral("profile:") + id);
        m_tiles.append(tile);
    }
    // Three profiles give three tiles and the add tile; with four the add tile is left out.
    if (profiles.size() < kMaxProfiles) {
        m_addTile = new ProfileTile(clock, QStringLiteral("➕"), t.newChild, std::nullopt,
                                    [this] { m_container.read(routerProvider()).push(paths::onboarding()); });
        m_addTile->setObjectName(QStringLiteral("addTile"));
        m_tiles.append(m_addTile);
    }
    for (ProfileTile* tile : std::as_const(m_tiles))
        m_flow->addWidget(tile);
}

// The id may refer to the copy held by the tapped tile's handler. It stays valid through a rebuild
// set off by select() because old tiles are not deleted on the spot.
void ProfilesScreen::open(const QString& profileId)
{
    // Further taps on children are dropped while a selection is pending; the callback below opens
    // the way again.
    if (m_opening)
        return;
    m_opening = true;
    m_container.read(sfxProvider()).play(Sfx::tap);
    // The selection may finish after the screen is gone. The guarded pointer is then null and
    // nothing navigates. The container is captured by reference, so it has to outlive the pending
    // call.
    QPointer<ProfilesScreen> self(this);
    ProviderContainer& container = m_container;
    container.read(profilesProvider()).select(profileId).onDone([self, &container] {
        if (!self)
            return;
        self->m_opening = false;
        container.read(routerProvider()).go(paths::home());
    });
}

} // namespace tiko
