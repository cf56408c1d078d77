#pragma once

#include "core/number_format.h"
#include "models/app_lang.h"

#include <QString>

namespace tiko {

// Every text of the grown-ups' area, in one language.
struct ParentsTexts {
    QString titleLocked;
    QString titleUnlocked;
    QString wrongAnswer;
    QString progress;
    QString noProfiles;
    QString deleteTooltip;
    QString cancel;
    QString confirmDelete;
    QString voiceStudioTitle;
    QString voiceStudioSubtitle;
    QString settings;
    QString language;
    QString arabicDigits;
    QString narration;
    QString speechRate;
    QString sounds;
    QString fullScreen;
    QString calmMode;
    QString back;
    // The child's card: how Tiko speaks to the child.
    QString boy;
    QString girl;
    // Opens the child's progress page.
    QString progressPage;

    static const ParentsTexts& of(AppLang lang);

    // The gate's question; its factors keep Western digits in both languages.
    QString gateQuestion(int a, int b) const;
    QString grade(const QString& number) const;
    // Between the parts of a line: " – " in English, the Arabic comma in
    // Arabic.
    QString separator() const;
    // What follows a child's name: the separator, "⭐ " and the star total.
    QString starsAfterName(const QString& stars) const;
    QString deleteQuestion(const QString& name) const;
    // "3 of 12 lessons", "٣ من ١٢ درس", then " – 65%" when there is an
    // accuracy; the accuracy comes already formatted.
    QString subjectLine(const NumFmt& fmt, int done, int count, const QString& accuracy) const;

    AppLang lang = AppLang::ar;
};

// The two language choices, the same in both languages.
inline const QString kArabicChoice = QStringLiteral("العربية");
inline const QString kEnglishChoice = QStringLiteral("English");

} // namespace tiko
