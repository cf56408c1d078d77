/*
 * Builds one table of fixed texts for English and one for Arabic, and joins them with names,
 * numbers and dates into whole lines. ProgressTexts::of hands out a shared table, and each table
 * carries its own lang, so the methods pick their wording from that field and take no language
 * argument. Digits come from the NumFmt the caller passes, which is not checked against the
 * table's language. The longer lines build on the shorter ones: madeOn uses fullDate, which uses
 * dayAndMonth, so a change in the inner one shows in the outer ones too.
 */
#include "features/progress/progress_texts.h"

#include "content/calendar.h"

#include <algorithm>

namespace tiko {

namespace {

// Short in English; Arabic has the calendar's one name for each month.
const QString kEnglishMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Fills the English table field by field. A field left out here still compiles and shows as an
// empty text, so a new text in ProgressTexts needs a line both here and in arabic().
ProgressTexts english()
{
    ProgressTexts t;
    // The member defaults to Arabic, so without this line the methods would put Arabic words
    // around the English texts.
    t.lang = AppLang::en;
    t.today = QStringLiteral("Today");
    t.thisWeek = QStringLiteral("This week");
    t.measureChoice = QStringLiteral("Weeks chart shows");
    t.minutesChoice = QStringLiteral("Minutes");
    t.starsChoice = QStringLiteral("Stars");
    t.minutesChart = QStringLiteral("Minutes played each week");
    t.starsChart = QStringLiteral("Stars won each week");
    t.accuracyChart = QStringLiteral("Right at the first try, each week");
    t.needsPractice = QStringLiteral("Needs practice");
    t.nothingToPractise = QStringLiteral("No lesson needs practice yet.");
    t.noPlayYet = QStringLiteral("No play in these weeks yet");
    t.startLesson = QStringLiteral("Start the lesson");
    t.saveReport = QStringLiteral("Save report");
    t.saveFailed = QStringLiteral("The report could not be saved.");
    t.reportTitle = QStringLiteral("Progress report");
    t.week = QStringLiteral("Week of");
    t.total = QStringLiteral("All");
    t.firstTry = QStringLiteral("First try");
    t.weekByWeek = QStringLiteral("Week by week");
    t.minutesNote = QStringLiteral("Time in minutes");
    t.back = QStringLiteral("Back");
    return t;
}

ProgressTexts arabic()
{
    ProgressTexts t;
    t.lang = AppLang::ar;
    t.today = QStringLiteral("النهارده");
    t.thisWeek = QStringLiteral("الأسبوع ده");
    t.measureChoice = QStringLiteral("رسم الأسابيع بيعدّ");
    t.minutesChoice = QStringLiteral("دقايق");
    t.starsChoice = QStringLiteral("نجوم");
    t.minutesChart = QStringLiteral("دقايق اللعب كل أسبوع");
    t.starsChart = QStringLiteral("النجوم كل أسبوع");
    t.accuracyChart = QStringLiteral("الصح من أول مرة، كل أسبوع");
    t.needsPractice = QStringLiteral("دروس محتاجة تمرين");
    t.nothingToPractise = QStringLiteral("لسه مفيش دروس محتاجة تمرين.");
    t.noPlayYet = QStringLiteral("لسه مفيش لعب في الأسابيع دي");
    t.startLesson = QStringLiteral("ابدأ الدرس");
    t.saveReport = QStringLiteral("احفظ التقرير");
    t.saveFailed = QStringLiteral("ماعرفناش نحفظ التقرير.");
    t.reportTitle = QStringLiteral("تقرير التقدّم");
    t.week = QStringLiteral("أسبوع");
    t.total = QStringLiteral("الكل");
    t.firstTry = QStringLiteral("من أول مرة");
    t.weekByWeek = QStringLiteral("أسبوع بأسبوع");
    t.minutesNote = QStringLiteral("الوقت بالدقايق");
    t.back = QStringLiteral("رجوع");
    return t;
}

} // namespace

const ProgressTexts& ProgressTexts::of(AppLang lang)
{
    // Each table is built once, on the first call, and lives until the program ends, so callers
    // may keep the reference. A value other than en gets the Arabic table.
    static const ProgressTexts en = english();
    static const ProgressTexts ar = arabic();
    return lang == AppLang::en ? en : ar;
}

QString ProgressTexts::pageTitle(const QString& name) const
{
    return (lang == AppLang::en ? QStringLiteral("Progress of ") : QStringLiteral("تقدّم ")) + name;
}

QString ProgressTexts::grade(const NumFmt& fmt, int grade) const
{
    return (lang == AppLang::en ? QStringLiteral("Grade ") : QStringLiteral("الصف ")) + fmt.n(grade);
}

QString ProgressTexts::dayAndMonth(const NumFmt& fmt, QDate date) const
{
    // An invalid QDate has month 0; the clamp turns that into 1, so the index below stays within 0
    // to 11. December, month 12, reads entry 11.
    const int month = std::clamp(date.month(), 1, 12);
    return fmt.n(date.day()) + QLatin1Char(' ')
        + (lang == AppLang::en ? kEnglishMonths[month - 1] : calendar::monthName(month).ar.value_or(QString()));
}

QString ProgressTexts::fullDate(const NumFmt& fmt, QDate date) const
{
    return dayAndMonth(fmt, date) + QLatin1Char(' ') + fmt.n(date.year());
}

QString ProgressTexts::madeOn(const NumFmt& fmt, QDate date) const
{
    return (lang == AppLang::en ? QStringLiteral("Made on ") : QStringLiteral("اتعمل يوم ")) + fullDate(fmt, date);
}

QString ProgressTexts::percent(const NumFmt& fmt, int value) const
{
    const QString digits = fmt.n(value);
    // The sign follows the digits, not the language alone: 65 in Arabic with Western digits keeps
    // "%", and only Arabic digits in the Arabic table get U+066A.
    const bool arabicDigits = lang == AppLang::ar && fmt.arabicDigits;
    return digits + (arabicDigits ? QChar(0x066A) : QLatin1Char('%'));
}

QString ProgressTexts::firstTryLine(const NumFmt& fmt, int value) const
{
    return percent(fmt, value)
        + (lang == AppLang::en ? QStringLiteral(" right at the first try") : QStringLiteral(" صح من أول مرة"));
}

QString ProgressTexts::saved(const QString& fileName) const
{
    return (lang == AppLang::en ? QStringLiteral("Saved as ") : QStringLiteral("اتحفظ باسم ")) + fileName;
}

QString ProgressTexts::savedNotShown(const QString& fileName) const
{
    return saved(fileName)
        + (lang == AppLang::en ? QStringLiteral(". No program to show it could be started; open it from that folder.")
                               : QStringLiteral(". مالقيناش برنامج يفتحه؛ افتحه من الفولدر ده."));
}

} // namespace tiko
