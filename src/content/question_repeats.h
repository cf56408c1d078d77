#pragma once

#include "models/question.h"

namespace tiko {

// Whether a child would see the same task twice: the same thing asked with
// the same answer. What only reorders the screen (the shuffled options, the
// order of pairs or items) or changes the distractors does not make another
// question.
bool asksTheSame(const Question& a, const Question& b);

// How often a question equal to the one before it is drawn again. Settings
// with a single possible question still end: the last draw is kept.
inline constexpr int kMaxRedraws = 20;

// A question from `draw`, drawn again while it asks what `previous` asked.
template <class Draw>
Question drawUnlike(const Question* previous, Draw draw)
{
    Question question = draw();
    for (int redraws = 0; previous && redraws < kMaxRedraws && asksTheSame(question, *previous); ++redraws)
        question = draw();
    return question;
}

} // namespace tiko
