#pragma once

#include "models/localized_text.h"

namespace tiko::calendar {

// Months and weekdays as an Egyptian wall calendar has them: months 1..12,
// and the week starting on Saturday, so weekday 0 is Saturday and 6 Friday.
inline constexpr int kDaysInWeek = 7;

// "يناير", "January".
LocalizedText monthName(int month);
// "السبت", "Saturday": the names as said at home.
LocalizedText weekdayName(int weekday);
// The column head of a month page: the Arabic name, or "Sat" in English.
LocalizedText weekdayHead(int weekday);

// The weekday of a date, Saturday 0.
int weekdayOf(int year, int month, int day);
int daysInMonth(int year, int month);

} // namespace tiko::calendar
