/*
 * Builds the widget that plays one question, chosen by the alternative that question.body() holds.
 * The lambdas spell out the ActivityBase* result because std::visit needs one return type, while
 * each view has its own class. Only one lambda runs per call, so onDone, captured by reference, is
 * moved from once.
 */
#include "features/games/common/question_view.h"

#include "features/games/balloon/balloon_pop.h"
#include "features/games/choice/choice_activity.h"
#include "features/games/match_sort/match_activity.h"
#include "features/games/match_sort/sort_activity.h"
#include "features/games/number_line/number_line_activity.h"
#include "features/games/spell/spell_activity.h"
#include "models/overloaded.h"

#include <variant>

namespace tiko {

ActivityBase* createQuestionView(ActivityHost& host, ActivityType type, const Question& question,
                                 ActivityBase::OnDone onDone, QWidget* parent)
{
    // One case per shape, and no default: the visit does not compile when a
    // shape has no view.
    return std::visit(
        Overloaded{
            [&](const ChoiceQuestion& q) -> ActivityBase* {
                // The shape alone doesn't settle the view here: the same ChoiceQuestion is played
                // as balloons or as a plain choice, so the activity type decides, and any type but
                // balloonPop gets ChoiceActivity.
                if (type == ActivityType::balloonPop)
                    return new BalloonPopActivity(host, q, std::move(onDone), parent);
                return new ChoiceActivity(host, q, std::move(onDone), parent);
            },
            [&](const MatchQuestion& q) -> ActivityBase* {
                return new MatchActivity(host, q, std::move(onDone), parent);
            },
            [&](const SortQuestion& q) -> ActivityBase* {
                return new SortActivity(host, q, std::move(onDone), parent);
            },
            [&](const SpellQuestion& q) -> ActivityBase* {
                return new SpellActivity(host, q, std::move(onDone), parent);
            },
            [&](const NumberLineQuestion& q) -> ActivityBase* {
                return new NumberLineActivity(host, q, std::move(onDone), parent);
            },
        },
        question.body());
}

} // namespace tiko
