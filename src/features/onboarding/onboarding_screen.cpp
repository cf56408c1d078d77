/*
 * Builds a two-column form for a new child profile, with a mascot and her greeting beside the
 * name, picture, grade and gender choices. The labels are built empty; refreshTexts() fills them
 * in for the current language, refreshBack() and layoutMascot() fit the mascot column, and
 * refreshChoices() marks the chosen picture and grade and enables the start button. Taps on a
 * picture or grade store the choice in a member and call refreshChoices(). start() adds the
 * profile and moves to the home route when the save is done.
 */
#include "features/onboarding/onboarding_screen.h"

#include "core/providers/providers.h"
#include "core/router/paths.h"
#include "core/theme.h"
#include "core/voice_providers.h"
#include "widgets/accessibility.h"
#include "widgets/flow_layout.h"
#include "features/onboarding/name_input.h"
#include "features/onboarding/screen_labels.h"
#include "core/animation_providers.h"
#include "widgets/bare_scroll_area.h"
#include "widgets/big_card.h"
#include "content/tiko_lines.h"
#include "widgets/choice_chip.h"
#include "widgets/gender_choice.h"
#include "widgets/language_watch.h"
#include "widgets/primary_button.h"
#include "widgets/round_icon_button.h"
#include "widgets/segmented_selector.h"
#include "widgets/speech_bubble.h"
#include "widgets/text_field.h"
#include "widgets/tiko_character.h"
#include "widgets/tiko_picture.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>

namespace tiko {

namespace {

constexpr int kMargin = 24;
constexpr int kSectionGap = 20;
constexpr int kLabelGap = 10;
constexpr int kCardGap = 12;
constexpr int kChipGap = 10;
constexpr int kTitlePx = 30;
constexpr int kLabelPx = 20;
constexpr int kNamePx = 24;
constexpr int kAvatarPx = 44;
constexpr int kCardRadius = 24;
constexpr int kCardPadding = 14;
constexpr int kNameMaxWidth = 560;

struct Texts {
    QString greeting, title, nameLabel, pictureLabel, gradeLabel, gradePrefix, start;
};

Texts textsFor(AppLang lang)
{
    if (lang == AppLang::en)
        return {.greeting = QStringLiteral("Hi! I'm Tiko. Tell me your name and pick your picture!"),
                .title = QStringLiteral("Let's meet you!"),
                .nameLabel = QStringLiteral("Your name"),
                .pictureLabel = QStringLiteral("Pick your picture"),
                .gradeLabel = QStringLiteral("Your grade"),
                .gradePrefix = QStringLiteral("Grade "),
                .start = QStringLiteral("Start")};
    // Arabic serves every language that is not English, here and in genderTextsFor().
    return {.greeting = QStringLiteral("أهلًا! أنا تيكو. قولّي اسمك واختار صورتك!"),
            .title = QStringLiteral("لنتعرّف عليك!"),
            .nameLabel = QStringLiteral("اسمك"),
            .pictureLabel = QStringLiteral("اختار صورتك"),
            .gradeLabel = QStringLiteral("صفّك الدراسي"),
            .gradePrefix = QStringLiteral("الصف "),
            .start = QStringLiteral("ابدأ")};
}

// Asked so that Tiko can speak to a girl as to a girl; it may stay unsaid.
struct GenderTexts {
    QString label, boy, girl;
};

GenderTexts genderTextsFor(AppLang lang)
{
    if (lang == AppLang::en)
        return {.label = QStringLiteral("Boy or girl?"), .boy = QStringLiteral("Boy"), .girl = QStringLiteral("Girl")};
    return {.label = QStringLiteral("ولد ولا بنت؟"), .boy = QStringLiteral("ولد"), .girl = QStringLiteral("بنت")};
}

// A wrapping row kept at the reading start: as wide as its items, wrapping
// only when the form is narrower.
QHBoxLayout* atReadingStart(QWidget* row)
{
    // The stretch takes the spare width, so the row stays at its own size; in a right-to-left
    // layout Qt mirrors the line and the row sits at the right.
    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(row);
    line->addStretch(1);
    return line;
}

} // namespace

OnboardingScreen::OnboardingScreen(ProviderContainer& container, QWidget* parent)
    : QWidget(parent), m_container(container)
{
    setObjectName(QStringLiteral("OnboardingScreen"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    row->setSpacing(0);
    row->addWidget(buildMascotColumn());
    row->addSpacing(kGap);
    row->addWidget(buildForm(), 1);

    followLanguageAndDigits(
        container, this,
        [this] {
            refreshTexts();
            // Tiko says hello again, in the new language, on the next frame.
            m_container.read(schedulerProvider()).after(0, this, [this] { greet(); });
        },
        [this] { refreshTexts(); });
    connect(&container.read(profilesProvider()), &NotifierBase::changed, this, &OnboardingScreen::refreshBack);
    // Runs after both columns exist, since the refreshers use widgets of each: refreshBack(), for
    // one, also lays out the mascot.
    refreshTexts();
    refreshBack();
    refreshChoices();
    container.read(schedulerProvider()).after(0, this, [this] { greet(); });
}

QWidget* OnboardingScreen::buildMascotColumn()
{
    FrameClock& clock = m_container.read(frameClockProvider());
    m_mascotColumn = new QWidget;
    m_mascotColumn->setFixedWidth(kMascotColumnWidth);
    // The column takes the height it gets: the mascot is sized to fit it,
    // or left out, so it never holds the window open.
    m_mascotColumn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    auto* column = new QVBoxLayout(m_mascotColumn);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_back = new RoundIconButton(clock, Icon::back);
    m_back->setObjectName(QStringLiteral("backButton"));
    m_back->setOnTap([this] { m_container.read(routerProvider()).pop(); });
    column->addWidget(m_back, 0, Qt::AlignLeft | Qt::AlignTop);

    m_bubbleArea = bareScrollArea();
    // The bubble gets what the mascot leaves, down to nothing; it scrolls.
    m_bubbleArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    auto* inner = new QWidget;
    auto* innerColumn = new QVBoxLayout(inner);
    innerColumn->setContentsMargins(0, 0, 0, 0);
    innerColumn->addStretch(1);
    m_bubble = new SpeechBubble(clock);
    m_bubble->setObjectName(QStringLiteral("greetingBubble"));
    m_bubble->setMaxLines(4);
    m_bubble->setOnSpeak([this] { greet(); });
    innerColumn->addWidget(m_bubble);
    m_bubbleArea->setWidget(inner);
    column->addWidget(m_bubbleArea, 1);

    // The column keeps room for her box only; the room she keeps above it
    // for hops and decorations (empty while she talks) may lie over the
    // bubble's area, so she is placed by hand and lets taps through.
    m_mascotRoom = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    // The column's layout owns the spacer; m_mascotRoom only points to it so that layoutMascot()
    // can change its height from the initial 0.
    column->addItem(m_mascotRoom);
    m_tiko = new TikoCharacter(clock, m_container.read(tikoPictureProvider()), TikoMood::talking, 0,
                               TikoCharacter::kDefaultSize, m_mascotColumn);
    m_tiko->setAttribute(Qt::WA_TransparentForMouseEvents);
    // No layout moves the mascot, so the column's resizes are watched in eventFilter() to put her
    // back in place.
    m_mascotColumn->installEventFilter(this);
    return m_mascotColumn;
}

QWidget* OnboardingScreen::buildForm()
{
    QScrollArea* area = bareScrollArea();
    area->setObjectName(QStringLiteral("formArea"));
    // The form scrolls rather than hold the window open.
    area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    FrameClock& clock = m_container.read(frameClockProvider());

    auto* header = new QHBoxLayout;
    header->setSpacing(kGap);
    m_title = plainLabel(QString(), cairoFont(kTitlePx, 900));
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setWordWrap(true);
    header->addWidget(m_title, 1);
    // Index 0 is Arabic and 1 is English; refreshTexts() and chooseLanguage() rely on this order.
    // Each name stays in its own language.
    m_language = new SegmentedSelector(clock, QStringLiteral("العربية"), QStringLiteral("English"));
    m_language->setObjectName(QStringLiteral("languageSelector"));
    // Queued: the change flips the direction of the selector itself, which
    // must not happen while it still handles the press.
    connect(m_language, &PairSelector::currentIndexChanged, this, &OnboardingScreen::chooseLanguage,
            Qt::QueuedConnection);
    header->addWidget(m_language, 0, Qt::AlignVCenter);
    column->addLayout(header);
    column->addSpacing(kSectionGap);

    m_name = new TextField(clock);
    m_name->setObjectName(QStringLiteral("nameField"));
    m_name->setMaximumWidth(kNameMaxWidth);
    m_name->lineEdit()->setFont(cairoFont(kNamePx, 700));
    // setValidator() takes no ownership; the line edit owns the validator because it is passed as
    // its parent.
    m_name->lineEdit()->setValidator(new NameInput(m_name->lineEdit()));
    // canStart() depends on the name, so each edit re-evaluates the start button.
    connect(m_name, &TextField::textChanged, this, &OnboardingScreen::refreshChoices);
    // Enter in the name field is Start: a child who typed a name is done.
    connect(m_name, &TextField::returnPressed, this, &OnboardingScreen::start);
    column->addWidget(m_name);
    column->addSpacing(kSectionGap);

    m_pictureLabel = plainLabel(QString(), cairoFont(kLabelPx, 800));
    column->addWidget(m_pictureLabel);
    column->addSpacing(kLabelGap);
    column->addLayout(atReadingStart(buildPictures()));
    column->addSpacing(kSectionGap);

    m_gradeLabel = plainLabel(QString(), cairoFont(kLabelPx, 800));
    column->addWidget(m_gradeLabel);
    column->addSpacing(kLabelGap);
    column->addLayout(atReadingStart(buildGrades()));
    column->addSpacing(kSectionGap);
    addGenderChoice(column);
    column->addSpacing(kSectionGap + 8);

    m_startButton = new PrimaryButton(clock, QString());
    m_startButton->setObjectName(QStringLiteral("startButton"));
    m_startButton->setLeadingIcon(Icon::rocket);
    connect(m_startButton, &QAbstractButton::clicked, this, &OnboardingScreen::start);
    column->addWidget(m_startButton, 0, Qt::AlignLeft);
    column->addStretch(1);

    area->setWidget(form);
    return area;
}

QWidget* OnboardingScreen::buildPictures()
{
    FrameClock& clock = m_container.read(frameClockProvider());
    auto* holder = new QWidget;
    auto* flow = new FlowLayout(holder, kCardGap);
    for (const QString& emoji : kAvatars) {
        auto* card = new BigCard(clock);
        card->setObjectName(QStringLiteral("picture:") + emoji);
        // The emoji doubles as the card's identity: refreshChoices() compares the accessible name
        // with m_avatar, so a different accessible name would lose the chosen border.
        card->setAccessibleName(emoji);
        card->setColor(Qt::white);
        card->setRadius(kCardRadius);
        card->setPadding(kCardPadding);
        card->setContent(onboarding::emojiLabel(emoji, kAvatarPx));
        // The handler holds its own copy of the emoji, as it runs long after the loop has ended.
        card->setOnTap([this, emoji] {
            m_container.read(sfxProvider()).play(Sfx::tap);
            m_avatar = emoji;
            refreshChoices();
        });
        flow->addWidget(card);
        m_pictureCards.append(card);
    }
    return holder;
}

QWidget* OnboardingScreen::buildGrades()
{
    FrameClock& clock = m_container.read(frameClockProvider());
    auto* holder = new QWidget;
    auto* flow = new FlowLayout(holder, kChipGap);
    m_gradeGroup = new QButtonGroup(this);
    m_gradeGroup->setExclusive(true);
    for (int grade = 1; grade <= 3; ++grade) {
        auto* chip = new ChoiceChip(clock, QString());
        chip->setObjectName(QStringLiteral("grade:%1").arg(grade));
        // The group id is the grade itself, so idClicked delivers it directly and refreshChoices()
        // finds the chip by m_grade.
        m_gradeGroup->addButton(chip, grade);
        flow->addWidget(chip);
        // The order matters: refreshTexts() labels chip i with grade i + 1.
        m_gradeChips.append(chip);
    }
    // idClicked comes from clicks only, not from setChecked(), so refreshChoices() cannot set this
    // off again.
    connect(m_gradeGroup, &QButtonGroup::idClicked, this, [this](int grade) {
        m_grade = grade;
        refreshChoices();
    });
    return holder;
}

void OnboardingScreen::addGenderChoice(QVBoxLayout* column)
{
    m_genderLabel = plainLabel(QString(), cairoFont(kLabelPx, 800));
    column->addWidget(m_genderLabel);
    column->addSpacing(kLabelGap);
    m_gender = new GenderChoice(m_container.read(frameClockProvider()));
    m_gender->setObjectName(QStringLiteral("genderChoice"));
    // Only the sound is handled here; the choice stays in the widget, and start() reads it through
    // gender().
    m_gender->setOnChoose([this](std::optional<Gender>) { m_container.read(sfxProvider()).play(Sfx::tap); });
    column->addLayout(atReadingStart(m_gender));
}

std::optional<Gender> OnboardingScreen::gender() const
{
    return m_gender->gender();
}

QString OnboardingScreen::name() const
{
    return m_name->text();
}

// Both the state of the start button and start() itself go by this. m_starting stays set once a
// start has begun, so later changes of name, picture or grade cannot enable the button again.
bool OnboardingScreen::canStart() const
{
    return !m_starting && NameInput::hasVisibleChar(name());
}

// Takes off the room for the bubble, and for the back button when it is there, and sizes the
// mascot for the rest; no value means she is left out.
std::optional<double> OnboardingScreen::mascotSizeFor(double columnHeight, bool withBack)
{
    return tikoSizeFor(columnHeight - (withBack ? kBackRoom : 0) - kBubbleRoom);
}

void OnboardingScreen::refreshTexts()
{
    const AppLang lang = m_container.read(uiLangProvider()).value();
    const NumFmt fmt = m_container.read(numFmtProvider(), lang).value();
    const Texts t = textsFor(lang);
    m_bubble->setLang(lang);
    m_bubble->setText(t.greeting);
    m_title->setText(t.title);
    m_back->setTooltip(backButtonName(lang));
    // If this reports an index change, the queued chooseLanguage() finds the language already set
    // and does nothing, so the two do not chase each other.
    m_language->setCurrentIndex(lang == AppLang::en ? 1 : 0);
    m_language->setAccessibleName(lang == AppLang::en ? QStringLiteral("Language") : QStringLiteral("اللغة"));
    m_name->setLabel(t.nameLabel);
    m_name->lineEdit()->setAccessibleName(t.nameLabel);
    m_pictureLabel->setText(t.pictureLabel);
    m_gradeLabel->setText(t.gradeLabel);
    for (int i = 0; i < m_gradeChips.size(); ++i)
        m_gradeChips[i]->setText(t.gradePrefix + fmt.n(i + 1));
    m_startButton->setText(t.start);
    const GenderTexts g = genderTextsFor(lang);
    m_genderLabel->setText(g.label);
    m_gender->setTexts(g.boy, g.girl);
}

void OnboardingScreen::refreshBack()
{
    // A way back is offered only once a profile exists. The button takes height from the column,
    // so the mascot is sized again afterwards.
    const bool any = !m_container.read(profilesProvider()).state().profiles.isEmpty();
    m_back->setVisible(any);
    layoutMascot();
}

void OnboardingScreen::refreshChoices()
{
    for (BigCard* card : std::as_const(m_pictureCards)) {
        const bool chosen = card->accessibleName() == m_avatar;
        // No value takes the border away, which clears the mark from the card chosen before.
        card->setBorderColor(chosen ? std::optional<QColor>(palette::accent) : std::nullopt);
    }
    // The group unchecks the others itself.
    if (QAbstractButton* chip = m_gradeGroup->button(m_grade))
        chip->setChecked(true);
    m_startButton->setEnabled(canStart());
}

void OnboardingScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutMascot();
}

void OnboardingScreen::layoutMascot()
{
    // Computed from the screen's own height, as the column may not have its new size yet: a height
    // of 600 leaves 600 - 48 = 552.
    const double columnHeight = height() - 2 * kMargin;
    // isHidden() is asked rather than isVisible(), which is false for every child until the screen
    // itself is shown.
    const std::optional<double> size = mascotSizeFor(columnHeight, !m_back->isHidden());
    m_tiko->setVisible(size.has_value());
    int room = 0;
    if (size) {
        m_tiko->setMascotSize(*size);
        m_tiko->resize(m_tiko->sizeHint());
        // The room runs from the top of her box to the bottom of the widget, rounded up so that no
        // fraction reaches into the bubble's area: a height of 200 and a box top of 40.5 give
        // 159.5, so 160.
        room = int(std::ceil(m_tiko->height() - m_tiko->boxRect().top()));
    }
    m_mascotRoom->changeSize(0, room, QSizePolicy::Minimum, QSizePolicy::Fixed);
    // A spacer altered by changeSize() takes effect only once its layout is invalidated.
    m_mascotColumn->layout()->invalidate();
    // The column may keep its size and so send no resize event, which is why she is placed here as
    // well.
    placeMascot();
}

void OnboardingScreen::placeMascot()
{
    const QSize box = m_tiko->size();
    // Centred at the bottom edge, over the spacer. The part above her box overlaps the bubble's
    // area, so she is raised to the front afterwards.
    m_tiko->move((m_mascotColumn->width() - box.width()) / 2, m_mascotColumn->height() - box.height());
    m_tiko->raise();
}

void OnboardingScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The name is what the screen asks first: typing can begin at once.
    m_name->setFocus(Qt::OtherFocusReason);
}

bool OnboardingScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_mascotColumn && event->type() == QEvent::Resize)
        placeMascot();
    return QWidget::eventFilter(watched, event);
}

void OnboardingScreen::chooseLanguage(int index)
{
    const AppLang lang = index == 1 ? AppLang::en : AppLang::ar;
    SettingsNotifier& settings = m_container.read(settingsProvider());
    if (settings.state().lang == lang)
        return;
    // Saved at once; the whole program follows the interface language.
    settings.update([lang](const AppSettings& s) { return s.copyWith(lang); });
}

// Speaks the same string the bubble shows, in the language current at the time of the call.
void OnboardingScreen::greet()
{
    const AppLang lang = m_container.read(uiLangProvider()).value();
    m_container.read(narratorProvider()).speak(textsFor(lang).greeting, lang);
}

void OnboardingScreen::start()
{
    // Enter in the name field gets here even while the start button is disabled, so the check is
    // made again.
    if (!canStart())
        return;
    // One profile per Start, even when the save takes a while.
    m_starting = true;
    m_startButton->setEnabled(false);
    m_container.read(sfxProvider()).play(Sfx::star);
    // The save may finish after this screen is gone. The callback therefore does not use `this`:
    // it holds a guarded pointer and the container, which must outlive the save.
    QPointer<OnboardingScreen> self(this);
    ProviderContainer& container = m_container;
    // A failed save is logged by the profiles; the child is in memory and
    // plays on.
    const Gender child = gender().value_or(Gender::boy);
    // Boy is only the fallback for the wording of the welcome; the profile gets gender() as it is,
    // possibly unset.
    container.read(profilesProvider()).add(name(), m_avatar, m_grade, gender()).onDone([self, &container, child] {
        // Read when the save is done, so the welcome uses the language current at that moment.
        const AppLang lang = container.read(uiLangProvider()).value();
        // Spoken even if the screen is gone; only the move to the home route needs it alive.
        container.read(narratorProvider()).speak(TikoLines::welcome(child).display(lang), lang);
        if (self)
            container.read(routerProvider()).go(paths::home());
    });
}

} // namespace tiko
