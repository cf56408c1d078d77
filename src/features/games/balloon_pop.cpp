/*
 * Plays a choice question as a sky of balloons, taking language, digits, clock and speech from the
 * lesson scope. A tapped balloon reaches onPop through the game's callback; the answer turns the
 * question to solved and reports back after a delay, while another option adds a mistake and plays
 * the hint. When the scope changes, refreshTexts rewrites the prompt, the picture and the balloon
 * labels in place, so the mistakes and the solved state survive.
 */
#include "features/games/balloon_pop.h"

#include "core/providers/providers.h"
#include "core/theme.h"
#include "features/games/balloon_game.h"
#include "features/games/option_label.h"
#include "features/games/prompt_text.h"
#include "features/games/visual_view.h"
#include "features/lesson/lesson_player.h"
#include "features/lesson/lesson_scope.h"
#include "platform/game/game_surface.h"

#include <QLinearGradient>
#include <QVBoxLayout>

namespace tiko {

namespace {
constexpr double kPromptSize = 22;
constexpr double kPromptLineHeight = 1.3;
constexpr int kPromptLines = 2;
constexpr int kVisualShare = 2;
constexpr int kGameShare = 5;
constexpr int kGap = 4;

Qt::LayoutDirection directionOf(AppLang lang)
{
    return isRightToLeft(lang) ? Qt::RightToLeft : Qt::LeftToRight;
}
} // namespace

BalloonPopActivity::BalloonPopActivity(LessonScope& scope, const ChoiceQuestion& question,
                                       std::function<void(bool)> onDone, QWidget* parent)
    : QWidget(parent), m_scope(scope), m_question(question), m_onDone(std::move(onDone))
{
    setObjectName(QStringLiteral("BalloonPopActivity"));
    build();
    // Connected after build(), because refreshTexts uses the prompt, game and surface without
    // checking them.
    connect(&scope, &LessonScope::changed, this, &BalloonPopActivity::refreshTexts);
    // After the first frame: read the prompt.
    scope.container().read(schedulerProvider()).after(0, this, [this] { announce(); });
}

QStringList BalloonPopActivity::labels() const
{
    const NumFmt fmt = m_scope.fmt();
    QStringList out;
    for (const ChoiceOption& option : m_question.options)
        out.append(OptionLabel::textOf(option, fmt));
    return out;
}

void BalloonPopActivity::build()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_prompt = new PromptText;
    m_prompt->setStyle(kPromptSize, kPromptLineHeight, kPromptLines);
    column->addWidget(m_prompt);
    if (m_question.visual) {
        m_visual = new VisualView(*m_question.visual, m_scope.lang(), m_scope.fmt());
        column->addWidget(m_visual, kVisualShare);
    }
    column->addSpacing(kGap);

    auto game = std::make_unique<BalloonGame>(labels(), directionOf(m_scope.lang()),
                                              [this](int index) { return onPop(index); });
    // The surface takes ownership in the next line and leaves the unique_ptr empty, so the plain
    // pointer has to be taken first.
    m_game = game.get();
    m_surface = new GameSurface(m_scope.clock(), std::move(game));
    m_surface->setObjectName(QStringLiteral("balloonSky"));
    QLinearGradient sky(0, 0, 0, 1);
    // Object mode maps 0 to 1 onto the painted shape, so the colours stretch with the surface's
    // height.
    sky.setCoordinateMode(QGradient::ObjectMode);
    sky.setColorAt(0, palette::balloons::skyTop);
    sky.setColorAt(1, palette::balloons::skyBottom);
    m_surface->setBackground(sky, kCornerRadius);
    column->addWidget(m_surface, kGameShare);
    refreshTexts();
}

void BalloonPopActivity::refreshTexts()
{
    const NumFmt fmt = m_scope.fmt();
    m_prompt->setText(fmt.text(m_question.prompt), m_scope.lang());
    if (m_visual)
        m_visual->setLesson(m_scope.lang(), fmt);
    // Labels go over in option order, the same order as the indices that onPop receives, whatever
    // lane a balloon is in.
    m_game->setLabels(labels(), directionOf(m_scope.lang()));
    m_surface->update();
}

void BalloonPopActivity::announce()
{
    m_scope.player().ask(m_question.prompt);
}

bool BalloonPopActivity::onPop(int index)
{
    if (m_solved)
        return false; // the question is over: no sound, no speech
    LessonPlayer& player = m_scope.player();
    if (index == m_question.answerIndex) {
        // Set at once and not after the delay, so that taps during the wait are refused and cannot
        // report the question a second time.
        m_solved = true;
        player.correct();
        // The balloon bursts straight away, as true is returned below, while onDone waits 1100 ms.
        // The mistake count can be read that late because the solved check stops it from growing.
        m_scope.container().read(schedulerProvider()).after(kDoneDelayMs, this, [this] {
            if (m_onDone)
                m_onDone(m_mistakes == 0);
        });
        return true;
    }
    ++m_mistakes;
    player.wrong(m_question.hint);
    return false;
}

} // namespace tiko
