#pragma once

#include "content/random.h"
#include "models/question.h"

#include <QList>

namespace tiko {

// A shuffled list together with the position of the right answer in it.
template <class T>
struct AnswerList {
    int answerIndex = 0;
    QList<T> items;
};

namespace detail {
[[noreturn]] void throwNegativeSample(int n);
[[noreturn]] void throwAnswerMissing();
} // namespace detail

// A uniform integer in lo..hi, both ends included: lo + nextInt(hi - lo + 1).
// Fails with a RangeError when hi is below lo.
int randRange(Random& random, int lo, int hi);

// The first min(n, size) elements of a shuffled copy; `items` is not changed.
// Fails with a RangeError for a negative n.
template <class T>
QList<T> sample(const QList<T>& items, int n, Random& random)
{
    if (n < 0)
        detail::throwNegativeSample(n);
    QList<T> copy = items;
    random.shuffle(copy);
    copy.resize(qMin<qsizetype>(n, copy.size()));
    return copy;
}

// A shuffled copy and the position of the first element equal to `answer`.
// An answer that is not in the list is a RangeError: a question without a
// right option must never reach a child.
template <class T>
AnswerList<T> shuffleWithAnswer(const QList<T>& items, const T& answer, Random& random)
{
    AnswerList<T> out{0, items};
    random.shuffle(out.items);
    const qsizetype index = out.items.indexOf(answer);
    if (index < 0)
        detail::throwAnswerMissing();
    out.answerIndex = int(index);
    return out;
}

// Four different number options, the answer among them: the near misses (in
// shuffled order, skipping those below `min` or equal to the answer), then at
// most 200 random tries of answer ± (1..spread) at least `min`, then the
// numbers above the answer counting up; the four are shuffled at the end.
AnswerList<ChoiceOption> numericOptions(int answer, Random& random, const QList<int>& nearMisses, int spread,
                                        int min = 0);

} // namespace tiko
