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
QList<Question> buildQuestions(const ActivitySpec& spec, Random& random);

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
    QList<Question> build(Random& random);

private:
    struct Items;

    // One question of each pool item drawn, in the order drawn.
    template <class Make>
    QList<Question> eachDrawn(Random& random, Make make);
    QList<Question> buildChoice(Random& random);
    QList<Question> buildListen(Random& random);
    QList<Question> buildSpell(Random& random);
    QList<Question> buildMatch(Random& random);
    QList<Question> buildSort(Random& random);

    ActivitySpec m_spec;
    QList<int> m_positions; // 0 .. pool size - 1: drawing these draws the pool
    std::unique_ptr<Items> m_items;
};

} // namespace tiko
