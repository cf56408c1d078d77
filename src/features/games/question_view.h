#pragma once

#include "models/curriculum.h"
#include "models/question.h"

#include <functional>

class QWidget;

namespace tiko {

class LessonScope;

// The activity view for one question, picked by the question's kind (a
// choice question of a balloon activity becomes the balloon game). Nothing
// for a kind whose view does not exist.
QWidget* createQuestionView(LessonScope& scope, ActivityType type, const Question& question,
                            std::function<void(bool firstTry)> onDone, QWidget* parent = nullptr);

} // namespace tiko
