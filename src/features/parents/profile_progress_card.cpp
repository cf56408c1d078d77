/*
 * Shows one child's record and sends the edits made on it to the profiles notifier. The
 * constructor builds the header, the gender row, the limit row and a line per subject, then fills
 * the subject lines from the lesson content, again later for content that was still loading. The
 * card works from its own copy of the profile and never updates it, so a changed profile needs a
 * new card. Deleting runs through a dialog that does not depend on the card staying alive.
 */
#include "features/parents/profile_progress_card.h"

#include "widgets/elided_label.h"
#include "widgets/plain_label.h"
#include "core/providers/providers.h"
#include "core/theme.h"
#include "features/parents/parents_texts.h"
#include "features/parents/play_limit_row.h"
#include "features/parents/subject_bar.h"
#include "features/parents/subject_progress.h"
#include "core/animation_providers.h"
#include "widgets/choice_chip.h"
#include "widgets/confirm_dialog.h"
#include "widgets/emoji.h"
#include "widgets/flat_icon_button.h"
#include "widgets/gender_choice.h"
#include "widgets/paint_helpers.h"
#include "widgets/primary_button.h"
#include "core/router/paths.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace tiko {

namespace {
constexpr int kPadding = 16;
constexpr double kRadius = 24;
constexpr int kAvatarPx = 34;
constexpr int kNamePx = 18;
constexpr int kGradePx = 16;
constexpr int kSubjectEmojiPx = 22;
constexpr int kSubjectEmojiBox = 34;
constexpr int kSubjectLabelPx = 16;
constexpr int kSubjectLabelBox = 130;
constexpr int kSubjectTextPx = 14;
constexpr int kSubjectTextBox = 150;
// The chips run from grade 1 to this number, and the grade is also the chip's id in its group.
constexpr int kGrades = 3;
} // namespace

ProfileProgressCard::ProfileProgressCard(ProviderContainer& container, Profile profile, AppLang lang, NumFmt fmt,
                                         QWidget* dialogHost, QWidget* parent)
    : BigCard(container.read(frameClockProvider()), parent), m_container(container), m_profile(std::move(profile)),
      m_lang(lang), m_fmt(fmt), m_dialogHost(dialogHost)
{
    setObjectName(QStringLiteral("profileCard:") + m_profile.id);
    setColor(Qt::white);
    setRadius(kRadius);
    setPadding(kPadding);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(buildHeader());
    column->addWidget(buildGenderRow());
    column->addWidget(new PlayLimitRow(m_container, m_profile, m_lang, m_fmt));
    for (Subject subject : allSubjects())
        column->addWidget(buildSubjectRow(subject));
    setContent(content);
    // Filled only once all the rows are in the list: refreshRow works on a reference into m_rows,
    // and a later append could move the elements.
    for (SubjectRow& row : m_rows)
        refreshRow(row);
}

QWidget* ProfileProgressCard::buildHeader()
{
    const ParentsTexts& t = ParentsTexts::of(m_lang);
    FrameClock& clock = m_container.read(frameClockProvider());
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);

    auto* avatar = plainLabel(m_profile.avatar, emojiFont(kAvatarPx));
    row->addWidget(avatar);
    auto* name = new ElidedLabel(cairoFont(kNamePx, 800), palette::ink);
    name->setObjectName(QStringLiteral("profileName"));
    name->setText(m_profile.name);
    // The stars follow the name; a long name gives way (cut) before them.
    row->addWidget(name);
    auto* stars = plainLabel(ParentsTexts::of(m_lang).starsAfterName(m_fmt.n(m_profile.totalStars())),
                             cairoFont(kNamePx, 800));
    stars->setObjectName(QStringLiteral("profileStars"));
    row->addWidget(stars);
    // Takes up the spare width, so the name and stars stay together at the start and the grades
    // and the bin sit at the end.
    row->addStretch(1);

    m_grades = new QButtonGroup(header);
    m_grades->setExclusive(true);
    for (int grade = 1; grade <= kGrades; ++grade) {
        auto* chip = new ChoiceChip(clock, t.grade(m_fmt.n(grade)));
        chip->setFont(cairoFont(kGradePx, 700));
        chip->setObjectName(QStringLiteral("grade%1").arg(grade));
        // A stored grade outside 1 to 3 leaves all the chips unchecked.
        chip->setChecked(grade == m_profile.grade);
        m_grades->addButton(chip, grade);
        row->addWidget(chip);
    }
    // idClicked reports clicks only, not setChecked, so showing the stored grade does not count as
    // choosing it.
    connect(m_grades, &QButtonGroup::idClicked, this, &ProfileProgressCard::chooseGrade);

    m_delete = new FlatIconButton(clock, Icon::bin, palette::error);
    m_delete->setObjectName(QStringLiteral("deleteProfile"));
    m_delete->setToolTip(t.deleteTooltip);
    m_delete->setAccessibleName(t.deleteTooltip);
    // Tapping only asks; the profile is removed after the dialog has been confirmed.
    m_delete->setOnTap([this] { askToDelete(); });
    row->addWidget(m_delete);
    return header;
}

QWidget* ProfileProgressCard::buildGenderRow()
{
    const ParentsTexts& t = ParentsTexts::of(m_lang);
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    m_gender = new GenderChoice(m_container.read(frameClockProvider()));
    m_gender->setObjectName(QStringLiteral("genderChoice"));
    m_gender->setChipFont(cairoFont(kGradePx, 700));
    m_gender->setTexts(t.boy, t.girl);
    // Set before the handler below is installed, so showing the stored choice cannot write it back
    // to the record.
    m_gender->setGender(m_profile.gender);
    // Only this choice writes the field: a child nobody chose for keeps a
    // record without it.
    m_gender->setOnChoose([this](std::optional<Gender> gender) {
        // replace() receives a whole profile derived from this card's copy, not just the changed
        // field, so the copy has to be current when the choice is made.
        m_container.read(profilesProvider()).replace(m_profile.withGender(gender));
    });
    row->addWidget(m_gender);
    row->addStretch(1);
    m_progressButton = new PrimaryButton(m_container.read(frameClockProvider()), t.progressPage);
    m_progressButton->setObjectName(QStringLiteral("progressPage"));
    m_progressButton->setFont(cairoFont(kGradePx, 800));
    m_progressButton->setColors(palette::selectedFill, palette::accent);
    m_progressButton->setLeadingIcon(Icon::arrow);
    const QString id = m_profile.id;
    connect(m_progressButton, &QAbstractButton::clicked, this,
            [this, id] { m_container.read(routerProvider()).push(paths::progress(id)); });
    row->addWidget(m_progressButton);
    return line;
}

// Lays out the line with its bar unset and its text empty, and registers both in m_rows, where
// refreshRow and the lookups by subject find them.
QWidget* ProfileProgressCard::buildSubjectRow(Subject subject)
{
    auto* line = new QWidget;
    line->setObjectName(QStringLiteral("subjectRow:") + name(subject));
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* emojiLabel = plainLabel(emoji(subject), emojiFont(kSubjectEmojiPx));
    // The emoji, label and text have fixed widths and only the bar stretches. That way the bars of
    // all subjects start and end at the same places, however long the words are.
    emojiLabel->setFixedWidth(kSubjectEmojiBox);
    row->addWidget(emojiLabel);
    auto* subjectLabel = plainLabel(label(subject).display(m_lang), cairoFont(kSubjectLabelPx, 600));
    subjectLabel->setFixedWidth(kSubjectLabelBox);
    row->addWidget(subjectLabel);
    auto* bar = new SubjectBar(QColor::fromRgba(tiko::color(subject)));
    row->addWidget(bar, 1);
    row->addSpacing(12);
    auto* text = plainLabel(QString(), cairoFont(kSubjectTextPx, 600));
    text->setFixedWidth(kSubjectTextBox);
    row->addWidget(text);
    m_rows.append(SubjectRow{subject, bar, text});
    return line;
}

// Puts the current numbers into one subject's line. It runs once for each row at the end of the
// constructor, and again when content that was still loading reports a change.
void ProfileProgressCard::refreshRow(SubjectRow& row)
{
    // Content is kept per grade and subject. The grade is the one the card was built with, since
    // chooseGrade leaves m_profile as it is.
    AsyncValue<SubjectContent>& content
        = m_container.read(subjectContentProvider(), GradeSubject{m_profile.grade, row.subject});
    if (content.isLoading()) {
        const Subject subject = row.subject;
        // Captures the subject and looks the row up again instead of keeping `row`, a reference
        // that is good only while the list stays put. With the card as context, the connection
        // ends when the card is destroyed.
        connect(&content, &NotifierBase::changed, this, [this, subject] {
            for (SubjectRow& r : m_rows)
                if (r.subject == subject)
                    refreshRow(r);
        });
    }
    // Still loading or broken: no lessons, so 0 of 0.
    const QList<Lesson> lessons = content.hasValue() ? content.value().allLessons() : QList<Lesson>();
    const SubjectProgress progress = SubjectProgress::of(m_profile, lessons);
    row.bar->setValue(progress.share());
    // No accuracy becomes an empty string, which subjectLine leaves out. An accuracy of 0 is a
    // value and still shows as 0 percent.
    const QString accuracy = progress.accuracy ? m_fmt.n(*progress.accuracy) : QString();
    row.text->setText(ParentsTexts::of(m_lang).subjectLine(m_fmt, progress.done, progress.count, accuracy));
}

// Null for a grade without a chip, such as 0 or 4. The group holds nothing but ChoiceChips, so the
// cast fits.
ChoiceChip* ProfileProgressCard::gradeChip(int grade) const
{
    return static_cast<ChoiceChip*>(m_grades->button(grade));
}

QString ProfileProgressCard::subjectLineText(Subject subject) const
{
    for (const SubjectRow& r : m_rows)
        if (r.subject == subject)
            return r.text->text();
    return QString();
}

// Null when no row was built for the subject, so a caller has to be ready for that.
SubjectBar* ProfileProgressCard::subjectBar(Subject subject) const
{
    for (const SubjectRow& r : m_rows)
        if (r.subject == subject)
            return r.bar;
    return nullptr;
}

void ProfileProgressCard::chooseGrade(int grade)
{
    // A click on the chip already checked arrives here as well; returning early avoids replacing
    // the profile with an equal one.
    if (grade == m_profile.grade)
        return;
    m_container.read(profilesProvider()).replace(m_profile.copyWith(grade));
}

void ProfileProgressCard::askToDelete()
{
    const ParentsTexts& t = ParentsTexts::of(m_lang);
    // The dialog belongs to the host widget, not to the card, so it stays open even if the card is
    // rebuilt while the question is up.
    auto* dialog = new ConfirmDialog(m_container.read(frameClockProvider()), m_dialogHost);
    dialog->setObjectName(QStringLiteral("deleteDialog"));
    dialog->setTitle(t.deleteQuestion(m_profile.name));
    dialog->setCancelText(t.cancel);
    dialog->setConfirmText(t.confirmDelete);
    dialog->setDestructive(true);
    ProfilesNotifier& profiles = m_container.read(profilesProvider());
    // Copied, because the handler may run after the card and its m_profile are gone.
    const QString id = m_profile.id;
    // The card may be gone by the time the answer comes; the notifier stays.
    connect(dialog, &ConfirmDialog::finished, &profiles, [&profiles, id](bool confirmed) {
        // Cancelling also ends in finished, with false, and then nothing is removed.
        if (confirmed)
            profiles.remove(id);
    });
    // Opened last, when the texts are set and the handler is connected, so an answer cannot be
    // missed.
    dialog->open();
}

} // namespace tiko
