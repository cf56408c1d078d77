/*
 * Builds the child's home screen and keeps it in step with the active profile, the language and
 * the play limit. The constructor creates all widgets once, including the rest card that takes the
 * place of the subject cards; later changes only fill, show or hide them. A profile change runs
 * the full refresh, which settles whether the child is resting and then renews the texts, while a
 * language or digit change renews the texts alone. The resting flag also picks the line that is
 * shown and spoken. The first showing starts a spoken greeting.
 */
#include "features/home/home_screen.h"

#include "content/tiko_lines.h"
#include "core/providers/providers.h"
#include "core/router/paths.h"
#include "core/theme.h"
#include "core/voice_providers.h"
#include "features/home/rest_card.h"
#include "l10n/counted_texts.h"
#include "features/home/star_pill.h"
#include "features/home/subject_card.h"
#include "core/animation_providers.h"
#include "platform/scheduler.h"
#include "widgets/elided_label.h"
#include "widgets/emoji.h"
#include "widgets/language_watch.h"
#include "widgets/paint_helpers.h"
#include "widgets/plain_label.h"
#include "widgets/round_icon_button.h"
#include "widgets/speech_bubble.h"
#include "widgets/tiko_character.h"
#include "widgets/tiko_picture.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

namespace tiko {

namespace {
constexpr int kPadH = 20;
constexpr int kPadTop = 14;
constexpr int kPadBottom = 20;
constexpr int kRowGap = 12;
constexpr int kCardGap = 16;
constexpr int kAvatarPx = 40;
constexpr int kNamePx = 26;
constexpr int kBubbleLines = 4;
constexpr int kSleepyPx = 34;

struct Texts {
    QString rewards, switchChild, parents;
};

Texts textsFor(AppLang lang)
{
    // Any language other than English gets the Arabic texts.
    if (lang == AppLang::en)
        return {.rewards = QStringLiteral("My rewards"),
                .switchChild = QStringLiteral("Switch child"),
                .parents = QStringLiteral("Parents")};
    return {.rewards = QStringLiteral("جوائزي"),
            .switchChild = QStringLiteral("تغيير الطفل"),
            .parents = QStringLiteral("ركن الأهل")};
}

} // namespace

HomeScreen::HomeScreen(ProviderContainer& container, QWidget* parent) : QWidget(parent), m_container(container)
{
    setObjectName(QStringLiteral("HomeScreen"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // One wrapper around everything lets refresh hide the whole content at once, and its hidden
    // state is what showsProfile reports.
    m_content = new QWidget;
    outer->addWidget(m_content);
    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(kPadH, kPadTop, kPadH, kPadBottom);
    column->setSpacing(kRowGap);
    column->addWidget(buildTopRow());
    column->addWidget(buildBody(), 1);

    // Connected only after both builders have run, because refresh uses their widgets without null
    // checks.
    connect(&container.read(activeProfileProvider()), &NotifierBase::changed, this, &HomeScreen::refresh);
    followLanguageAndDigits(container, this, [this] { refreshTexts(); });
    // The signal tells only of later changes, so the first fill is made by hand.
    refresh();
}

double HomeScreen::mascotSizeFor(double availableHeight)
{
    return std::clamp(kMascotShare * availableHeight, kMascotMin, kMascotMax);
}

QWidget* HomeScreen::buildTopRow()
{
    FrameClock& clock = m_container.read(frameClockProvider());
    auto* top = new QWidget;
    auto* row = new QHBoxLayout(top);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    m_avatar = plainLabel(cairoFont(kAvatarPx, 400));
    m_avatar->setObjectName(QStringLiteral("avatar"));
    row->addWidget(m_avatar);
    m_name = new ElidedLabel(cairoFont(kNamePx, 900), palette::ink);
    m_name->setObjectName(QStringLiteral("childName"));
    row->addWidget(m_name);
    m_stars = new StarPill;
    row->addWidget(m_stars);
    // Takes the spare width, which keeps the buttons at the far end of the row.
    row->addStretch(1);

    m_rewards = new RoundIconButton(clock, Icon::gift);
    m_rewards->setObjectName(QStringLiteral("rewardsButton"));
    m_rewards->setColor(palette::gold);
    m_rewards->setOnTap([this] { m_container.read(routerProvider()).push(paths::rewards()); });
    m_switch = new RoundIconButton(clock, Icon::people);
    m_switch->setObjectName(QStringLiteral("switchChildButton"));
    m_switch->setOnTap([this] { switchChild(); });
    m_parents = new RoundIconButton(clock, Icon::parentsLock);
    m_parents->setObjectName(QStringLiteral("parentsButton"));
    m_parents->setOnTap([this] { m_container.read(routerProvider()).push(paths::parents()); });
    for (RoundIconButton* b : {m_rewards, m_switch, m_parents})
        row->addWidget(b);
    return top;
}

QWidget* HomeScreen::buildBody()
{
    FrameClock& clock = m_container.read(frameClockProvider());
    m_body = new QWidget;
    // The mascot is sized from the height of this body rather than of the whole screen, so its
    // resize events are watched in eventFilter.
    m_body->installEventFilter(this);
    auto* row = new QHBoxLayout(m_body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kCardGap);

    auto* side = new QWidget;
    side->setFixedWidth(kColumnWidth);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    // The spare height goes above the bubble, so bubble and mascot stay together at the bottom.
    column->addStretch(1);
    m_bubble = new SpeechBubble(clock);
    m_bubble->setObjectName(QStringLiteral("homeBubble"));
    m_bubble->setMaxLines(kBubbleLines);
    m_bubble->setOnSpeak([this] { speakGreeting(); });
    column->addWidget(m_bubble);
    // Over Tiko's head while she rests.
    m_sleepy = plainLabel(QStringLiteral("💤"), emojiFont(kSleepyPx), palette::ink, {Qt::AlignCenter});
    m_sleepy->setObjectName(QStringLiteral("sleepy"));
    m_sleepy->hide();
    column->addWidget(m_sleepy, 0, Qt::AlignHCenter);
    // Starts at the largest size; the body's resize events then set the fitting one.
    m_tiko = new TikoCharacter(clock, m_container.read(tikoPictureProvider()), TikoMood::idle, 0, kMascotMax);
    column->addWidget(m_tiko, 0, Qt::AlignHCenter | Qt::AlignBottom);
    row->addWidget(side);

    for (Subject subject : allSubjects()) {
        auto* card = new SubjectCard(m_container, subject);
        // The subject is captured by value, since the loop variable is gone by the time of a tap.
        card->setOnTap([this, subject] {
            m_container.read(sfxProvider()).play(Sfx::tap);
            m_container.read(routerProvider()).push(paths::subject(subject));
        });
        m_cards.append(card);
        row->addWidget(card, 1);
    }
    // The rest card in the middle of the room the cards leave.
    m_restHolder = new QWidget;
    auto* restColumn = new QVBoxLayout(m_restHolder);
    restColumn->setContentsMargins(0, 0, 0, 0);
    auto* restRow = new QHBoxLayout;
    m_rest = new RestCard(clock);
    restRow->addStretch(1);
    // Stretches of 1, 100 and 1 give the card nearly all the width, about 1000 of 1020 pixels.
    // Width beyond the card's maximum goes to both sides equally and keeps it centred.
    restRow->addWidget(m_rest, 100);
    restRow->addStretch(1);
    restColumn->addStretch(1);
    restColumn->addLayout(restRow);
    restColumn->addStretch(1);
    m_restHolder->hide();
    // Hidden widgets take no room in a layout, so when the cards are hidden this holder gets all
    // the width they shared.
    row->addWidget(m_restHolder, 1);
    return m_body;
}

bool HomeScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_body && event->type() == QEvent::Resize)
        m_tiko->setMascotSize(mascotSizeFor(m_body->height()));
    // Passes on the base class's answer, so that the body still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

bool HomeScreen::showsProfile() const
{
    // Asks whether the content was hidden explicitly. isVisible would also be false whenever the
    // screen itself is not on display.
    return !m_content->isHidden();
}

QString HomeScreen::nameText() const
{
    return m_name->text();
}

QString HomeScreen::avatarText() const
{
    return m_avatar->text();
}

QString HomeScreen::starText() const
{
    return m_stars->text();
}

void HomeScreen::refresh()
{
    const std::optional<Profile> active = m_container.read(activeProfileProvider()).value();
    // Without a child the redirect moves on at once; until then, nothing.
    m_content->setVisible(bool(active));
    // The old contents and the resting flag stay as they were, out of sight, until a child is
    // active again.
    if (!active)
        return;
    m_avatar->setText(active->avatar);
    m_name->setText(active->name);
    m_tiko->setOutfit(active->outfit);
    for (SubjectCard* card : std::as_const(m_cards))
        card->setProfile(*active);
    // Nothing a child could press to play on while resting. The parents'
    // corner stays, and so does switching child: a brother or sister takes
    // their own turn under their own limit.
    m_resting = playTimeIsUp();
    // Reads the flag set just above, so it has to come after it.
    scheduleRestCheck();
    for (SubjectCard* card : std::as_const(m_cards))
        card->setVisible(!m_resting);
    m_restHolder->setVisible(m_resting);
    m_sleepy->setVisible(m_resting);
    m_rewards->setVisible(!m_resting);
    // Comes last because the bubble's line depends on the resting flag.
    refreshTexts();
}

// May also run with no active child, after a language change; the star total is then 0.
void HomeScreen::refreshTexts()
{
    const AppLang lang = m_container.read(uiLangProvider()).value();
    const NumFmt fmt = m_container.read(numFmtProvider(), lang).value();
    const Texts t = textsFor(lang);
    m_bubble->setLang(lang);
    m_bubble->setText(lineFor(lang));
    m_rewards->setTooltip(t.rewards);
    m_switch->setTooltip(t.switchChild);
    m_parents->setTooltip(t.parents);
    for (SubjectCard* card : std::as_const(m_cards))
        card->setLang(lang, fmt);
    const std::optional<Profile> active = m_container.read(activeProfileProvider()).value();
    m_rest->setTexts(fmt, addressedAs(active));
    const int total = active ? active->totalStars() : 0;
    // The bare number and the counted phrase come from the same total and formatter, so they
    // cannot disagree.
    m_stars->setCount(fmt.n(total), starsCount(fmt, total));
}

void HomeScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_greeted)
        return;
    // Once per screen: after its first frame. A return from a screen pushed
    // above it, or a rebuild, says nothing.
    m_greeted = true;
    m_container.read(schedulerProvider()).after(0, this, [this] { greetOnceHeard(); });
}

void HomeScreen::greetOnceHeard()
{
    // What Tiko is still saying (her welcome to a new child) is heard whole
    // first; one that never ends holds the greeting back only so long.
    Scheduler& scheduler = m_container.read(schedulerProvider());
    const Future<void> saying = m_container.read(narratorProvider()).finished();
    // The wait may outlast the screen; this pointer then turns null and the callback does nothing.
    QPointer<HomeScreen> self(this);
    // Remembers the count so that a greeting made during the wait cancels this one. If the count
    // is 0 here and the child taps the bubble meanwhile, it becomes 1 and the callback stays
    // silent.
    const int greetings = m_greetings;
    firstOrTimeout(saying, scheduler, kSentenceWaitMs).onDone([self, greetings] {
        if (self && self->m_greetings == greetings)
            self->speakGreeting();
    });
}

void HomeScreen::speakGreeting()
{
    // Counted before the check below, so even an attempt that says nothing cancels a greeting
    // still waiting.
    ++m_greetings;
    if (!isVisible() || !showsProfile())
        return;
    const AppLang lang = m_container.read(uiLangProvider()).value();
    // Speaks the line that refreshTexts puts in the bubble, from the same source.
    m_container.read(narratorProvider()).speak(lineFor(lang), lang);
}

// Works the answer out afresh from today's history, whereas m_resting holds what the screen
// currently shows. The rest check looks for a difference between the two. Without a child the
// answer is no.
bool HomeScreen::playTimeIsUp() const
{
    const std::optional<Profile> active = m_container.read(activeProfileProvider()).value();
    return active && active->limit.isUp(m_container.read(playHistoryProvider()).today());
}

QString HomeScreen::lineFor(AppLang lang) const
{
    const Gender child = addressedAs(m_container.read(activeProfileProvider()).value());
    // Goes by the shown state rather than a fresh look at the limit, so the words match the cards
    // on display.
    return (m_resting ? TikoLines::resting(child) : TikoLines::homeGreeting(child)).display(lang);
}

void HomeScreen::scheduleRestCheck()
{
    // The rest lasts until the local day changes: a look now and then sees it.
    if (!m_resting || m_restCheckDue)
        return;
    // Refresh may run many times during one rest; this mark keeps a single check pending instead
    // of one for each run.
    m_restCheckDue = true;
    m_container.read(schedulerProvider()).after(kRestCheckMs, this, [this] {
        // Cleared first, or the call at the end would return at once and the checks would stop.
        m_restCheckDue = false;
        // Looks only for the end of a rest; refresh then clears the flag and brings the cards
        // back.
        if (m_resting && !playTimeIsUp())
            refresh();
        // Sets the next check while the rest goes on. Once it is over, or if refresh has already
        // set one, this returns without doing anything.
        scheduleRestCheck();
    });
}

void HomeScreen::switchChild()
{
    // Deselecting the child can lead the router away from this screen, which may be gone before
    // the callback runs.
    QPointer<HomeScreen> self(this);
    m_container.read(profilesProvider()).select(std::nullopt).onDone([self] {
        if (!self)
            return;
        // The router's refresh has usually moved on by itself already.
        Router& router = self->m_container.read(routerProvider());
        // Moves on only if this screen is still the current one, so that a change of screen
        // already made is not overridden.
        if (router.currentScreen() == self)
            router.go(paths::profiles());
    });
}

} // namespace tiko
