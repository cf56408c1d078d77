#pragma once

#include "core/number_format.h"
#include "models/app_lang.h"

#include <QDate>
#include <QString>

namespace tiko {

// The texts of a child's progress page and of the printed report, in the
// parent's language.
struct ProgressTexts {
    QString today;
    QString thisWeek;
    QString measureChoice; // what the weeks chart counts, for a screen reader
    QString minutesChoice;
    QString starsChoice;
    QString minutesChart;
    QString starsChart;
    QString accuracyChart;
    QString needsPractice;
    QString nothingToPractise;
    QString noPlayYet;
    QString startLesson;
    QString saveReport;
    QString saveFailed;
    QString reportTitle;
    QString week;
    QString total;
    QString firstTry;
    QString weekByWeek;
    QString minutesNote;
    QString back;

    static const ProgressTexts& of(AppLang lang);

    QString pageTitle(const QString& name) const;
    // "Grade 2", "الصف ٢".
    QString grade(const NumFmt& fmt, int grade) const;
    // "4 Jan", "٤ يناير".
    QString dayAndMonth(const NumFmt& fmt, QDate date) const;
    // "4 Jan 2027", "٤ يناير ٢٠٢٧".
    QString fullDate(const NumFmt& fmt, QDate date) const;
    QString madeOn(const NumFmt& fmt, QDate date) const;
    // "65%", "٦٥٪" with Arabic digits.
    QString percent(const NumFmt& fmt, int value) const;
    // "65% right at the first try".
    QString firstTryLine(const NumFmt& fmt, int value) const;
    QString saved(const QString& fileName) const;
    // Saved, but no program could be started to show it.
    QString savedNotShown(const QString& fileName) const;
    // Between the parts of a line: " – " in English, the Arabic comma in Arabic.
    QString separator() const { return lang == AppLang::en ? QStringLiteral(" – ") : QStringLiteral("، "); }
    // ", " or the Arabic comma.
    QString comma() const { return lang == AppLang::en ? QStringLiteral(", ") : QStringLiteral("، "); }

    AppLang lang = AppLang::ar;
};

} // namespace tiko
