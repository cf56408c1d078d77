#pragma once

#include "core/number_format.h"
#include "models/app_lang.h"
#include "models/localized_text.h"
#include "models/profile.h"

#include <QString>

#include <functional>
#include <optional>

class QObject;

namespace tiko {

class FrameClock;
class Scheduler;

// What an activity needs from the lesson that shows it, and nothing more:
// the prompt read aloud, the child's feedback (sounds, Tiko's mood, speech),
// the lesson's language and number format, and the clocks. The lesson
// implements it; an activity sees no lesson type, so games do not depend on
// the lesson feature.
class ActivityHost {
public:
    virtual ~ActivityHost() = default;

    // Shows and reads the question's prompt, or speaks the word to listen to.
    virtual void ask(const LocalizedText& prompt) = 0;
    virtual void askWord(const QString& word) = 0;
    // The word again, at once (a speaker button).
    virtual void speakWord(const QString& word) = 0;

    // A step that is neither right nor wrong yet (a pick, a partial answer).
    virtual void tap() = 0;
    // The finishing right answer.
    virtual void correct() = 0;
    virtual void wrong(const std::optional<LocalizedText>& hint) = 0;
    // The activity now shows where the right answer is.
    virtual void revealAnswer() = 0;

    // English for the English subject, else the interface language.
    virtual AppLang lang() const = 0;
    virtual NumFmt fmt() const = 0;
    // The child the lesson is played for, as Tiko addresses them.
    virtual Gender child() const = 0;

    // Calm mode: nothing drifts, and feedback shows without motion (the
    // clock finishes every animation at once, so only what moves by itself,
    // like a game, needs to ask).
    virtual bool isCalm() const = 0;

    virtual FrameClock& clock() const = 0;
    virtual Scheduler& scheduler() const = 0;

    // Runs `refresh` whenever the language or the digit style changes, for
    // as long as `receiver` lives.
    virtual void watchTexts(QObject* receiver, std::function<void()> refresh) = 0;
};

} // namespace tiko
