#pragma once

#include "core/number_format.h"

#include <QString>

namespace tiko {

// Screen lines that count, with nouns that agree with their number and the
// digits in the style `fmt` shows.

// "3 of 17 lessons", "٣ من ١٧ درس", "٢ من ٣ دروس", "٠ من درسين".
QString lessonsDone(const NumFmt& fmt, int done, int count);
// "1 minute", "دقيقة واحدة", "دقيقتين", "٣ دقايق", "١٢ دقيقة".
QString minutesCount(const NumFmt& fmt, int minutes);
// "1 star", "نجمة واحدة", "نجمتين", "٥ نجوم", "١٥ نجمة".
QString starsCount(const NumFmt& fmt, int stars);

} // namespace tiko
