#pragma once

#include "models/app_lang.h"
#include "platform/future.h"

#include <QList>
#include <QString>

#include <stop_token>

namespace tiko {

class ContentRepository;

// One Arabic sentence offered for recording in the voice studio.
struct VoiceLine {
    QString id; // clipId(ar, text)
    AppLang lang = AppLang::ar;
    QString text;    // the sentence as it is spoken, emoji removed
    // "Tiko", or "Grade 1 · Math · <lesson title>"; " · Girl" after it for
    // the form said to a girl
    QString context;

    friend bool operator==(const VoiceLine&, const VoiceLine&) = default;
};

struct VoiceLinesOptions {
    // Threads that build the activities' questions, the calling one among
    // them; 0 takes one per processor core, at most kMaxThreads. The lines
    // are the same whatever the number.
    int threads = 0;
    // Once a stop is requested, the collection ends early with a CancelledError.
    std::stop_token stop;

    // The activities are many short pieces of work; past four threads the
    // gain levels off while each thread still costs its start.
    static constexpr int kMaxThreads = 4;
};

// Every Arabic sentence Tiko can say: the phrase book first, then the lessons
// of grades 1 to 3 in math and science (intros, activity prompts, and the
// prompts and hints of their questions built with the seeds 0 to 39). A
// generated text with a number in it is taken only at its third occurrence,
// so one-off sentences stay out. No id appears twice; the first occurrence
// keeps its place and context. A text with a girl's form gives both, the
// girl's right after the other with " · Girl" after its context. A content
// file that cannot be loaded, or an activity that cannot be built, fails the
// whole collection.
//
// The content is read through `repository` on the calling thread; helper
// threads only build questions from it. `repository` must outlive the
// returned future.
Future<QList<VoiceLine>> collectVoiceLines(ContentRepository& repository, const VoiceLinesOptions& options = {});

} // namespace tiko
