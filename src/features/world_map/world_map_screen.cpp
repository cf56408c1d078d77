/*
 * Shows one subject's page: a top row that lives as long as the screen, and below it a body that
 * is swapped between an empty page, a spinner, an error text and the map. rebuild picks the body
 * from the active profile and the state of the curriculum, and showBody puts it in place. Changes
 * of profile, language or digits update the existing map where they can, which keeps its scroll
 * position; a new grade or a missing profile goes through rebuild. m_map is set only while the
 * body is a map, so the other methods test it first.
 */
#include "features/world_map/world_map_screen.h"

#include "core/router/paths.h"
#include "widgets/accessibility.h"
#include "widgets/language_watch.h"
#include "widgets/plain_label.h"
#include "content/tiko_lines.h"
#include "core/providers/providers.h"
#include "core/theme.h"
#include "core/voice_providers.h"
#include "features/world_map/map_stops.h"
#include "features/world_map/world_map.h"
#include "core/animation_providers.h"
#include "widgets/paint_helpers.h"
#include "widgets/round_icon_button.h"
#include "widgets/speech_bubble.h"
#include "widgets/spinner.h"
#include "widgets/tiko_character.h"
#include "widgets/tiko_picture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

namespace tiko {

namespace {
constexpr double kTintToWhite = 0.85;
constexpr int kPadH = 16;
constexpr int kPadTop = 10;
constexpr int kEmojiPx = 34;
constexpr int kLabelPx = 28;
constexpr int kFailurePx = 20;
constexpr double kMascotSize = 56;

struct Texts {
    QString failed;
};

Texts textsFor(AppLang lang)
{
    if (lang == AppLang::en)
        return {.failed = QStringLiteral("Couldn't load the lessons")};
    return {.failed = QStringLiteral("حدث خطأ في تحميل الدروس")};
}

} // namespace

WorldMapScreen::WorldMapScreen(ProviderContainer& container, Subject subject, QWidget* parent)
    : QWidget(parent), m_container(container), m_subject(subject)
{
    setObjectName(QStringLiteral("WorldMapScreen"));
    // A plain child widget does not paint its palette's Window colour by itself, so the tint set
    // below would not show without this.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background());
    setPalette(pal);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, kPadTop, 0, 0);
    column->setSpacing(0);
    m_top = buildTopRow();
    column->addWidget(m_top);

    connect(&container.read(activeProfileProvider()), &NotifierBase::changed, this, &WorldMapScreen::onProfile);
    followLanguageAndDigits(
        container, this,
        [this] {
            // An existing map is translated in place. Only the other bodies are rebuilt, since
            // refreshTexts does not reach them.
            refreshTexts();
            if (!m_map)
                rebuild(); // the loading or failure text in the new language
        },
        [this] { refreshTexts(); });
    // Comes after buildTopRow because it uses the top row, the label and the character at once.
    rebuild();
}

WorldMap* WorldMapScreen::map() const
{
    return m_map;
}

QColor WorldMapScreen::background() const
{
    return mixed(QColor::fromRgba(color(m_subject)), Qt::white, kTintToWhite);
}

QWidget* WorldMapScreen::buildTopRow()
{
    FrameClock& clock = m_container.read(frameClockProvider());
    auto* top = new QWidget;
    auto* row = new QHBoxLayout(top);
    row->setContentsMargins(kPadH, 0, kPadH, 0);
    row->setSpacing(10);
    auto* home = new RoundIconButton(clock, Icon::home);
    m_home = home;
    home->setObjectName(QStringLiteral("homeButton"));
    home->setOnTap([this] { m_container.read(routerProvider()).go(paths::home()); });
    row->addWidget(home);
    QLabel* emojiLabel = plainLabel(cairoFont(kEmojiPx, 400));
    emojiLabel->setText(emoji(m_subject));
    row->addWidget(emojiLabel);
    m_label = plainLabel(cairoFont(kLabelPx, 900));
    m_label->setObjectName(QStringLiteral("subjectLabel"));
    row->addWidget(m_label);
    row->addStretch(1);
    m_bubble = new SpeechBubble(clock);
    m_bubble->setObjectName(QStringLiteral("mapBubble"));
    m_bubble->setMaxLines(1);
    row->addWidget(m_bubble, 0, Qt::AlignVCenter);
    m_tiko = new TikoCharacter(clock, m_container.read(tikoPictureProvider()), TikoMood::idle, 0, kMascotSize);
    row->addWidget(m_tiko, 0, Qt::AlignVCenter);
    return top;
}

void WorldMapScreen::showBody(QWidget* body)
{
    // Deletion waits for the event loop, so a handler still running in the old body can finish.
    if (m_body)
        m_body->deleteLater();
    m_body = body;
    // The bodies are created without a parent; adding one to the layout makes this screen its
    // owner.
    layout()->addWidget(body);
    // The top row has no stretch, so the body takes all the height left over.
    static_cast<QVBoxLayout*>(layout())->setStretchFactor(body, 1);
}

void WorldMapScreen::onProfile()
{
    const std::optional<Profile> active = m_container.read(activeProfileProvider()).value();
    // A curriculum belongs to one grade, so going from grade 2 to 3 needs a new map, while new
    // results within grade 2 only refresh the stops. With no child m_grade is 0, so the next child
    // of any other grade also lands here.
    if (!active || active->grade != m_grade) {
        rebuild();
        return;
    }
    m_tiko->setOutfit(active->outfit);
    if (m_map)
        m_map->setProfile(*active);
}

// Starts from a clean state each time, so it can run again at any moment: from the constructor, on
// a profile or language change, or when the curriculum reports a change. Each way out passes
// exactly one new body to showBody.
void WorldMapScreen::rebuild()
{
    m_error.clear();
    m_loading = false;
    // Cleared before the old body goes, so that refreshTexts below does not translate a map about
    // to be replaced.
    m_map = nullptr;
    const std::optional<Profile> active = m_container.read(activeProfileProvider()).value();
    m_top->setVisible(bool(active));
    if (!active) {
        m_grade = 0;
        showBody(new QWidget);
        return;
    }
    m_grade = active->grade;
    m_tiko->setOutfit(active->outfit);
    refreshTexts();
    AsyncValue<SubjectContent>& content
        = m_container.read(subjectContentProvider(), GradeSubject{m_grade, m_subject});
    if (content.isLoading()) {
        m_loading = true;
        auto* holder = new QWidget;
        auto* l = new QVBoxLayout(holder);
        l->addWidget(new Spinner(m_container.read(frameClockProvider())), 0, Qt::AlignCenter);
        showBody(holder);
        // A language change while loading runs rebuild again and reaches this line a second time;
        // the unique connection keeps one change from then causing several rebuilds.
        connect(&content, &NotifierBase::changed, this, &WorldMapScreen::rebuild, Qt::UniqueConnection);
        return;
    }
    if (content.hasError()) {
        // The language is fixed into the text here, which is why a language change has to rebuild
        // the failure page.
        m_error = textsFor(m_container.read(uiLangProvider()).value()).failed + QLatin1Char('\n')
            + content.errorMessage();
        QLabel* label = plainLabel(cairoFont(kFailurePx, 700));
        label->setObjectName(QStringLiteral("mapError"));
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setText(m_error);
        showBody(label);
        return;
    }
    // The value is read only now that loading and failure are both ruled out.
    auto* map = new WorldMap(m_container.read(frameClockProvider()), m_subject, content.value(), *active);
    map->setOnStopTapped([this](const MapStop& stop) { openStop(stop); });
    m_map = map;
    // The call above ran without a map, so the new one still needs its language and digits before
    // it is shown.
    refreshTexts();
    showBody(map);
}

void WorldMapScreen::refreshTexts()
{
    const AppLang lang = m_container.read(uiLangProvider()).value();
    const NumFmt fmt = m_container.read(numFmtProvider(), lang).value();
    m_label->setText(fmt.text(label(m_subject)));
    m_home->setTooltip(homeButtonName(lang));
    m_bubble->setLang(lang);
    m_bubble->setText(TikoLines::mapBubble(addressedAs(m_container.read(activeProfileProvider()).value())).display(lang));
    if (m_map)
        m_map->setLang(lang, fmt);
}

// A closed stop answers with a sound and leaves the child on the map; only an unlocked one opens
// its lesson.
void WorldMapScreen::openStop(const MapStop& stop)
{
    SoundEffects& sfx = m_container.read(sfxProvider());
    if (!stop.unlocked) {
        sfx.play(Sfx::wrong);
        return;
    }
    sfx.play(Sfx::tap);
    // The id goes into the path as one segment, whatever it contains.
    const QString id = QString::fromUtf8(QUrl::toPercentEncoding(stop.lesson.id));
    // An id such as "a/b" arrives here as "a%2Fb"; a bare slash would split it into two segments.
    m_container.read(routerProvider()).push(paths::lesson(m_subject, id));
}

} // namespace tiko
