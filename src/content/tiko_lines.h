#pragma once

#include "models/localized_text.h"
#include "models/profile.h"

#include <QList>

namespace tiko {

// Tiko's phrase book: the fixed sentences around the lessons, and the full
// list of them for the voice studio. A line that speaks to the child carries
// its Arabic for a girl as well (`arGirl`); the getters give the form for
// the child they are said to.
class TikoLines {
public:
    TikoLines() = delete;

    // A praise line, never the same one twice in a row in a run.
    static LocalizedText praise(Gender child = Gender::boy);
    // An encouragement line, never the same one twice in a row in a run;
    // its memory is apart from that of praise.
    static LocalizedText encourage(Gender child = Gender::boy);
    // The line for a lesson's stars, `stars` clamped to 1..3.
    static LocalizedText results(int stars, Gender child = Gender::boy);
    // "Look, this is the right answer. Tap it!"
    static LocalizedText rightAnswer(Gender child = Gender::boy);
    // "Hi! I'm Tiko, I'm 8 years old...", said once the profile exists.
    static LocalizedText welcome(Gender child = Gender::boy);
    // "What shall we learn today?"
    static LocalizedText homeGreeting(Gender child = Gender::boy);
    // "Pick a lesson on the map!"
    static LocalizedText mapBubble(Gender child = Gender::boy);
    // The results' line when the lesson won a sticker.
    static LocalizedText newSticker(Gender child = Gender::boy);
    // Said as the last lesson of the day ends: the day's play time is over.
    static LocalizedText timeUp(Gender child = Gender::boy);
    // The rest screen's goodbye: Tiko rests until tomorrow.
    static LocalizedText resting(Gender child = Gender::boy);
    // Every sentence of the phrase book (26), in a fixed order, each with
    // both of its Arabic forms.
    static QList<LocalizedText> all();

    static const QList<LocalizedText>& praiseLines();
    static const QList<LocalizedText>& encourageLines();
};

} // namespace tiko
