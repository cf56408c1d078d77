/*
 * Decides whether two questions set the same task. Questions holding different record types never
 * match; for equal types an overload of `same` compares only the fields that make up the task.
 * isAskedIn runs that comparison along a list and stops at the first match.
 */
#include "content/question_repeats.h"

#include <algorithm>
#include <variant>

namespace tiko {

namespace {

// The same elements, in any order.
template <class T>
bool sameMembers(const QList<T>& a, const QList<T>& b)
{
    // Counting keeps duplicates honest: x, x, y and x, y, y have equal sizes and the same distinct
    // members, but x occurs twice in one and once in the other, so they differ.
    return a.size() == b.size()
           && std::all_of(a.cbegin(), a.cend(), [&](const T& item) { return b.count(item) == a.count(item); });
}

const ChoiceOption* answerOf(const ChoiceQuestion& q)
{
    return q.answerIndex >= 0 && q.answerIndex < q.options.size() ? &q.options.at(q.answerIndex) : nullptr;
}

bool same(const ChoiceQuestion& a, const ChoiceQuestion& b)
{
    const ChoiceOption* answerA = answerOf(a);
    const ChoiceOption* answerB = answerOf(b);
    // With an answerIndex out of range the pointer is null; the pointer comparison then holds only
    // when both answers are missing.
    const bool sameAnswer = answerA && answerB ? *answerA == *answerB : answerA == answerB;
    return a.prompt == b.prompt && a.visual == b.visual && a.word == b.word && sameAnswer;
}

bool same(const MatchQuestion& a, const MatchQuestion& b)
{
    return a.prompt == b.prompt && sameMembers(a.pairs, b.pairs);
}

bool same(const SortQuestion& a, const SortQuestion& b)
{
    return a.prompt == b.prompt && a.groups == b.groups && sameMembers(a.items, b.items);
}

bool same(const SpellQuestion& a, const SpellQuestion& b)
{
    return a.word == b.word;
}

bool same(const NumberLineQuestion& a, const NumberLineQuestion& b)
{
    return a.prompt == b.prompt && a.min == b.min && a.max == b.max && a.step == b.step && a.target == b.target;
}

} // namespace

bool asksTheSame(const Question& a, const Question& b)
{
    return std::visit(
        [](const auto& x, const auto& y) {
            // `same` has no overload for mixed types, so the branch must be dropped at compile
            // time.
            if constexpr (std::is_same_v<decltype(x), decltype(y)>)
                return same(x, y);
            else
                return false;
        },
        a.body(), b.body());
}

bool isAskedIn(const Question& question, const QList<Question>& asked)
{
    return std::any_of(asked.cbegin(), asked.cend(), [&](const Question& q) { return asksTheSame(question, q); });
}

} // namespace tiko
