#pragma once

#include "core/number_format.h"
#include "models/app_lang.h"
#include "models/subject.h"

#include <QString>

namespace tiko {

class PrimaryButton;
class ProviderContainer;

// The lesson screen's own texts in one interface language.
struct LessonTexts {
    QString failed, letsGo, map, again, next, home;
    // Before Tiko's feedback, for a screen reader: the answer was right, or not.
    QString right, notRight;
    // The names of the icon buttons, for a screen reader.
    QString close, hearAgain;
};

LessonTexts lessonTexts(AppLang lang);

// The results line: "12 of 13 right on the first try", "١٢ إجابة صح من أول
// مرة من ١٣", "إجابة واحدة صح من أول مرة من ٤".
QString firstTryRight(const NumFmt& fmt, int right, int total);

// "Map": back to the subject's world map, replacing the lesson.
PrimaryButton* newMapButton(ProviderContainer& container, Subject subject, AppLang lang);

} // namespace tiko
