/*
 * Builds a choice question as a sky of balloons and ties taps, keys, focus and speech to one set
 * of rules. A tap or a key press ends up in the game's tap handling, which asks onPop whether the
 * balloon may burst; onPop finishes the question or counts a mistake. The chosen option lives in
 * the game, and showChoice brings its focus ring and the accessible name into line with it. Text
 * changes come in through refreshTexts, which needs the widgets made in build.
 */
#include "features/games/balloon/balloon_pop.h"

#include "core/providers/providers.h"
#include "core/theme.h"
#include "features/games/balloon/balloon.h"
#include "features/games/balloon/balloon_game.h"
#include "features/games/common/activity_host.h"
#include "features/games/common/option_label.h"
#include "features/games/visuals/visual_view.h"
#include "platform/game/game_surface.h"
#include "platform/scheduler.h"
#include "widgets/accessibility.h"
#include "widgets/focus_ring.h"
#include "widgets/prompt_text.h"
#include "widgets/tap_gesture.h"

#include <QEvent>
#include <QKeyEvent>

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
// The same pause as in a moving game, in milliseconds: 0.6 s becomes 600.
constexpr int kCooldownMs = int(Balloon::kCooldownSeconds * 1000);

Qt::LayoutDirection directionOf(AppLang lang)
{
    return isRightToLeft(lang) ? Qt::RightToLeft : Qt::LeftToRight;
}
} // namespace

BalloonPopActivity::BalloonPopActivity(ActivityHost& host, const ChoiceQuestion& question, OnDone onDone,
                                       QWidget* parent)
    : ActivityBase(host, std::move(onDone), parent), m_question(question)
{
    setObjectName(QStringLiteral("BalloonPopActivity"));
    build();
}

QStringList BalloonPopActivity::labels() const
{
    const NumFmt fmt = host().fmt();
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
        m_visual = new VisualView(*m_question.visual, host().lang(), host().fmt());
        column->addWidget(m_visual, kVisualShare);
    }
    column->addSpacing(kGap);

    auto game = std::make_unique<BalloonGame>(labels(), directionOf(host().lang()),
                                              [this](int index) { return onPop(index); });
    // The pointer is taken before the move, which leaves the unique_ptr empty. From then on the
    // surface owns the game and m_game only refers to it.
    m_game = game.get();
    m_game->setStill(host().isCalm());
    m_surface = new GameSurface(host().clock(), std::move(game));
    m_surface->setObjectName(QStringLiteral("balloonSky"));
    QLinearGradient sky(0, 0, 0, 1);
    // In object mode the coordinates 0 to 1 span the painted shape, so the gradient follows the
    // surface through a resize.
    sky.setCoordinateMode(QGradient::ObjectMode);
    sky.setColorAt(0, palette::balloons::skyTop);
    sky.setColorAt(1, palette::balloons::skyBottom);
    m_surface->setBackground(sky, kCornerRadius);
    m_surface->setFocusPolicy(Qt::StrongFocus);
    setAccessibleRole(m_surface, QAccessible::Button);
    // Focus events go to the surface and not to this widget, so they are caught by a filter.
    m_surface->installEventFilter(this);
    column->addWidget(m_surface, kGameShare);
    refreshTexts();
}

void BalloonPopActivity::refreshTexts()
{
    const NumFmt fmt = host().fmt();
    m_prompt->setText(fmt.text(m_question.prompt), host().lang());
    if (m_visual)
        m_visual->setLesson(host().lang(), fmt);
    m_game->setLabels(labels(), directionOf(host().lang()));
    showChoice();
}

int BalloonPopActivity::chosenOption() const
{
    // The game keeps the index of a balloon that has gone, so the index counts only while its
    // balloon can be found.
    return m_game->balloonFor(m_game->chosen()) ? m_game->chosen() : -1;
}

void BalloonPopActivity::choose(int step)
{
    const QList<Balloon*> lanes = m_game->balloonsByLane();
    if (lanes.isEmpty()) {
        m_game->setChosen(-1, false);
        return;
    }
    qsizetype at = -1;
    for (qsizetype i = 0; i < lanes.size(); ++i)
        if (lanes[i]->optionIndex() == m_game->chosen())
            at = i;
    // With no chosen balloon left, the step is ignored and the choice starts at the rightmost lane
    // for a right-to-left language, else at the leftmost.
    if (at < 0)
        at = tiko::isRightToLeft(host().lang()) ? lanes.size() - 1 : 0;
    else
        at = std::clamp<qsizetype>(at + step, 0, lanes.size() - 1);
    m_game->setChosen(lanes[at]->optionIndex(), m_game->showsChoice());
    showChoice();
}

void BalloonPopActivity::showChoice()
{
    // The index stays as it is; only the ring's visibility is read afresh from the surface's
    // focus.
    m_game->setChosen(m_game->chosen(), showsFocus(m_surface));
    const Balloon* chosen = m_game->balloonFor(m_game->chosen());
    const QString word = host().lang() == AppLang::en ? QStringLiteral("Balloon ") : QStringLiteral("بالونة ");
    // Before one is chosen the sky is named by what it holds.
    const QString sky = host().lang() == AppLang::en ? QStringLiteral("Balloons") : QStringLiteral("البالونات");
    m_surface->setAccessibleName(chosen ? word + chosen->label() : sky);
    m_surface->update();
}

void BalloonPopActivity::popChosen()
{
    const Balloon* chosen = m_game->balloonFor(m_game->chosen());
    if (!chosen)
        return;
    // As a tap on the balloon's middle: the same refusal, pause and pop.
    m_game->tapDown(chosen->position());
    // If the tap has already removed the balloon, the choice moves to the first one in reading
    // order, or is cleared when the sky is empty.
    if (!m_game->balloonFor(m_game->chosen()))
        choose(0);
    m_surface->update();
}

void BalloonPopActivity::keyPressEvent(QKeyEvent* event)
{
    if (m_surface->hasFocus()) {
        // The lanes lie left to right in both languages: an arrow goes that way.
        const int step = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
        // Left and Right are used up here even at the outermost lane, so the base class, which
        // moves focus by arrow, does not get them while the sky has focus.
        if (step != 0) {
            choose(step);
            event->accept();
            return;
        }
        if (activatesByKey(event)) {
            popChosen();
            event->accept();
            return;
        }
    }
    ActivityBase::keyPressEvent(event);
}

bool BalloonPopActivity::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_surface && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // Coming into the sky with nothing valid chosen picks a starting balloon. Otherwise the
        // choice is kept and only its ring and name are refreshed.
        if (event->type() == QEvent::FocusIn && !m_game->balloonFor(m_game->chosen()))
            choose(0);
        else
            showChoice();
    }
    return ActivityBase::eventFilter(watched, event);
}

void BalloonPopActivity::announce()
{
    host().ask(m_question.prompt);
}

bool BalloonPopActivity::onPop(int index)
{
    // Once solved, even the answer's index is refused, so finish() runs once for a question.
    if (!m_solved && index == m_question.answerIndex) {
        m_solved = true;
        finish();
        return true;
    }
    // This comes before the solved check, so that a balloon refused after the end also loses its
    // grey in a still game.
    coolLater(index);
    if (m_solved)
        return false; // the question is over: no sound, no speech
    countMistake();
    host().wrong(m_question.hint);
    return false;
}

void BalloonPopActivity::coolLater(int index)
{
    // A moving game counts the pause down in its frames; a still one has none.
    if (!m_game->isStill())
        return;
    host().scheduler().after(kCooldownMs, this, [this, index] {
        // The balloon is looked up again by index when the pause ends, since it may have left the
        // sky by then.
        if (Balloon* b = m_game->balloonFor(index))
            b->endCooldown();
        // A still game draws no frames of its own, so the colour change needs a repaint.
        m_surface->update();
    });
}

} // namespace tiko
