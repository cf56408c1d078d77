/*
 * Draws bounded random integers and builds the four-number option sets for questions with a
 * numeric answer. The set starts with the answer and is filled from three sources in turn, each
 * used only while places are left.
 */
#include "content/option_utils.h"

#include "models/errors.h"

#include <limits>

namespace tiko {

namespace {

constexpr int kOptionCount = 4;
constexpr int kRandomTries = 200;

} // namespace

namespace detail {

void throwNegativeSample(int n)
{
    throw RangeError(QStringLiteral("Cannot take %1 items from a list").arg(n));
}

void throwAnswerMissing()
{
    throw RangeError(QStringLiteral("The right answer is not among the options"));
}

} // namespace detail

int randRange(Random& random, int lo, int hi)
{
    if (hi < lo)
        throw RangeError(QStringLiteral("Empty random range %1..%2").arg(lo).arg(hi));
    // Computed in 64 bits because the width can overflow int: -2000000000..2000000000 holds
    // 4000000001 values, which is then refused since nextInt takes an int.
    const qint64 size = qint64(hi) - qint64(lo) + 1;
    if (size > std::numeric_limits<int>::max())
        throw RangeError(QStringLiteral("Random range %1..%2 is too wide").arg(lo).arg(hi));
    return lo + random.nextInt(int(size));
}

AnswerList<ChoiceOption> numericOptions(int answer, Random& random, const QList<int>& nearMisses, int spread,
                                        int min)
{
    // A list keeps insertion order; four elements make a set cheap enough.
    QList<int> numbers;
    numbers.reserve(kOptionCount);
    numbers.append(answer);
    const auto add = [&numbers](int n) {
        if (!numbers.contains(n))
            numbers.append(n);
    };

    QList<int> misses = nearMisses;
    random.shuffle(misses);
    for (int miss : misses) {
        if (numbers.size() >= kOptionCount)
            break;
        if (miss >= min && miss != answer)
            add(miss);
    }

    for (int tries = 0; tries < kRandomTries && numbers.size() < kOptionCount; ++tries) {
        // With answer 2 and spread 3 the distance is 1..3, so candidates run from -1 to 5, and a
        // min of 0 drops -1.
        const int distance = random.nextInt(spread) + 1;
        const int sign = random.nextBool() ? 1 : -1;
        const int candidate = answer + distance * sign;
        if (candidate >= min)
            add(candidate);
    }

    // Guarantees four options when the tries cannot. For answer 0, spread 1 and min 0, only 1 can
    // be drawn, so this skips 1 and adds 2 and 3.
    for (int next = answer + 1; numbers.size() < kOptionCount; ++next)
        add(next);

    random.shuffle(numbers);
    AnswerList<ChoiceOption> out;
    // Looked up after the shuffle; the numbers are all different, so the match is the answer's
    // only place.
    out.answerIndex = int(numbers.indexOf(answer));
    out.items.reserve(numbers.size());
    for (int n : numbers)
        out.items.append(ChoiceOption::ofNumber(n));
    return out;
}

} // namespace tiko
