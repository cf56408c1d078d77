#pragma once

#include "features/games/common/activity_base.h"
#include "models/curriculum.h"
#include "models/question.h"

class QWidget;

namespace tiko {

class ActivityHost;

// The activity view for one question, picked by the question's shape (a
// choice question of a balloon activity becomes the balloon game). Every
// shape has its view: a shape added to Question::Body without one here does
// not compile.
ActivityBase* createQuestionView(ActivityHost& host, ActivityType type, const Question& question,
                                 ActivityBase::OnDone onDone, QWidget* parent = nullptr);

} // namespace tiko
