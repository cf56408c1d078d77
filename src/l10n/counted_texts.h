#pragma once

#include "core/number_format.h"

#include <QString>

namespace tiko {

// Screen lines that count, with nouns that agree with their number and the
// digits in the style `fmt` shows.

// "3 of 17 lessons", "٣ من ١٧ درس", "٢ من ٣ دروس", "٠ من درسين".
QString lessonsDone(const NumFmt& fmt, int done, int count);

// "15 minutes", "١٥ دقيقة", "دقيقتين", "٥ دقايق".
QString minutesText(const NumFmt& fmt, int minutes);

} // namespace tiko
