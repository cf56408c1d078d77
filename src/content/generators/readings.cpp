/*
 * Draws questions about reading a calendar page and a thermometer. calendarQuestion checks the
 * kinds of question allowed, picks one and, except for the next weekday, draws a month that the
 * helper for that kind asks about. thermometerQuestion first has its scale checked by
 * thermometerScale and then places a reading on one of the marks. Settings that make no sense end
 * in an exception before anything is drawn. addReadingGenerators makes both available under their
 * names.
 */
#include "content/generators/readings.h"

#include "content/calendar.h"
#include "content/counted_noun.h"
#include "content/generator_support.h"
#include "content/math_generators.h"
#include "models/errors.h"

#include <algorithm>

namespace tiko {

namespace {

using gen::t;
using gen::toChild;

// The unnamed namespace keeps this helper local, so it doesn't clash with the one of the same name
// beside the arithmetic generators.
QString num(int n)
{
    return QString::number(n);
}

// ---- calendar ------------------------------------------------------------

// The years a page is drawn from; 2028 brings a February of 29 days.
constexpr int kFirstYear = 2026;
// A range without a leap year would never make 29 the right answer in calendarLength.
// calendarNextDay also builds on the first year, using the year after it.
constexpr int kLastYear = 2028;

// Serves both as the default and as the list of accepted values. A new entry needs its own branch
// in calendarQuestion, because what is not matched there is asked as "length".
const QStringList kCalendarAsks{QStringLiteral("day"), QStringLiteral("weekLater"), QStringLiteral("length"),
                                QStringLiteral("nextDay")};

// "1st", "12th", "22nd".
QString ordinal(int day)
{
    const int last = day % 10;
    // 11, 12 and 13 take "th" in spite of their last digit, so this is tested before the digit: 12
    // gives "12th" while 22 gives "22nd".
    const bool teen = day % 100 >= 11 && day % 100 <= 13;
    const char* suffix = teen ? "th" : last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
    return num(day) + QLatin1String(suffix);
}

ChoiceOption weekdayOption(int weekday)
{
    // Callers pass neighbours without wrapping them. In C++ the remainder of a negative number is
    // negative, hence the added 7: −1 becomes 6, and 8 becomes 1.
    return ChoiceOption::ofText(calendar::weekdayName(((weekday % 7) + 7) % 7));
}

// The answer's weekday among its neighbours and one more: the days a child
// reads off the column beside the right one.
AnswerList<ChoiceOption> weekdayOptions(int answer, int wrongAlso, Random& random)
{
    // The answer goes in first because the shuffle is told about it through items.first().
    QList<ChoiceOption> items{weekdayOption(answer)};
    for (int weekday : {answer - 1, answer + 1, wrongAlso})
        gen::addOnce(items, weekdayOption(weekday));
    // Needed when wrongAlso repeats a neighbour, as it does for calendarNextDay, which leaves
    // three options. The loop comes to an end because there are seven weekdays and only four are
    // wanted; raising the number above seven would make it run forever.
    while (items.size() < 4)
        gen::addOnce(items, weekdayOption(random.nextInt(calendar::kDaysInWeek)));
    return shuffleWithAnswer(items, items.first(), random);
}

Question calendarDay(const CalendarVisual& page, int length, Random& random)
{
    const int day = randRange(random, 1, length);
    const int weekday = calendar::weekdayOf(page.year, page.month, day);
    // The page arrives as a const reference, so the circle is put on a copy.
    CalendarVisual marked = page;
    marked.marked = {day};
    return gen::choice(t(QStringLiteral("يوم ") + num(day) + QStringLiteral(" في الشهر ده يبقى يوم إيه؟"),
                         QStringLiteral("What day of the week is the ") + ordinal(day) + QStringLiteral("?")),
                       toChild(QStringLiteral("دوّر على يوم ") + num(day) + QStringLiteral("، وبص على اسم اليوم اللي فوقه."),
                               QStringLiteral("دوّري على يوم ") + num(day) + QStringLiteral("، وبصّي على اسم اليوم اللي فوقه."),
                               QStringLiteral("Find the ") + ordinal(day) + QStringLiteral(" and look at the day name at the top."),
                               QStringLiteral("دوّر على اليوم اللي عليه دايرة، وبص على اسم اليوم اللي فوقه."),
                               QStringLiteral("دوّري على اليوم اللي عليه دايرة، وبصّي على اسم اليوم اللي فوقه.")),
                       marked, weekdayOptions(weekday, weekday + 2, random));
}

Question calendarWeekLater(const CalendarVisual& page, int length, Random& random)
{
    // Stopping seven days before the end keeps the answer on the same page: in a month of 28 days
    // the latest start is 21, in one of 31 it is 24.
    const int day = randRange(random, 1, length - 7);
    CalendarVisual marked = page;
    marked.marked = {day};
    // From the 10th the answer is 17. The slips are 11, one day on instead of one row, 16 and 18,
    // the cells beside the right one, and 24, two rows down.
    const int answer = day + 7;
    return gen::choice(t(QStringLiteral("بعد أسبوع من يوم ") + num(day) + QStringLiteral(" يبقى التاريخ كام؟"),
                         QStringLiteral("What is the date one week after the ") + ordinal(day) + QStringLiteral("?")),
                       toChild(QStringLiteral("الأسبوع 7 أيام: انزل سطر واحد تحت يوم ") + num(day) + QStringLiteral("."),
                               QStringLiteral("الأسبوع 7 أيام: انزلي سطر واحد تحت يوم ") + num(day) + QStringLiteral("."),
                               QStringLiteral("A week is 7 days: go one row down from the ") + ordinal(day) + QStringLiteral("."),
                               QStringLiteral("الأسبوع 7 أيام: انزل سطر واحد تحت اليوم اللي عليه دايرة."),
                               QStringLiteral("الأسبوع 7 أيام: انزلي سطر واحد تحت اليوم اللي عليه دايرة.")),
                       marked, numericOptions(answer, random, {day + 1, day + 6, day + 8, day + 14}, 3, 1));
}

Question calendarLength(const CalendarVisual& page, int length)
{
    QList<ChoiceOption> items;
    // The options stay in rising order and are not shuffled, so this generator takes no Random.
    // The answer is found by its position: a month of 30 days gives index 2. A length missing from
    // this list would give −1.
    for (int days : {28, 29, 30, 31})
        items.append(ChoiceOption::ofNumber(days));
    // Every length a month can have, in order.
    const AnswerList<ChoiceOption> options{int(items.indexOf(ChoiceOption::ofNumber(length))), items};
    return gen::choice(t(QStringLiteral("الشهر ده فيه كام يوم؟"), QStringLiteral("How many days are in this month?")),
                       toChild(QStringLiteral("بص على آخر يوم في الشهر."), QStringLiteral("بصّي على آخر يوم في الشهر."),
                               QStringLiteral("Look at the last date of the month.")),
                       page, options);
}

// The day after a weekday, on a page that depends on the weekday alone: the
// same question always comes with the same picture.
Question calendarNextDay(Random& random)
{
    const int weekday = random.nextInt(calendar::kDaysInWeek);
    // The month is the weekday plus one, so it runs from 1 to 7, and no day is marked. Drawing the
    // month at random would break the fixed pairing of question and picture.
    const CalendarVisual page{kFirstYear + 1, weekday + 1, {}};
    const LocalizedText day = calendar::weekdayName(weekday);
    // Both languages of the weekday name are read directly, so both have to be present.
    return gen::choice(t(QStringLiteral("إيه اليوم اللي بعد ") + *day.ar + QStringLiteral("؟"),
                         QStringLiteral("What day comes after ") + *day.en + QStringLiteral("?")),
                       toChild(QStringLiteral("اقرا أسامي الأيام اللي فوق بالترتيب، وبعد الجمعة بييجي السبت."),
                               QStringLiteral("اقري أسامي الأيام اللي فوق بالترتيب، وبعد الجمعة بييجي السبت."),
                               QStringLiteral("Read the day names along the top in order; after Friday comes Saturday.")),
                       page, weekdayOptions(weekday + 1, weekday, random));
}

Question calendarQuestion(const QJsonObject& params, Random& random)
{
    const QStringList asks = gen::stringListParam(params, QStringLiteral("asks"), kCalendarAsks);
    if (asks.isEmpty())
        throw RangeError(QStringLiteral("Parameter \"asks\" names no question"));
    // The whole list is checked, not just the entry drawn, so a misspelt kind shows up on the
    // first question.
    for (const QString& ask : asks)
        if (!kCalendarAsks.contains(ask))
            throw ArgumentError(QStringLiteral("Unknown calendar question \"%1\" (day, weekLater, length or nextDay)").arg(ask));

    const QString ask = asks[random.nextInt(int(asks.size()))];
    // Handled before the month is drawn, since this kind brings its own page.
    if (ask == QLatin1String("nextDay"))
        return calendarNextDay(random);
    // Braces evaluate their entries from left to right, so the year is always drawn before the
    // month. Function arguments have no such fixed order, and the same random sequence could then
    // lead to a different page.
    const CalendarVisual page{randRange(random, kFirstYear, kLastYear), randRange(random, 1, 12), {}};
    const int length = calendar::daysInMonth(page.year, page.month);
    if (ask == QLatin1String("day"))
        return calendarDay(page, length, random);
    if (ask == QLatin1String("weekLater"))
        return calendarWeekLater(page, length, random);
    // Only "length" can get here: the check above refused unknown kinds, and the other three have
    // already returned.
    return calendarLength(page, length);
}

// ---- thermometer ---------------------------------------------------------

// Marks closer than this many to the scale would be too fine to count.
constexpr int kMaxMarks = 60;
// The reading is never placed on either end of the scale, so four steps still leave three places
// for it.
constexpr int kMinMarks = 4;
constexpr int kLowestTemperature = -50;
constexpr int kHighestTemperature = 120;

ThermometerVisual thermometerScale(const QJsonObject& params)
{
    ThermometerVisual scale;
    scale.min = gen::intParam(params, QStringLiteral("min"), 0);
    scale.max = gen::intParam(params, QStringLiteral("max"), 50);
    scale.step = gen::intParam(params, QStringLiteral("step"), 2);
    scale.labelEvery = gen::intParam(params, QStringLiteral("labelEvery"), 10);
    // Always throws, so the code after a failed test never runs and the later tests can build on
    // the earlier ones.
    const auto refuse = [](const QString& why) { throw RangeError(QStringLiteral("Thermometer: ") + why); };
    if (scale.min < kLowestTemperature || scale.max > kHighestTemperature || scale.min >= scale.max)
        refuse(QStringLiteral("\"min\" must be below \"max\", both between %1 and %2").arg(kLowestTemperature).arg(kHighestTemperature));
    // The test for step < 1 has to stand first: it stops the remainder from dividing by zero. The
    // line further down uses labelEvery < step in the same way.
    if (scale.step < 1 || (scale.max - scale.min) % scale.step != 0)
        refuse(QStringLiteral("\"step\" must be at least 1 and divide max - min"));
    // Counts the steps between marks, not the lines drawn. The defaults, 0 to 50 by 2, give 25
    // steps, and a number at every 10 then falls on every fifth one.
    const int marks = (scale.max - scale.min) / scale.step;
    if (marks < kMinMarks || marks > kMaxMarks)
        refuse(QStringLiteral("needs %1 to %2 marks, not %3").arg(kMinMarks).arg(kMaxMarks).arg(marks));
    if (scale.labelEvery < scale.step || scale.labelEvery % scale.step != 0 || (scale.max - scale.min) % scale.labelEvery != 0)
        refuse(QStringLiteral("\"labelEvery\" must be a multiple of \"step\" and divide max - min"));
    return scale;
}

Question thermometerQuestion(const QJsonObject& params, Random& random)
{
    ThermometerVisual scale = thermometerScale(params);
    const int marks = (scale.max - scale.min) / scale.step;
    // Counting in whole steps from min puts the reading exactly on a mark, and the range 1 to
    // marks − 1 leaves out both ends.
    const int r = scale.min + scale.step * randRange(random, 1, marks - 1);
    scale.reading = r;

    // One mark off either way; the small marks counted as single degrees
    // from the number below; the marks counted down from the number above.
    const int below = scale.min + (r - scale.min) / scale.labelEvery * scale.labelEvery;
    // With the default scale and a reading of 32, below is 30 and one mark lies above it. The
    // slips are 34 and 30, then 31, and 30 + 10 − 2 = 38. Measuring from min matters on scales
    // that start below zero: from −20, a reading of −14 gives −20 as the number below, while
    // rounding −14 itself would give −10, which lies above it.
    const int marksUp = (r - below) / scale.step;
    const AnswerList<ChoiceOption> options = numericOptions(
        r, random, {r + scale.step, r - scale.step, below + marksUp, below + scale.labelEvery - (r - below)},
        scale.step, std::min(scale.min, 0));

    static const CountedNoun degrees{QStringLiteral("درجة"), QStringLiteral("درجتين"), QStringLiteral("درجات"), true,
                                     QStringLiteral("degree"), QStringLiteral("degrees")};
    // The value of one mark in words, shared by both Arabic hints, so the hint follows whatever
    // step the activity sets.
    const QString each = counted(degrees, scale.step, AppLang::ar);
    return gen::choice(t(QStringLiteral("الترمومتر بيقول كام درجة؟"), QStringLiteral("What temperature does it show?")),
                       toChild(QStringLiteral("بص على آخر العمود الأحمر. كل خط صغير = ") + each + QStringLiteral("."),
                               QStringLiteral("بصّي على آخر العمود الأحمر. كل خط صغير = ") + each + QStringLiteral("."),
                               QStringLiteral("Look at the top of the red column. Each small mark is ")
                                   + counted(degrees, scale.step, AppLang::en) + QStringLiteral("."),
                               QStringLiteral("بص على آخر العمود الأحمر، وعُدّ الخطوط الصغيرة من الرقم اللي تحته."),
                               QStringLiteral("بصّي على آخر العمود الأحمر، وعُدّي الخطوط الصغيرة من الرقم اللي تحته.")),
                       scale, options);
}

} // namespace

void addReadingGenerators(MathGeneratorRegistry& registry)
{
    // "calendar" covers all four calendar questions. Which of them come up is decided by the
    // "asks" parameter and not by separate entries.
    registry.add(QStringLiteral("calendar"), calendarQuestion);
    registry.add(QStringLiteral("thermometer"), thermometerQuestion);
}

} // namespace tiko
