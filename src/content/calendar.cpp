/*
 * Gives months and weekdays their Arabic and English names and finds where a date falls in the
 * week. The name lookups check their number first and throw RangeError outside the range, so the
 * tables are not read past their ends. What weekdayOf returns indexes kWeekdays directly, so its
 * arithmetic and the order of that table must change together.
 */
#include "content/calendar.h"

#include "models/errors.h"

#include <QDate>

namespace tiko::calendar {

namespace {

struct Names {
    const char* ar;
    const char* en;
};

// January is at index 0, so month 1..12 is looked up as month - 1.
const Names kMonths[] = {
    {"يناير", "January"}, {"فبراير", "February"}, {"مارس", "March"},     {"أبريل", "April"},
    {"مايو", "May"},      {"يونيو", "June"},      {"يوليو", "July"},     {"أغسطس", "August"},
    {"سبتمبر", "September"}, {"أكتوبر", "October"}, {"نوفمبر", "November"}, {"ديسمبر", "December"},
};

const Names kWeekdays[] = {
    {"السبت", "Saturday"}, {"الحد", "Sunday"},    {"الاتنين", "Monday"}, {"التلات", "Tuesday"},
    {"الأربع", "Wednesday"}, {"الخميس", "Thursday"}, {"الجمعة", "Friday"},
};

LocalizedText textOf(const Names& names)
{
    return LocalizedText::of(QString::fromUtf8(names.ar), QString::fromUtf8(names.en));
}

void checkMonth(int month)
{
    if (month < 1 || month > 12)
        throw RangeError(QStringLiteral("There is no month %1 (1 to 12)").arg(month));
}

void checkWeekday(int weekday)
{
    if (weekday < 0 || weekday >= kDaysInWeek)
        throw RangeError(QStringLiteral("There is no weekday %1 (0 to 6)").arg(weekday));
}

} // namespace

LocalizedText monthName(int month)
{
    checkMonth(month);
    return textOf(kMonths[month - 1]);
}

LocalizedText weekdayName(int weekday)
{
    checkWeekday(weekday);
    return textOf(kWeekdays[weekday]);
}

LocalizedText weekdayHead(int weekday)
{
    checkWeekday(weekday);
    return LocalizedText::of(QString::fromUtf8(kWeekdays[weekday].ar),
                             QString::fromUtf8(kWeekdays[weekday].en).left(3));
}

// QDate judges year, month and day together, so 30 February throws. Sunday, 7 in Qt, gives (7 + 1)
// % 7 = 1, its index in kWeekdays.
int weekdayOf(int year, int month, int day)
{
    const QDate date(year, month, day);
    if (!date.isValid())
        throw RangeError(QStringLiteral("%1-%2-%3 is no date").arg(year).arg(month).arg(day));
    // Qt counts Monday 1 to Sunday 7; Saturday 6 becomes 0.
    return (date.dayOfWeek() + 1) % kDaysInWeek;
}

int daysInMonth(int year, int month)
{
    checkMonth(month);
    return QDate(year, month, 1).daysInMonth();
}

} // namespace tiko::calendar
