#pragma once

#include "models/app_lang.h"

#include <QString>

namespace tiko {

// A sentence's clip is found by an id made from the sentence itself, so the
// narrator, the clip library, the voice-lines catalogue and the voice studio
// agree on which file belongs to which sentence without a table between them.

// The text with emoji removed and white space collapsed: what text-to-speech
// is given, and the first step of `clipId`.
QString speakableText(const QString& text);

// Arabic-Indic digits as ASCII digits, white space collapsed.
QString normalizeSpoken(const QString& text);

// The first 10 lower-case hex digits of SHA-1 over "<lang>|<normalised text>"
// in UTF-8. The same words in the two languages have different ids.
QString clipId(AppLang lang, const QString& text);

// Whether `id` has the shape `clipId` gives (10 lower-case hex digits), so a
// file name made from it stays a plain name in its folder.
bool isClipId(const QString& id);

} // namespace tiko
