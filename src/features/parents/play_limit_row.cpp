/*
 * Builds one child's limit row from a copy of the profile: the chips, the line about today and,
 * when the time is used up, the button for more. Clicks go to the profiles notifier under the
 * child's id; the row changes neither its own copy nor the line about today afterwards. A new
 * limit or more played time therefore shows only in a newly built row.
 */
#include "features/parents/play_limit_row.h"

#include "core/animation_providers.h"
#include "core/providers/providers.h"
#include "l10n/counted_texts.h"
#include "widgets/choice_chip.h"
#include "widgets/paint_helpers.h"
#include "widgets/plain_label.h"
#include "widgets/primary_button.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tiko {

namespace {
constexpr int kLabelPx = 16;
constexpr int kChipPx = 15;
constexpr int kTodayPx = 14;
constexpr int kChipGap = 8;
constexpr int kMorePx = 17;

// Filled by position in limitTexts, so the order of the fields must match both lists there; all
// are strings, and a swap would still compile.
struct LimitTexts {
    QString title, none, moreTime;
    // "Played today: 12 of 30 minutes", or without a limit "... 12 minutes".
    QString played, usedUp, of;
};

LimitTexts limitTexts(const NumFmt& fmt)
{
    const QString more = minutesCount(fmt, PlayLimit::kExtensionMinutes);
    if (fmt.lang == AppLang::en)
        return {QStringLiteral("Play time a day"), QStringLiteral("No limit"), QStringLiteral("Add ") + more,
                QStringLiteral("Played today: "), QStringLiteral("Used up today: "), QStringLiteral(" of ")};
    return {QStringLiteral("وقت اللعب في اليوم"), QStringLiteral("من غير حد"), QStringLiteral("زوّد ") + more,
            QStringLiteral("وقت اللعب النهارده: "), QStringLiteral("وقت النهارده خلص: "), QStringLiteral(" من ")};
}

// Works in seconds and shows whole minutes, rounded down: 779 seconds played show as 12.
QString todayLine(const LimitTexts& t, const NumFmt& fmt, const PlayLimit& limit, QDate today)
{
    const int used = limit.secondsUsed(today);
    const std::optional<int> left = limit.secondsLeft(today);
    // No value means no daily limit, so there is no total to name. That differs from 0, which
    // means a limit that is used up.
    if (!left)
        return t.played + minutesCount(fmt, used / 60);
    const QString start = *left == 0 ? t.usedUp : t.played;
    // The day's total is played plus left, added before dividing: 779 and 1021 seconds make 1800,
    // so 30 minutes. Dividing each first would give 12 + 17 = 29.
    return start + fmt.n(used / 60) + t.of + minutesCount(fmt, (used + *left) / 60);
}

} // namespace

PlayLimitRow::PlayLimitRow(ProviderContainer& container, Profile profile, AppLang lang, NumFmt fmt, QWidget* parent)
    : QWidget(parent), m_container(container), m_profile(std::move(profile))
{
    setObjectName(QStringLiteral("playLimitRow"));
    // `fmt` is this constructor's own copy. Setting its language makes the counted minutes agree
    // with the texts around them.
    fmt.lang = lang;
    const LimitTexts t = limitTexts(fmt);
    FrameClock& clock = container.read(frameClockProvider());
    // Read once, so that the line and the test for the button judge the same day.
    const QDate today = container.read(playHistoryProvider()).today();
    const PlayLimit& limit = m_profile.limit;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    QLabel* title = plainLabel(t.title, cairoFont(kLabelPx, 700));
    column->addWidget(title);

    auto* flow = new QHBoxLayout;
    flow->setSpacing(kChipGap);
    m_choices = new QButtonGroup(this);
    m_choices->setExclusive(true);
    for (const int minutes : PlayLimit::kChoices) {
        auto* chip = new ChoiceChip(clock, minutes == 0 ? t.none : minutesCount(fmt, minutes));
        chip->setFont(cairoFont(kChipPx, 700));
        chip->setObjectName(QStringLiteral("limit%1").arg(minutes));
        // On its own a chip says only a number of minutes; a screen reader also needs to hear what
        // is being chosen.
        chip->setAccessibleName(t.title + QStringLiteral(": ") + chip->text());
        chip->setChecked(minutes == limit.minutes);
        // The minutes serve as the button's id, 0 for no limit. The click handler and chip() both
        // rely on that.
        m_choices->addButton(chip, minutes);
        flow->addWidget(chip);
    }
    flow->addStretch(1);
    column->addLayout(flow);
    // idClicked also comes for a click on the chip that is already checked; the comparison keeps
    // that from writing the same limit again.
    connect(m_choices, &QButtonGroup::idClicked, this, [this](int minutes) {
        if (minutes != m_profile.limit.minutes)
            m_container.read(profilesProvider()).setLimitMinutes(m_profile.id, minutes);
    });

    auto* status = new QHBoxLayout;
    status->setSpacing(10);
    m_today = plainLabel(todayLine(t, fmt, limit, today), cairoFont(kTodayPx, 600), palette::inkSubtitle, {{}, true});
    m_today->setObjectName(QStringLiteral("limitToday"));
    status->addWidget(m_today, 1);
    // Before the time is up there is no button at all and moreTimeButton() returns null.
    if (limit.isUp(today)) {
        m_more = new PrimaryButton(clock, t.moreTime);
        m_more->setObjectName(QStringLiteral("moreTimeButton"));
        m_more->setColors(palette::success, Qt::white);
        m_more->setFont(cairoFont(kMorePx, 800));
        const QString id = m_profile.id;
        ProfilesNotifier& profiles = container.read(profilesProvider());
        // The handler holds the notifier and a copied id but nothing of the row, so it does not
        // depend on the row outliving the click.
        connect(m_more, &QAbstractButton::clicked, &profiles, [&profiles, id] { profiles.extendLimit(id); });
        status->addWidget(m_more, 0, Qt::AlignVCenter);
    }
    column->addLayout(status);
}

// Null for minutes that are not among the choices. The cast holds because only ChoiceChips are
// added to the group.
ChoiceChip* PlayLimitRow::chip(int minutes) const
{
    return static_cast<ChoiceChip*>(m_choices->button(minutes));
}

QString PlayLimitRow::todayText() const
{
    return m_today->text();
}

} // namespace tiko
