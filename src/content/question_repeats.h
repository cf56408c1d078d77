#pragma once

#include "models/question.h"

#include <optional>

namespace tiko {

// Whether a child would see the same task twice: the same thing asked with
// the same answer. What only reorders the screen (the shuffled options, the
// order of pairs or items) or changes the distractors does not make another
// question.
bool asksTheSame(const Question& a, const Question& b);

// Whether `question` asks what one of `asked` asked.
bool isAskedIn(const Question& question, const QList<Question>& asked);

// How often a question already asked is drawn again. Settings with fewer
// possible questions than a run asks still end.
inline constexpr int kMaxRedraws = 20;

// A question from `draw` that no question of `before` (earlier activities of
// the run) or `now` (this activity's so far) asked, redrawn up to
// kMaxRedraws times. Where every draw was asked already, one that differs
// from the question just before it is kept, else the last draw: a small
// setting repeats, but never twice in a row while it has another question.
template <class Draw>
Question drawUnlike(const QList<Question>& before, const QList<Question>& now, Draw draw)
{
    const Question* last = !now.isEmpty() ? &now.last() : !before.isEmpty() ? &before.last() : nullptr;
    std::optional<Question> notLikeLast;
    for (int draws = 0;; ++draws) {
        Question question = draw();
        if (!isAskedIn(question, now) && !isAskedIn(question, before))
            return question;
        if (!notLikeLast && !(last && asksTheSame(question, *last)))
            notLikeLast = question;
        if (draws == kMaxRedraws)
            return notLikeLast ? *notLikeLast : question;
    }
}

} // namespace tiko
