#pragma once

#include "content/random.h"
#include "models/curriculum.h"
#include "models/question.h"

#include <QList>

namespace tiko {

// The questions of one authored activity: from its math generator when it
// names one, else sampled from its pool by its type. Every number comes from
// `random`, drawn in a fixed order, so one seed always gives the same
// questions. Bad content fails with a FormatError, TypeError or RangeError.
QList<Question> buildQuestions(const ActivitySpec& spec, Random& random);

} // namespace tiko
