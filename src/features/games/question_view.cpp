#include "features/games/question_view.h"

#include "features/games/choice_activity.h"

namespace tiko {

QWidget* createQuestionView(LessonScope& scope, ActivityType type, const Question& question,
                            std::function<void(bool)> onDone, QWidget* parent)
{
    Q_UNUSED(type);
    if (const auto* choice = question.as<ChoiceQuestion>())
        return new ChoiceActivity(scope, *choice, std::move(onDone), parent);
    return nullptr;
}

} // namespace tiko
