/*
 * Puts a lesson on screen and keeps it in step with its player. The constructor creates the
 * player, then a scope holding all the widgets, and from there the player's signals drive the
 * display: a stage change swaps the body beside the mascot, a question change swaps the view
 * inside the playing body, and other changes rewrite bubble, mood and progress in place. Taps and
 * question reports go the other way, into the player, and come back as signals. Labels that exist
 * in one stage only sit in guarded pointers, so the refresh methods can run in any stage.
 */
#include "features/lesson/lesson_player_view.h"

#include "core/router/paths.h"
#include "widgets/plain_label.h"
#include "core/providers/providers.h"
#include "content/tiko_lines.h"
#include "core/theme.h"
#include "widgets/flow_layout.h"
#include "features/games/common/question_view.h"
#include "features/lesson/lesson_progress_bar.h"
#include "features/lesson/lesson_scope.h"
#include "features/lesson/lesson_texts.h"
#include "features/lesson/question_stage.h"
#include "features/lesson/star_pop.h"
#include "core/animation_providers.h"
#include "widgets/bare_scroll_area.h"
#include "widgets/plain_label.h"
#include "widgets/primary_button.h"
#include "widgets/round_icon_button.h"
#include "widgets/speech_bubble.h"
#include "widgets/tiko_character.h"
#include "widgets/tiko_picture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTextDocument>
#include <QVBoxLayout>

namespace tiko {

namespace {

constexpr int kPadH = 12;
constexpr int kPadV = 8;
constexpr int kGap = 6;
constexpr int kRowGap = 12;
constexpr double kMascotShare = 0.55;
constexpr double kMascotMin = 90;
constexpr double kMascotMax = 190;
constexpr double kPanelFromMascot = 1.15;
constexpr double kPanelShare = 0.24;
constexpr int kButtonGap = 10;

} // namespace

// The player is made in the initializer list because the builders called below already read its
// lesson, and the scope keeps a reference to it.
LessonPlayerView::LessonPlayerView(ProviderContainer& container, Subject subject, Lesson lesson,
                                   SubjectContent content, QWidget* parent)
    : QWidget(parent),
      m_container(container),
      m_subject(subject),
      m_player(std::make_unique<LessonPlayer>(container, subject, std::move(lesson), std::move(content)))
{
    setObjectName(QStringLiteral("LessonPlayerView"));
    // The scope must stay an ancestor of the question views: LessonScope::of() finds it by
    // climbing the parent chain and throws if there is none.
    m_scope = new LessonScope(container, *m_player, this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_scope);

    auto* column = new QVBoxLayout(m_scope);
    column->setContentsMargins(kPadH, kPadV, kPadH, kPadV);
    column->setSpacing(0);
    column->addWidget(buildTopBar());
    column->addSpacing(kGap);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(buildSidePanel());
    row->addSpacing(kRowGap);
    m_stageHolder = new QWidget;
    // The layout installs itself on the holder. showStage() takes it back from there with an
    // unchecked cast, so it has to remain a QStackedLayout.
    new QStackedLayout(m_stageHolder);
    row->addWidget(m_stageHolder, 1);
    column->addLayout(row, 1);

    connect(m_player.get(), &LessonPlayer::changed, this, &LessonPlayerView::refresh);
    connect(m_player.get(), &LessonPlayer::stageChanged, this, &LessonPlayerView::showStage);
    // A question change outside the playing stage has no view to fill; when playing starts,
    // showStage() asks for the question itself.
    connect(m_player.get(), &LessonPlayer::questionChanged, this, [this] {
        if (m_player->stage() == LessonPlayer::Stage::playing)
            showQuestion();
    });
    connect(&container.read(uiLangProvider()), &NotifierBase::changed, this, &LessonPlayerView::refreshTexts);
    connect(m_scope, &LessonScope::changed, this, &LessonPlayerView::refresh);
    connect(&container.read(activeProfileProvider()), &NotifierBase::changed, this, &LessonPlayerView::refresh);
    // The signals connected above report later changes only, so the first body and the first texts
    // are put in by hand.
    showStage();
    refresh();
}

// Left to Qt, the scope would be deleted in the QWidget destructor, which runs after the members,
// and so the player, are gone.
LessonPlayerView::~LessonPlayerView()
{
    // The views use the player; they go first.
    delete m_scope;
}

double LessonPlayerView::mascotSizeFor(double availableHeight)
{
    // The limits win at both ends: a height of 100 would give 55 and is raised to 90, a height of
    // 400 would give 220 and is cut to 190.
    return std::clamp(kMascotShare * availableHeight, kMascotMin, kMascotMax);
}

double LessonPlayerView::sidePanelWidthFor(double mascot, double availableWidth)
{
    // The panel is at least a little wider than the mascot, and grows with a wide stage: a mascot
    // of 190 asks for 218.5, but a width of 1200 asks for 288, so 288 is used.
    return std::max(kPanelFromMascot * mascot, kPanelShare * availableWidth);
}

double LessonPlayerView::mascotSize() const
{
    // Reads back the property that layoutSidePanel() stores; until the first layout it is unset
    // and the result is 0.
    return m_tiko ? m_tiko->property("mascotSize").toDouble() : 0.0;
}

int LessonPlayerView::sidePanelWidth() const
{
    return m_sidePanel->width();
}

QWidget* LessonPlayerView::currentQuestionView() const
{
    // Null in the intro and the results, where showStage() leaves no question stage.
    return m_questionStage ? m_questionStage->current() : nullptr;
}

QWidget* LessonPlayerView::buildTopBar()
{
    FrameClock& clock = m_container.read(frameClockProvider());
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* close = new RoundIconButton(clock, Icon::close);
    close->setObjectName(QStringLiteral("closeButton"));
    m_close = close;
    close->setOnTap([this] { goTo(paths::subject(m_subject)); });
    row->addWidget(close);
    row->addSpacing(12);
    row->addWidget(plainLabel(m_player->lesson().emoji, appFont(28, QFont::Normal)));
    row->addSpacing(6);
    m_title = plainLabel(QString(), appFont(20, QFont::Black));
    m_title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    row->addWidget(m_title);
    row->addSpacing(12);
    m_progress = new LessonProgressBar(clock, QColor::fromRgba(color(m_subject)));
    // The bar alone has a stretch factor, so it takes the width the button, emoji and title leave
    // over.
    row->addWidget(m_progress, 1);
    return bar;
}

QWidget* LessonPlayerView::buildSidePanel()
{
    FrameClock& clock = m_container.read(frameClockProvider());
    m_sidePanel = new QWidget;
    auto* column = new QVBoxLayout(m_sidePanel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_bubbleArea = bareScrollArea();
    auto* inner = new QWidget;
    auto* innerColumn = new QVBoxLayout(inner);
    innerColumn->setContentsMargins(0, 0, 0, 0);
    // Spare height goes above the bubble, which keeps a short text close to the mascot below.
    innerColumn->addStretch(1);
    m_bubble = new SpeechBubble(clock);
    m_bubble->setMaxLines(4);
    m_bubble->setOnSpeak([this] { m_player->speakBubble(); });
    innerColumn->addWidget(m_bubble);
    m_bubbleArea->setWidget(inner);
    // Only the bubble's area stretches; the mascot keeps its own height and a long text has to
    // scroll instead of pushing it down.
    column->addWidget(m_bubbleArea, 1);
    column->addSpacing(kGap);
    m_tiko = new TikoCharacter(clock, m_container.read(tikoPictureProvider()));
    column->addWidget(m_tiko, 0, Qt::AlignHCenter | Qt::AlignBottom);
    return m_sidePanel;
}

QWidget* LessonPlayerView::buildIntro()
{
    const LessonTexts t = lessonTexts(m_container.read(uiLangProvider()).value());
    auto* intro = new QWidget;
    auto* column = new QVBoxLayout(intro);
    column->addStretch(1);
    auto* emoji = plainLabel(m_player->lesson().emoji, appFont(90, QFont::Normal));
    emoji->setAlignment(Qt::AlignCenter);
    column->addWidget(emoji);
    // Left empty here: showStage() ends with refreshTexts(), which fills it, and a later language
    // change rewrites it the same way.
    m_introTitle = plainLabel(QString(), appFont(30, QFont::Black));
    m_introTitle->setAlignment(Qt::AlignCenter);
    m_introTitle->setWordWrap(true);
    column->addWidget(m_introTitle);
    column->addSpacing(16);
    auto* go = new PrimaryButton(m_container.read(frameClockProvider()), t.letsGo);
    go->setObjectName(QStringLiteral("letsGoButton"));
    go->setLeadingIcon(Icon::play);
    go->setColors(QColor::fromRgba(color(m_subject)), Qt::white);
    connect(go, &QAbstractButton::clicked, this, [this] { m_player->begin(); });
    column->addWidget(go, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return intro;
}

// Takes a snapshot: stars, first-try count, sticker and the end of the day are read once and not
// updated afterwards, so the player must have settled them before it announces the results stage.
QWidget* LessonPlayerView::buildResults()
{
    const AppLang ui = m_container.read(uiLangProvider()).value();
    const LessonTexts t = lessonTexts(ui);
    const NumFmt fmt = m_container.read(numFmtProvider(), ui).value();
    FrameClock& clock = m_container.read(frameClockProvider());

    QScrollArea* scroll = bareScrollArea(nullptr, Qt::Vertical | Qt::Horizontal);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->addStretch(1);
    auto* stars = new StarPop(clock, m_player->stars(), 76);
    column->addWidget(stars, 0, Qt::AlignHCenter);
    stars->pop();
    column->addSpacing(6);
    m_summary = plainLabel(firstTryRight(fmt, m_player->firstTryCount(), m_player->totalQuestions()),
                           appFont(20, QFont::Bold));
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setAlignment(Qt::AlignCenter);
    m_summary->setWordWrap(true);
    column->addWidget(m_summary);
    if (m_player->gotSticker()) {
        column->addSpacing(6);
        const QString won = TikoLines::newSticker(m_player->child()).display(ui);
        auto* sticker = plainLabel(QStringLiteral("🎁 ") + won, appFont(20, QFont::Black), palette::pink);
        sticker->setObjectName(QStringLiteral("stickerLine"));
        sticker->setAlignment(Qt::AlignCenter);
        sticker->setWordWrap(true);
        column->addWidget(sticker);
    }
    // A "Play again" whose new questions could not be built says why; the
    // buttons stay, so the child can go back or try once more.
    m_problem = plainLabel(QString(), appFont(18, QFont::Bold), palette::ink);
    m_problem->setObjectName(QStringLiteral("lessonError"));
    m_problem->setAlignment(Qt::AlignCenter);
    m_problem->setWordWrap(true);
    // Stays hidden until refresh() finds an error in the player.
    m_problem->hide();
    column->addWidget(m_problem);
    column->addSpacing(14);

    // The buttons wrap onto more rows rather than widen the stage.
    auto* buttonRow = new QWidget;
    auto* buttons = new FlowLayout(buttonRow, kButtonGap);
    // This choice is fixed when the results are built; time that runs out later is caught in the
    // handlers of addResultButtons().
    if (m_player->endsDay()) {
        // The day's play is over: home, where Tiko rests, is the only way on.
        auto* home = new PrimaryButton(clock, t.home);
        home->setObjectName(QStringLiteral("homeButton"));
        home->setLeadingIcon(Icon::home);
        home->setColors(palette::accent, Qt::white);
        connect(home, &QAbstractButton::clicked, this, [this] { goTo(paths::home()); });
        buttons->addWidget(home);
    } else {
        addResultButtons(buttons);
    }
    column->addWidget(buttonRow);
    column->addStretch(1);
    scroll->setWidget(body);
    return scroll;
}

void LessonPlayerView::addResultButtons(FlowLayout* buttons)
{
    const AppLang ui = m_container.read(uiLangProvider()).value();
    const LessonTexts t = lessonTexts(ui);
    FrameClock& clock = m_container.read(frameClockProvider());
    buttons->addWidget(newMapButton(m_container, m_subject, ui));
    auto* again = new PrimaryButton(clock, t.again);
    again->setObjectName(QStringLiteral("againButton"));
    again->setLeadingIcon(Icon::replay);
    again->setColors(palette::pink, Qt::white);
    // The time may run out while the results are on screen: then both
    // ways to more play lead home instead.
    connect(again, &QAbstractButton::clicked, this, [this] {
        if (m_player->playTimeIsUp())
            goTo(paths::home());
        else
            m_player->playAgain();
    });
    buttons->addWidget(again);
    // The last lesson in the curriculum order has no successor, and then the button is left out.
    if (const std::optional<Lesson> next = m_player->nextLesson()) {
        auto* nextButton = new PrimaryButton(clock, t.next);
        nextButton->setObjectName(QStringLiteral("nextButton"));
        nextButton->setLeadingIcon(Icon::arrow);
        nextButton->setColors(QColor::fromRgba(color(m_subject)), Qt::white);
        // The handler holds its own copy of the path, since `next` ends with this block, but asks
        // about the play time only when tapped.
        const QString path = paths::lesson(m_subject, next->id);
        connect(nextButton, &QAbstractButton::clicked, this,
                [this, path] { goTo(m_player->playTimeIsUp() ? paths::home() : path); });
        buttons->addWidget(nextButton);
    }
}

void LessonPlayerView::showStage()
{
    auto* stack = static_cast<QStackedLayout*>(m_stageHolder->layout());
    // The old body may contain the very button whose click led here, as with "Let's go!". Deleting
    // it at once would destroy that button inside its own handler; deleteLater() waits for the
    // event loop.
    if (m_stageBody)
        m_stageBody->deleteLater();
    // The question stage was itself the old body. A pointer left behind would let showQuestion()
    // and currentQuestionView() reach a widget about to be deleted.
    m_questionStage = nullptr;
    switch (m_player->stage()) {
    case LessonPlayer::Stage::intro: m_stageBody = buildIntro(); break;
    case LessonPlayer::Stage::results: m_stageBody = buildResults(); break;
    case LessonPlayer::Stage::playing:
        m_questionStage = new QuestionStage(m_container.read(frameClockProvider()));
        m_stageBody = m_questionStage;
        break;
    }
    stack->addWidget(m_stageBody);
    // Adding a widget to a stack that already has one does not bring it to the front, and the old
    // body is still there until its delayed deletion.
    stack->setCurrentWidget(m_stageBody);
    // Entering the playing stage must not depend on a question signal coming after it, so the
    // first view is made here.
    if (m_questionStage)
        showQuestion();
    refreshTexts();
}

void LessonPlayerView::showQuestion()
{
    if (!m_questionStage)
        return;
    LessonPlayer* player = m_player.get();
    // The run is part of the key, so after "Play again" a question gets a new view even where its
    // activity and question numbers repeat.
    const QString key = player->questionKey();
    // The stage change and the question change of one step both land here;
    // the question on screen stays.
    if (QWidget* shown = m_questionStage->current(); shown && shown->objectName() == QStringLiteral("question:") + key)
        return;
    // The key is captured by value, as it was when the view was made. A report that arrives after
    // the player has moved on no longer matches and is dropped, so it cannot count for the next
    // question.
    QWidget* view = createQuestionView(*m_scope, player->currentActivityType(), player->currentQuestion(),
                                       [player, key](bool firstTry) {
                                           // Only the question on screen may report.
                                           if (player->questionKey() == key)
                                               player->onQuestionDone(firstTry);
                                       });
    // The name doubles as the record of what is on screen: the check above compares it on the next
    // call.
    view->setObjectName(QStringLiteral("question:") + key);
    m_questionStage->showView(view);
}

// Two languages meet here. The bubble uses the player's language and formatter, which are English
// in an English lesson, while the progress and the error line follow the interface.
void LessonPlayerView::refresh()
{
    const NumFmt fmt = m_player->fmt();
    m_bubble->setLang(m_player->lang());
    m_bubble->setText(fmt.text(m_player->bubble()));
    m_tiko->setMood(m_player->mood());
    const std::optional<Profile> active = m_container.read(activeProfileProvider()).value();
    // Without an active profile the mascot falls back to outfit 0.
    m_tiko->setOutfit(active ? active->outfit : 0);
    const AppLang ui = m_container.read(uiLangProvider()).value();
    m_progress->setProgress(m_player->progress(), m_container.read(numFmtProvider(), ui).value());
    if (m_problem) {
        const std::optional<QString>& error = m_player->error();
        const QString failed = lessonTexts(ui).failed;
        // The general message comes first and the player's reason on a line below; once the error
        // is gone the label is emptied and hidden again.
        m_problem->setText(error ? failed + QLatin1Char('\n') + *error : QString());
        m_problem->setVisible(error.has_value());
    }
}

void LessonPlayerView::refreshTexts()
{
    const AppLang ui = m_container.read(uiLangProvider()).value();
    const QString title = m_player->lesson().title.display(ui);
    // The title gets a third of the view's width but no less than 80 pixels: 900 wide allows 300,
    // while 200 wide would allow 66 and gets 80. The tool tip keeps the full title.
    m_title->setText(m_title->fontMetrics().elidedText(title, Qt::ElideRight, std::max(80, width() / 3)));
    // A tool tip that looks like markup is read as markup; a title is text.
    m_title->setToolTip(Qt::mightBeRichText(title) ? Qt::convertFromPlainText(title) : title);
    if (m_introTitle)
        m_introTitle->setText(title);
    const LessonTexts t = lessonTexts(ui);
    m_close->setTooltip(t.close);
    m_bubble->setSpeakerName(t.hearAgain);
}

void LessonPlayerView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutSidePanel();
    // The title is cut to a share of the width, so each new size needs it cut afresh from the full
    // text.
    refreshTexts();
}

void LessonPlayerView::layoutSidePanel()
{
    const int topBar = 52;
    // A fixed 52 stands for the top bar's height. A view 800 by 400 leaves 400 - 16 - 52 - 6 =
    // 326, so the mascot is 179.3; the width left is 776, and the panel becomes the larger of
    // 206.2 and 186.2, truncated to 206.
    const double availableHeight = height() - 2 * kPadV - topBar - kGap;
    const double availableWidth = width() - 2 * kPadH;
    const double s = mascotSizeFor(availableHeight);
    m_tiko->setMascotSize(s);
    m_tiko->setProperty("mascotSize", s);
    m_sidePanel->setFixedWidth(int(sidePanelWidthFor(s, availableWidth)));
}

void LessonPlayerView::goTo(const QString& path)
{
    m_container.read(routerProvider()).go(path);
}

} // namespace tiko
