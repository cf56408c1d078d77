#pragma once

#include "models/app_lang.h"
#include "models/subject.h"

#include <QString>

namespace tiko {

class PrimaryButton;
class ProviderContainer;

// The lesson screen's own texts in one interface language.
struct LessonTexts {
    QString failed, letsGo, summaryOf, summaryRight, summaryAr, map, again, next;
};

LessonTexts lessonTexts(AppLang lang);

// "Map": back to the subject's world map, replacing the lesson.
PrimaryButton* newMapButton(ProviderContainer& container, Subject subject, AppLang lang);

} // namespace tiko
