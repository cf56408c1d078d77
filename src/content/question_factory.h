#pragma once

#include "content/random.h"
#include "models/curriculum.h"
#include "models/question.h"

#include <QList>

#include <memory>

namespace tiko {

// The questions of one authored activity: from its math generator when it
// names one, else sampled from its pool by its type. Every number comes from
// `random`, drawn in a fixed order, so one seed always gives the same
// questions. Bad content fails with a FormatError, TypeError or RangeError.
// Within the activity no question asks what the one before it asked (a
// bounded number of redraws); `previous`, when given, is the question before
// the first, so that two activities in a row do not meet on the same one.
// Questions sampled from a pool without putting items back cannot repeat
// inside their activity and are not compared with `previous`.
QList<Question> buildQuestions(const ActivitySpec& spec, Random& random, const Question* previous = nullptr);

// The questions of one lesson run, one list per activity in order, all from
// the one source; each activity's first question is compared with the last
// question built before it.
QList<QList<Question>> buildLessonQuestions(const QList<ActivitySpec>& activities, Random& random);

// The same for building one activity many times (with many seeds): what a
// pool item says is read from the content the first time the item is drawn
// and kept, so each build only draws and assembles. Every build gives what
// buildQuestions gives with the same source, errors included. One builder
// belongs to one thread.
class QuestionBuilder {
public:
    explicit QuestionBuilder(ActivitySpec spec);
    ~QuestionBuilder();
    QuestionBuilder(const QuestionBuilder&) = delete;
    QuestionBuilder& operator=(const QuestionBuilder&) = delete;

    const ActivitySpec& spec() const { return m_spec; }
    QList<Question> build(Random& random, const Question* previous = nullptr);

private:
    struct Items;

    // One question of each pool item drawn, in the order drawn.
    template <class Make>
    QList<Question> eachDrawn(Random& random, Make make);
    QList<Question> buildChoice(Random& random);
    QList<Question> buildListen(Random& random);
    QList<Question> buildSpell(Random& random);
    QList<Question> buildMatch(Random& random, const Question* previous);
    QList<Question> buildSort(Random& random, const Question* previous);

    ActivitySpec m_spec;
    QList<int> m_positions; // 0 .. pool size - 1: drawing these draws the pool
    std::unique_ptr<Items> m_items;
};

} // namespace tiko
