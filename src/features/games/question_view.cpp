/*
 * Picks the widget that plays a question by testing it against one question type after another and
 * building the activity for the first match. The callback is moved into that activity, and the
 * activity is returned at once. A question that matches nothing drops the callback and gives a
 * null pointer, so the caller must test the result.
 */
#include "features/games/question_view.h"

#include "features/games/balloon_pop.h"
#include "features/games/choice_activity.h"
#include "features/games/match_activity.h"
#include "features/games/number_line_activity.h"
#include "features/games/sort_activity.h"
#include "features/games/spell_activity.h"

namespace tiko {

QWidget* createQuestionView(LessonScope& scope, ActivityType type, const Question& question,
                            std::function<void(bool)> onDone, QWidget* parent)
{
    // This test must come before the plain choice test, which would match the same question and
    // return first.
    if (const auto* choice = question.as<ChoiceQuestion>(); choice && type == ActivityType::balloonPop)
        return new BalloonPopActivity(scope, *choice, std::move(onDone), parent);
    if (const auto* choice = question.as<ChoiceQuestion>())
        return new ChoiceActivity(scope, *choice, std::move(onDone), parent);
    if (const auto* match = question.as<MatchQuestion>())
        return new MatchActivity(scope, *match, std::move(onDone), parent);
    if (const auto* sort = question.as<SortQuestion>())
        return new SortActivity(scope, *sort, std::move(onDone), parent);
    if (const auto* spell = question.as<SpellQuestion>())
        return new SpellActivity(scope, *spell, std::move(onDone), parent);
    if (const auto* line = question.as<NumberLineQuestion>())
        return new NumberLineActivity(scope, *line, std::move(onDone), parent);
    return nullptr;
}

} // namespace tiko
