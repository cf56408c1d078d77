/*
 * Builds a progress body and a settings body once, then moves them between two arrangements and
 * refreshes them as the providers change. arrange() puts them in two scroll areas side by side or
 * stacks them in a third. A change made in the settings card goes to the notifier, whose changed
 * signal brings the resulting state back to the card. Profile and digit changes replace the
 * progress cards through rebuildCards(); a language change also rewrites the fixed texts through
 * retranslate(). The constructor therefore builds first, connects next and fills last.
 */
#include "features/parents/parents_dashboard.h"

#include "core/router/paths.h"
#include "widgets/bare_scroll_area.h"
#include "widgets/language_watch.h"
#include "widgets/plain_label.h"
#include "core/providers/providers.h"
#include "core/theme.h"
#include "features/parents/icon_view.h"
#include "features/parents/parents_texts.h"
#include "features/parents/profile_progress_card.h"
#include "features/parents/settings_card.h"
#include "core/animation_providers.h"
#include "widgets/big_card.h"
#include "widgets/paint_helpers.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace tiko {

namespace {
constexpr int kColumnGap = 12;
// Stretch factors, not pixels: the progress column gets three fifths of the width and the settings
// two. Of 1000 pixels to share, that is about 600 and 400.
constexpr int kLeftShare = 3;
constexpr int kRightShare = 2;
constexpr int kHeadingPx = 22;
constexpr int kCardGap = 12;
constexpr int kEntryTitlePx = 18;
constexpr int kEntrySubtitlePx = 14;
constexpr int kEntryIconPx = 36;
constexpr int kChevronPx = 26;


} // namespace

ParentsDashboard::ParentsDashboard(ProviderContainer& container, QWidget* dialogHost, QWidget* parent)
    : QWidget(parent), m_container(container), m_dialogHost(dialogHost)
{
    setObjectName(QStringLiteral("ParentsDashboard"));
    m_progressBody = buildProgressColumn();
    m_settingsBody = buildSettingsColumn();
    auto* columns = new QWidget;
    auto* row = new QHBoxLayout(columns);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kColumnGap);
    m_progressScroll = bareScrollArea();
    m_settingsScroll = bareScrollArea();
    row->addWidget(m_progressScroll, kLeftShare);
    row->addWidget(m_settingsScroll, kRightShare);
    m_singleScroll = bareScrollArea();
    m_pages = new QStackedLayout(this);
    // The pair of columns has to be added first, because arrange() returns to it by index 0.
    m_pages->addWidget(columns);
    m_pages->addWidget(m_singleScroll);
    m_oneColumn = true; // so that the first arrangement lays out two
    // Were the flag already false, this call would return early and leave both bodies outside any
    // scroll area.
    arrange(false);

    SettingsNotifier& settings = container.read(settingsProvider());
    // The card is filled from the notifier's state and not from the change it reported, so it
    // shows what the notifier holds.
    connect(&settings, &NotifierBase::changed, this, [this, &settings] { m_settings->showSettings(settings.state()); });
    // The first callback serves a language change and renews texts and cards; the second serves a
    // change of digits alone and renews just the cards, which are built with the number format.
    followLanguageAndDigits(
        container, this,
        [this] {
            retranslate();
            rebuildCards();
        },
        [this] { rebuildCards(); });
    connect(&container.read(profilesProvider()), &NotifierBase::changed, this, &ParentsDashboard::rebuildCards);

    CalmMotion& calm = container.read(calmMotionProvider());
    connect(&calm, &CalmMotion::changed, this, [this](bool on) { m_settings->showCalm(on); });

    // The signals report later changes only, so the present values are handed over once here.
    m_settings->showSettings(settings.state());
    m_settings->showCalm(calm.isCalm());
    retranslate();
    rebuildCards();
}

void ParentsDashboard::resizeEvent(QResizeEvent* event)
{
    // A width of 999 stacks the bodies and 1000 sets them side by side. While the answer stays the
    // same arrange() returns at once, so dragging the window edge does not keep moving them.
    arrange(event->size().width() < kTwoColumnsMinWidth);
    QWidget::resizeEvent(event);
}

// The two bodies move between the two side-by-side scroll areas and the
// one that holds them stacked; taking them out first keeps them alive.
void ParentsDashboard::arrange(bool oneColumn)
{
    if (oneColumn == m_oneColumn)
        return;
    m_oneColumn = oneColumn;
    if (oneColumn) {
        // takeWidget() gives up ownership and leaves each body without a parent until the stacked
        // column adopts it below.
        m_progressScroll->takeWidget();
        m_settingsScroll->takeWidget();
        auto* stacked = new QWidget;
        auto* column = new QVBoxLayout(stacked);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(kCardGap);
        column->addWidget(m_progressBody);
        column->addWidget(m_settingsBody);
        // The scroll area now owns the holder. A fresh one is made for each switch to one column,
        // since the way back deletes it.
        m_singleScroll->setWidget(stacked);
        m_pages->setCurrentWidget(m_singleScroll);
    } else {
        // On the first call from the constructor there is no holder yet: this gives null, which
        // the delete below accepts.
        QWidget* stacked = m_singleScroll->takeWidget();
        m_progressScroll->setWidget(m_progressBody);
        m_settingsScroll->setWidget(m_settingsBody);
        // The holder may go only now that setWidget() has given both bodies new parents; deleted
        // earlier, it would take them along as its children.
        delete stacked;
        m_pages->setCurrentIndex(0);
    }
}

AppLang ParentsDashboard::lang() const
{
    return m_container.read(uiLangProvider()).value();
}

QWidget* ParentsDashboard::buildProgressColumn()
{
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 8);
    column->setSpacing(kCardGap);
    m_progressHeading = plainLabel(cairoFont(kHeadingPx, 900));
    column->addWidget(m_progressHeading);
    m_noProfiles = plainLabel(cairoFont(16, 600), palette::inkSubtitle);
    m_noProfiles->setObjectName(QStringLiteral("noProfiles"));
    m_noProfiles->setWordWrap(true);
    column->addWidget(m_noProfiles);
    // The cards have a layout of their own, so rebuildCards() can append to it and they still land
    // between the texts above and the stretch below.
    m_cards = new QVBoxLayout;
    m_cards->setSpacing(kCardGap);
    column->addLayout(m_cards);
    column->addStretch(1);
    return body;
}

QWidget* ParentsDashboard::buildSettingsColumn()
{
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 8);
    column->setSpacing(kCardGap);
    m_voiceEntry = buildVoiceStudioEntry();
    column->addWidget(m_voiceEntry);
    m_settingsHeading = plainLabel(cairoFont(kHeadingPx, 900));
    column->addWidget(m_settingsHeading);
    m_settings = new SettingsCard(m_container.read(frameClockProvider()));
    SettingsNotifier& settings = m_container.read(settingsProvider());
    m_settings->setOnChange([&settings](const SettingsCard::Change& change) { settings.update(change); });
    column->addWidget(m_settings);
    column->addStretch(1);
    return body;
}

BigCard* ParentsDashboard::buildVoiceStudioEntry()
{
    auto* card = new BigCard(m_container.read(frameClockProvider()));
    card->setObjectName(QStringLiteral("voiceStudioEntry"));
    card->setColor(Qt::white);
    card->setRadius(24);
    card->setPadding(QMargins(16, 12, 12, 12));
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(new IconView(Icon::microphone, palette::pink, kEntryIconPx), 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_voiceTitle = plainLabel(cairoFont(kEntryTitlePx, 800));
    m_voiceSubtitle = plainLabel(cairoFont(kEntrySubtitlePx, 500), palette::inkSubtitle);
    m_voiceSubtitle->setWordWrap(true);
    texts->addWidget(m_voiceTitle);
    texts->addWidget(m_voiceSubtitle);
    row->addLayout(texts, 1);
    row->addWidget(new IconView(Icon::arrow, palette::muted, kChevronPx), 0, Qt::AlignVCenter);
    card->setContent(content);
    card->setOnTap([this] { m_container.read(routerProvider()).push(paths::voiceStudio()); });
    return card;
}

// Rewrites the lasting widgets in place. Progress cards are left out because they receive their
// language when they are made, so a language change has to call rebuildCards() as well.
void ParentsDashboard::retranslate()
{
    const ParentsTexts& t = ParentsTexts::of(lang());
    m_progressHeading->setText(t.progress);
    m_noProfiles->setText(t.noProfiles);
    m_voiceTitle->setText(t.voiceStudioTitle);
    m_voiceSubtitle->setText(t.voiceStudioSubtitle);
    m_voiceEntry->setAccessibleName(t.voiceStudioTitle);
    m_settingsHeading->setText(t.settings);
    m_settings->setLang(lang());
}

void ParentsDashboard::rebuildCards()
{
    // A choice made from the keyboard keeps its place: focus goes to the
    // same control on the child's new card.
    QString focusedChild, focusedName;
    // Read before the loop, since hiding a card takes the focus away from the control inside it.
    QWidget* focused = QApplication::focusWidget();
    // Old cards may be the sender of what led here (a grade chip, the
    // dialog), so they go on the next turn of the event loop.
    for (const QPointer<ProfileProgressCard>& card : std::as_const(m_cardList)) {
        // An entry turns null when its card has been destroyed in the meantime; there is nothing
        // left to remove then.
        if (!card)
            continue;
        if (focused && card->isAncestorOf(focused)) {
            focusedChild = card->profile().id;
            // The control is found again by its object name, so it must bear the same name on
            // every build of the card. One without a name does not get the focus back.
            focusedName = focused->objectName();
        }
        m_cards->removeWidget(card);
        card->hide();
        card->deleteLater();
    }
    m_cardList.clear();
    const AppLang l = lang();
    const NumFmt fmt = m_container.read(numFmtProvider(), l).value();
    // A copy of the list, cheap through implicit sharing, so the loop does not depend on the
    // notifier's own list staying unchanged while cards are built.
    const QList<Profile> profiles = m_container.read(profilesProvider()).state().profiles;
    for (const Profile& profile : profiles) {
        auto* card = new ProfileProgressCard(m_container, profile, l, fmt, m_dialogHost);
        m_cards->addWidget(card);
        m_cardList.append(card);
    }
    m_noProfiles->setVisible(profiles.isEmpty());
    // The name is empty when no named control on a card had the focus, and cardFor() gives null
    // when that child was deleted; in both cases the focus is left where it is.
    if (ProfileProgressCard* card = focusedName.isEmpty() ? nullptr : cardFor(focusedChild))
        if (QWidget* same = card->findChild<QWidget*>(focusedName))
            same->setFocus(Qt::OtherFocusReason);
}

// Returns only cards that still exist. The pointers hold until the next rebuildCards(), which
// schedules these cards for deletion.
QList<ProfileProgressCard*> ParentsDashboard::profileCards() const
{
    QList<ProfileProgressCard*> out;
    for (const QPointer<ProfileProgressCard>& card : m_cardList)
        if (card)
            out.append(card);
    return out;
}

// Gives null for an unknown id. Replaced cards waiting for deletion are no longer in the list, so
// they cannot be found here.
ProfileProgressCard* ParentsDashboard::cardFor(const QString& profileId) const
{
    for (ProfileProgressCard* card : profileCards())
        if (card->profile().id == profileId)
            return card;
    return nullptr;
}

bool ParentsDashboard::showsNoProfilesText() const
{
    // isHidden() reads the label's own flag, so the answer is right even while the dashboard
    // itself is not on screen; isVisible() would be false then.
    return !m_noProfiles->isHidden();
}

} // namespace tiko
