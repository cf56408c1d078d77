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
// No question asks what an earlier one of the activity asked, nor one of
// `asked` (the earlier activities of the lesson run), within a bounded
// number of redraws. Questions sampled from a pool without putting items
// back cannot repeat inside their activity and are not compared with `asked`.
QList<Question> buildQuestions(const ActivitySpec& spec, Random& random, const QList<Question>& asked = {});

// The questions of one lesson run, one list per activity in order, all from
// the one source; no question asks what an earlier one of the run asked
// (within the redraws).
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
    QList<Question> build(Random& random, const QList<Question>& asked = {});

private:
    struct Items;

    // One question of each pool item drawn, in the order drawn.
    template <class Make>
    QList<Question> eachDrawn(Random& random, Make make);
    QList<Question> buildChoice(Random& random);
    QList<Question> buildListen(Random& random);
    QList<Question> buildSpell(Random& random);
    QList<Question> buildMatch(Random& random, const QList<Question>& asked);
    QList<Question> buildSort(Random& random, const QList<Question>& asked);

    ActivitySpec m_spec;
    QList<int> m_positions; // 0 .. pool size - 1: drawing these draws the pool
    std::unique_ptr<Items> m_items;
};

} // namespace tiko
