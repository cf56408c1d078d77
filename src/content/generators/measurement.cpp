/*
 * Builds quiz questions about time, money, fractions, shapes, lengths, perimeters and bar charts.
 * A generator reads its settings from the JSON parameters, draws its numbers from the Random
 * passed in, works out the right answer from those numbers, and hands prompt, hint, picture and
 * options to gen::choice. The wrong options mostly imitate typical mistakes, such as swapped clock
 * hands or an area given for a perimeter. No state is kept between calls, so a question depends on
 * the parameters and on the sequence of draws; adding or reordering a draw changes what the same
 * sequence produces. The generators are local to this file and reach the outside through the
 * registration function at the end.
 */
#include "content/generators/measurement.h"

#include "content/generator_support.h"
#include "content/math_generators.h"
#include "models/errors.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace tiko {

namespace {

using gen::addOnce;
using gen::stringParam;
using gen::t;
using gen::toChild;

// The number of options the clock question aims for, and the cap for the fraction question, which
// may end up with fewer.
constexpr int kOptionCount = 4;

// ---- clock ---------------------------------------------------------------

// "3:05": the hour without a leading zero, the minutes always two digits.
QString timeText(int hour, int minute)
{
    return QString::number(hour) + QLatin1Char(':') + QString::number(minute).rightJustified(2, QLatin1Char('0'));
}

// The readings a child typically gets wrong: the hands swapped, an hour off
// either way, a quarter too far. Read as an hour, a minute hand short of the
// first five minutes points at 12, never at 0.
QStringList wrongTimes(int h, int m)
{
    // For 3:25 the four readings are 5:15 (swapped), 4:25, 2:25 and 3:40. The % 12 turns hour 12
    // into minute 0 when swapped and into 1 o'clock when an hour is added. The quarter wraps
    // within the same hour, so 3:50 gives 3:05 and not 4:05.
    const int swappedHour = m / 5 == 0 ? 12 : m / 5;
    return {timeText(swappedHour, (h % 12) * 5), timeText(h % 12 + 1, m), timeText(h == 1 ? 12 : h - 1, m),
            timeText(h, (m + 15) % 60)};
}

// Draws a time on the minuteStep grid, then fills the options from wrongTimes until there are four
// different texts.
Question clockQuestion(const QJsonObject& params, Random& random)
{
    const int minuteStep = gen::intParam(params, QStringLiteral("minuteStep"), 5);
    // Checked before the division below, because an integer division by zero is undefined
    // behaviour in C++.
    if (minuteStep == 0)
        throw RangeError(QStringLiteral("Parameter \"minuteStep\" cannot be 0"));
    const int h = randRange(random, 1, 12);
    // Picks a multiple of the step below 60: a step of 15 gives 0, 15, 30 or 45.
    const int m = minuteStep * random.nextInt(60 / minuteStep);
    const QString right = timeText(h, m);

    QStringList wrong = wrongTimes(h, m);
    // Shuffled before the loop so that, when all four wrong readings are usable, the one left out
    // varies. The swapped reading can equal the right one (3:15 swaps to 3:15); addOnce then skips
    // it and the other three still complete the set.
    random.shuffle(wrong);
    QStringList times{right};
    for (const QString& time : std::as_const(wrong))
        if (times.size() < kOptionCount)
            addOnce(times, time);
    // The right time was put in first, so without this second shuffle it would sit in the first
    // place every time.
    random.shuffle(times);

    AnswerList<ChoiceOption> options;
    // The position is looked up after the last shuffle. The texts are all different, so indexOf
    // can match just the right one.
    options.answerIndex = int(times.indexOf(right));
    for (const QString& time : std::as_const(times))
        options.items.append(ChoiceOption::ofText(LocalizedText::both(time)));

    return gen::choice(t(QStringLiteral("الساعة كام؟"), QStringLiteral("What time is it?")),
                       t(QStringLiteral("العقرب القصير للساعات، والطويل للدقايق."),
                         QStringLiteral("The short hand shows hours; the long hand shows minutes.")),
                       ClockVisual{h, m}, options);
}

// ---- money ---------------------------------------------------------------

// Piasters: 50 piasters, then 1, 5, 10 and 20 pounds.
const QList<int> kAllPieces{50, 100, 500, 1000, 2000};
// The default set without the half pound, used when the content switches piasters off.
const QList<int> kPoundPieces{100, 500, 1000, 2000};

// The pieces the purse may hold. A custom piece that is not a positive
// multiple of 50 piasters would make the counted total differ from the
// amount pictured, so it is refused instead of asked wrongly.
QList<int> denominations(const QJsonObject& params)
{
    // The piasters switch merely selects the default set; a "pieces" list given by the content
    // takes the place of that default.
    const bool piasters = gen::boolParam(params, QStringLiteral("piasters"), true);
    const QList<int> pieces = gen::intListParam(params, QStringLiteral("pieces"), piasters ? kAllPieces : kPoundPieces);
    for (int piece : pieces)
        if (piece <= 0 || piece % 50 != 0)
            throw RangeError(QStringLiteral("Money pieces must be positive multiples of 50 piasters, not %1").arg(piece));
    return pieces;
}

// Draws the pieces, adds them up in piasters, and lets numericOptions work in whole units (pounds
// or half pounds) so that the wrong amounts are also sums the pieces could suggest. The options
// are turned back into piasters at the end.
Question moneyQuestion(const QJsonObject& params, Random& random)
{
    const int maxPieces = gen::intParam(params, QStringLiteral("maxPieces"), 4);
    const QList<int> kinds = denominations(params);

    // At least two pieces, so there is something to add. The same kind may be drawn more than
    // once.
    const int n = randRange(random, 2, maxPieces);
    QList<int> pieces;
    pieces.reserve(n);
    for (int i = 0; i < n; ++i)
        pieces.append(kinds[random.nextInt(int(kinds.size()))]);
    // Largest first, which matches the hint to start with the biggest note.
    std::sort(pieces.begin(), pieces.end(), std::greater<int>());

    // Whole pounds when no half pound can ever appear, else half pounds.
    const bool wholePounds = std::all_of(kinds.begin(), kinds.end(), [](int piece) { return piece % 100 == 0; });
    // The unit depends on the kinds that may be drawn, not on the pieces that were. With the
    // default kinds, 500 and 100 are still counted in half pounds, so options such as 6.50 pounds
    // can appear beside the answer of 6.
    const int unit = wholePounds ? 100 : 50;
    int total = 0;
    for (int piece : std::as_const(pieces))
        total += piece;
    // The division is exact, because denominations lets through just multiples of 50 and the unit
    // is 100 only if every kind is a multiple of 100. Pieces of 500, 100 and 50 total 650, so v is
    // 13.
    const int v = total / unit;

    // For v = 13 the candidates are 14, 12, 15 and 8 units, which become 700, 600, 750 and 400
    // piasters below.
    AnswerList<ChoiceOption> options = numericOptions(v, random, {v + 1, v - 1, v + 2, v - 5}, 4, 1);
    // Replaces the options in place, so answerIndex stays valid. The dereference relies on the
    // options from numericOptions carrying their number.
    for (ChoiceOption& option : options.items)
        option = ChoiceOption::ofMoney(*option.number * unit);

    return gen::choice(t(QStringLiteral("الفلوس دي كلها كام؟"), QStringLiteral("How much money is there?")),
                       toChild(QStringLiteral("ابدأ بالورقة الكبيرة، و١٠٠ قرش = جنيه."), QStringLiteral("ابدأي بالورقة الكبيرة، و١٠٠ قرش = جنيه."),
                         QStringLiteral("Start with the biggest note. 100 piasters = 1 pound.")),
                       MoneyVisual{pieces}, options);
}

// ---- fraction ------------------------------------------------------------

constexpr int kFractionTries = 100;

// Draws a proper fraction n/d, collects other fractions with up to maxParts parts as wrong
// options, and shuffles them together with the answer.
Question fractionQuestion(const QJsonObject& params, Random& random)
{
    const int maxParts = gen::intParam(params, QStringLiteral("maxParts"), 8);
    const bool unitOnly = gen::boolParam(params, QStringLiteral("unitOnly"), true);

    const int d = randRange(random, 2, maxParts);
    // The numerator stays below d, so at least one part is left uncoloured.
    const int n = unitOnly ? 1 : randRange(random, 1, d - 1);

    // The answer goes in first, so a random pair that repeats it is skipped by addOnce.
    QList<Fraction> pairs{{n, d}};
    // The tries are capped because four different fractions may not exist: with unitOnly and
    // maxParts 3 there are just 1/2 and 1/3, and the question then goes out with two options.
    for (int tries = 0; tries < kFractionTries && pairs.size() < kOptionCount; ++tries) {
        // k + 2 is the denominator, from 2 to maxParts, and the numerator runs from 1 to k + 1, so
        // the fraction stays below one whole. For k = 4 that means 1/6 to 5/6.
        const int k = random.nextInt(maxParts - 1);
        const int numerator = unitOnly ? 1 : random.nextInt(k + 1) + 1;
        addOnce(pairs, Fraction{numerator, k + 2});
    }
    // Coloured over uncoloured parts: the classic mix-up, unless it is the
    // same fraction written another way (2/4 would give 2/2).
    if (!unitOnly && d - n != n)
        addOnce(pairs, Fraction{n, d - n});
    // The answer leads the set, so keeping the first four always keeps it.
    pairs.resize(std::min<qsizetype>(pairs.size(), kOptionCount));

    QList<ChoiceOption> items;
    for (const Fraction& pair : std::as_const(pairs))
        items.append(ChoiceOption::ofFraction(pair.numerator, pair.denominator));
    // The answer is passed again as an option equal to the first item, so that it can be
    // identified once the items are mixed.
    const AnswerList<ChoiceOption> options = shuffleWithAnswer(items, ChoiceOption::ofFraction(n, d), random);

    return gen::choice(t(QStringLiteral("أنهي كسر بيمثل الجزء الملوّن؟"), QStringLiteral("What fraction is coloured?")),
                       t(QStringLiteral("الرقم اللي تحت = كل الأجزاء، واللي فوق = الأجزاء الملوّنة."),
                         QStringLiteral("Bottom = all the parts; top = the coloured parts.")),
                       FractionVisual{n, d}, options);
}

// ---- fractionCompare -----------------------------------------------------

// A pie cut finer than this has parts too thin to see.
constexpr int kMaxComparedParts = 12;

// The smallest maxParts each comparison needs: two numerators under one
// denominator, one numerator under two denominators, a fraction and its
// double. An unknown name is an ArgumentError.
int partsNeeded(const QString& kind)
{
    // With 3 parts there is 1/3 against 2/3, or 1/2 against 1/3. With 2 parts the one proper
    // fraction is 1/2, which leaves nothing to compare it with.
    if (kind == QLatin1String("sameDenominator") || kind == QLatin1String("sameNumerator"))
        return 3;
    // The smallest equal pair is 1/2 and 2/4.
    if (kind == QLatin1String("equivalent"))
        return 4;
    // Adding a comparison means extending both this function and comparedPair, whose last branch
    // takes whatever name it does not test for.
    throw ArgumentError(QStringLiteral("Unknown fraction comparison \"%1\"").arg(kind));
}

// Two different numbers in lo..hi.
std::pair<int, int> twoOf(int lo, int hi, Random& random)
{
    // The second number is drawn from a range one shorter and moved past a, which avoids redrawing
    // on a clash. With 1..4 and a = 2, the draws 1, 2, 3 become 1, 3, 4. It needs lo < hi.
    const int a = randRange(random, lo, hi);
    int b = randRange(random, lo, hi - 1);
    if (b >= a)
        ++b;
    return {a, b};
}

// Builds the two fractions for one comparison. The caller must have checked that partsNeeded(kind)
// is at most maxParts; otherwise the ranges drawn from here would be empty.
FractionPairVisual comparedPair(const QString& kind, int maxParts, Random& random)
{
    if (kind == QLatin1String("sameDenominator")) {
        // From 3 up, so that 1..d-1 holds at least two numerators for twoOf.
        const int d = randRange(random, 3, maxParts);
        const auto [a, b] = twoOf(1, d - 1, random);
        return FractionPairVisual{{a, d}, {b, d}};
    }
    if (kind == QLatin1String("sameNumerator")) {
        const auto [d1, d2] = twoOf(2, maxParts, random);
        // Below the smaller denominator, so both fractions stay under one whole: for 5 and 3 parts
        // the numerator is 1 or 2.
        const int n = randRange(random, 1, std::min(d1, d2) - 1);
        return FractionPairVisual{{n, d1}, {n, d2}};
    }
    // Half of maxParts at most, which leaves room to multiply by 2 or more. With maxParts 8, d is
    // 2 to 4; d = 3 allows just k = 2, as in 1/3 and 2/6, while d = 2 allows k up to 4.
    const int d = randRange(random, 2, maxParts / 2);
    const int n = randRange(random, 1, d - 1);
    const int k = randRange(random, 2, maxParts / d);
    const Fraction simple{n, d};
    const Fraction scaled{n * k, d * k};
    // The coin decides the side, so the finer cut is not tied to the left or the right circle.
    return random.nextBool() ? FractionPairVisual{simple, scaled} : FractionPairVisual{scaled, simple};
}

// Validates the settings, picks one comparison that fits under maxParts, and lets the numbers
// themselves decide which of the three fixed options is right.
Question fractionCompareQuestion(const QJsonObject& params, Random& random)
{
    static const QStringList defaults{QStringLiteral("sameDenominator"), QStringLiteral("sameNumerator"),
                                      QStringLiteral("equivalent")};
    const int maxParts = gen::intParam(params, QStringLiteral("maxParts"), 8);
    const QStringList kinds = gen::stringListParam(params, QStringLiteral("kinds"), defaults);
    // A maxParts of 2 passes this check but fits none of the comparisons, so it ends in
    // impossibleParams further down.
    if (maxParts < 2 || maxParts > kMaxComparedParts)
        throw RangeError(QStringLiteral("Parameter \"maxParts\" must be between 2 and %1, not %2")
                             .arg(kMaxComparedParts).arg(maxParts));
    // Kept apart from the check on possible, so the message can tell an empty list from one whose
    // comparisons do not fit.
    if (kinds.isEmpty())
        throw RangeError(QStringLiteral("Parameter \"kinds\" names no comparison"));

    // Every name is checked, and a rule that cannot be met under maxParts is
    // left out; none left is a content error.
    QStringList possible;
    // partsNeeded throws on an unknown name, so a misspelt entry fails even when the other names
    // would do. With maxParts 3, "equivalent" is dropped and the other two stay.
    for (const QString& kind : kinds)
        if (partsNeeded(kind) <= maxParts)
            possible.append(kind);
    if (possible.isEmpty())
        gen::impossibleParams(QStringLiteral("fractionCompare"), params);
    const FractionPairVisual pair = comparedPair(possible[random.nextInt(int(possible.size()))], maxParts, random);

    // Cross-multiplying compares without rounding.
    const int left = pair.first.numerator * pair.second.denominator;
    // For 1/3 and 1/4 the products are 4 and 3, so the first is bigger; for 2/3 and 4/6 both are
    // 12. With at most 12 parts the products stay tiny.
    const int right = pair.second.numerator * pair.first.denominator;
    AnswerList<ChoiceOption> options;
    // Not shuffled: the first two options follow the order of the circles, and the index below
    // counts on these positions.
    options.items = {ChoiceOption::ofFraction(pair.first.numerator, pair.first.denominator),
                     ChoiceOption::ofFraction(pair.second.numerator, pair.second.denominator),
                     ChoiceOption::ofText(t(QStringLiteral("زي بعض"), QStringLiteral("They are equal")))};
    options.answerIndex = left > right ? 0 : left < right ? 1 : 2;

    return gen::choice(t(QStringLiteral("أنهي كسر أكبر؟ ولا هما زي بعض؟"),
                         QStringLiteral("Which fraction is bigger, or are they equal?")),
                       toChild(QStringLiteral("قارن الجزء الملوّن في الدايرتين."),
                               QStringLiteral("قارني الجزء الملوّن في الدايرتين."),
                               QStringLiteral("Compare the coloured parts of the two circles.")),
                       pair, options);
}

// ---- shapes --------------------------------------------------------------

QList<ShapeKind> shapeKinds(const QJsonObject& params)
{
    static const QStringList defaults{QStringLiteral("circle"), QStringLiteral("triangle"), QStringLiteral("square"),
                                      QStringLiteral("rectangle")};
    // Holds the shapes in the order the content names them; the same list serves as the pool for
    // the asked shape and for the wrong names.
    QList<ShapeKind> kinds;
    for (const QString& name : gen::stringListParam(params, QStringLiteral("kinds"), defaults))
        kinds.append(shapeKindFromName(name));
    return kinds;
}

// Asks for the name of the shape, with wrong names taken from the other shapes the content allows.
Question shapeName(const QList<ShapeKind>& kinds, ShapeKind shape, Random& random)
{
    // The asked shape is taken out first, otherwise its name could be sampled as a wrong option as
    // well.
    QList<ShapeKind> others;
    for (ShapeKind kind : kinds)
        if (kind != shape)
            others.append(kind);
    QList<ChoiceOption> items;
    for (ShapeKind kind : sample(others, 3, random))
        items.append(ChoiceOption::ofText(label(kind)));
    items.append(ChoiceOption::ofText(label(shape)));
    // The answer was appended last, so the shuffle is also what keeps it from standing at the end.
    const AnswerList<ChoiceOption> options = shuffleWithAnswer(items, ChoiceOption::ofText(label(shape)), random);

    return gen::choice(t(QStringLiteral("الشكل ده اسمه إيه؟"), QStringLiteral("What is this shape called?")),
                       toChild(QStringLiteral("بص على عدد الأضلاع والزوايا."), QStringLiteral("بصّي على عدد الأضلاع والزوايا."),
                         QStringLiteral("Look at how many sides and corners it has.")),
                       ShapeVisual{shape}, options);
}

// The answer comes from sides(shape), and the candidates are one side more and one fewer: 4 and 2
// for a triangle.
Question shapeSides(ShapeKind shape, Random& random)
{
    const int s = sides(shape);
    return gen::choice(t(QStringLiteral("الشكل ده ليه كام ضلع؟"), QStringLiteral("How many sides does this shape have?")),
                       toChild(QStringLiteral("عُدّ الخطوط المستقيمة اللي حوالين الشكل."), QStringLiteral("عُدّي الخطوط المستقيمة اللي حوالين الشكل."),
                         QStringLiteral("Count the straight lines around the shape.")),
                       ShapeVisual{shape}, numericOptions(s, random, {s + 1, s - 1}, 2, 0));
}

// Draws a shape and chooses between asking its name and asking its number of sides.
Question shapesQuestion(const QJsonObject& params, Random& random)
{
    const QList<ShapeKind> kinds = shapeKinds(params);
    const QString ask = stringParam(params, QStringLiteral("ask"), QStringLiteral("name"));

    const ShapeKind shape = kinds[random.nextInt(int(kinds.size()))];
    // "mixed" draws its coin even for a round shape, which is then named.
    const bool asksSides = ask == QLatin1String("sides")
        || (ask == QLatin1String("mixed") && random.nextBool() && sides(shape) > 0);
    // The coin in the condition above is tossed before sides() is tested, so "mixed" uses the same
    // number of draws here whatever the shape. A value of ask other than "sides" or "mixed" leads
    // to the naming question.
    return asksSides ? shapeSides(shape, random) : shapeName(kinds, shape, random);
}

// ---- perimeter -----------------------------------------------------------

Question perimeterQuestion(const QJsonObject& params, Random& random)
{
    const int maxSide = gen::intParam(params, QStringLiteral("maxSide"), 10);
    const int w = randRange(random, 2, maxSide);
    const int h = randRange(random, 2, maxSide);
    // For 6 by 4 the answer is 20 and the candidates are 24, 10 and 22. The area can coincide with
    // the perimeter, as for 4 by 4 where both are 16, so the candidate list may contain the answer
    // itself.
    const int answer = 2 * (w + h);

    // The area and the half perimeter are the sums children mistake for it.
    return gen::choice(t(QStringLiteral("محيط المستطيل كام سنتيمتر؟"),
                         QStringLiteral("What is the perimeter of the rectangle in cm?")),
                       t(QStringLiteral("المحيط = نجمع طول الأضلاع الأربعة."),
                         QStringLiteral("Perimeter = add up all four sides.")),
                       RectangleVisual{w, h}, numericOptions(answer, random, {w * h, w + h, answer + 2}, 4, 1));
}

// ---- length --------------------------------------------------------------

Question lengthQuestion(const QJsonObject& params, Random& random)
{
    // The parameter stays in the signature because the generators are registered with one common
    // form.
    Q_UNUSED(params);
    const LocalizedText metre = LocalizedText::of(QStringLiteral("م"), QStringLiteral("m"));
    const LocalizedText centimetre = LocalizedText::of(QStringLiteral("سم"), QStringLiteral("cm"));
    const QString equals = QStringLiteral("=");
    const QString blank = QStringLiteral("?");

    const bool toCentimetres = random.nextBool();
    // A whole number of metres is the base for both directions, so neither answer needs a decimal.
    const int k = randRange(random, 1, 9);

    // For k = 3 this shows 3 m = ? cm with the answer 300. The candidates 30 and 3000 come from a
    // wrong factor, and 103 from adding 100 instead of multiplying.
    if (toCentimetres)
        return gen::choice(t(QStringLiteral("كام سنتيمتر؟"), QStringLiteral("How many centimetres?")),
                           t(QStringLiteral("المتر = ١٠٠ سنتيمتر."), QStringLiteral("1 metre = 100 centimetres.")),
                           EquationVisual{{k, metre, equals, blank, centimetre}},
                           numericOptions(100 * k, random, {10 * k, 1000 * k, k + 100}, 3, 0));
    // The reverse for k = 3 shows 300 cm = ? m with the answer 3, and 30, 300 and 4 as candidates.
    return gen::choice(t(QStringLiteral("كام متر؟"), QStringLiteral("How many metres?")),
                       t(QStringLiteral("كل ١٠٠ سنتيمتر = متر."), QStringLiteral("Every 100 centimetres = 1 metre.")),
                       EquationVisual{{100 * k, centimetre, equals, blank, metre}},
                       numericOptions(k, random, {10 * k, 100 * k, k + 1}, 3, 1));
}

// ---- barGraph ------------------------------------------------------------

const QStringList kBarEmoji{QStringLiteral("🍎"), QStringLiteral("🍌"), QStringLiteral("🍊"), QStringLiteral("🍇"),
                            QStringLiteral("🍓"), QStringLiteral("⚽"), QStringLiteral("🚗"), QStringLiteral("🐟")};

// Must stay at 9 or below: barValues collects that many different heights from 1..9 and would loop
// forever if asked for more. It must not exceed the length of kBarEmoji either.
constexpr int kBarCount = 4;

// Four different heights in 1..9, so the tallest and the shortest bar are
// never tied.
QList<int> barValues(Random& random)
{
    QList<int> values;
    // A repeated height is skipped by addOnce, so the loop runs until enough different ones have
    // come up.
    while (values.size() < kBarCount)
        addOnce(values, random.nextInt(9) + 1);
    random.shuffle(values);
    return values;
}

// Asks for the height of one random bar. The heights of the whole chart serve as candidates, so a
// child who reads the wrong bar finds that number among the likely options; the list includes the
// asked height too.
Question barHowMany(const QList<Bar>& bars, const QList<int>& values, Random& random)
{
    const Bar& bar = bars[random.nextInt(kBarCount)];
    return gen::choice(t(QStringLiteral("في الرسمة كام ") + bar.emoji + QStringLiteral("؟"),
                         QStringLiteral("How many ") + bar.emoji + QStringLiteral(" are in the graph?"),
                         QStringLiteral("في الرسمة كام واحدة من دي؟")),
                       t(QStringLiteral("امشي من راس العمود لحد الأرقام."),
                         QStringLiteral("Follow the top of the bar across to the numbers.")),
                       BarChartVisual{bars}, numericOptions(bar.value, random, values, 2, 0));
}

// The bar of the largest value, or of the smallest one.
Question barExtreme(const QList<Bar>& bars, bool most)
{
    // The scan below reads answerIndex before setting it, so it relies on a new AnswerList
    // starting at a valid bar.
    AnswerList<ChoiceOption> options;
    for (int i = 0; i < bars.size(); ++i) {
        options.items.append(ChoiceOption::ofEmoji(bars[i].emoji));
        const int best = bars[options.answerIndex].value;
        // Options and bars share their order, so one index serves both. For heights 3, 7, 1, 5 the
        // index ends at 1 for the most and at 2 for the least. As barValues gives no ties, the
        // result does not depend on which bar is met first.
        if (most ? bars[i].value > best : bars[i].value < best)
            options.answerIndex = i;
    }
    const LocalizedText prompt = most ? t(QStringLiteral("مين الأكتر؟"), QStringLiteral("Which one is the most?"))
                                      : t(QStringLiteral("مين الأقل؟"), QStringLiteral("Which one is the least?"));
    const LocalizedText hint = most
        ? toChild(QStringLiteral("دوّر على العمود الأطول."), QStringLiteral("دوّري على العمود الأطول."), QStringLiteral("Look for the tallest bar."))
        : toChild(QStringLiteral("دوّر على العمود الأقصر."), QStringLiteral("دوّري على العمود الأقصر."), QStringLiteral("Look for the shortest bar."));
    return gen::choice(prompt, hint, BarChartVisual{bars}, options);
}

// Builds one chart and then picks one of three questions about it.
Question barGraphQuestion(const QJsonObject& params, Random& random)
{
    Q_UNUSED(params);
    const QStringList categories = sample(kBarEmoji, kBarCount, random);
    // Kept as a separate list as well, since barHowMany uses the plain heights as candidates.
    const QList<int> values = barValues(random);
    QList<Bar> bars;
    for (int i = 0; i < kBarCount; ++i)
        bars.append(Bar{categories[i], values[i]});

    // A draw of 0 falls to the default branch, which also ensures that every path returns a
    // question.
    switch (random.nextInt(3)) {
    case 1:
        return barExtreme(bars, true);
    case 2:
        return barExtreme(bars, false);
    default:
        return barHowMany(bars, values, random);
    }
}

} // namespace

// A new generator needs the same signature, parameters and Random in and a Question out, plus an
// entry here, because nothing else outside this file can name it. The text is the registered name
// and is independent of the function's own name.
void addMeasurementGenerators(MathGeneratorRegistry& registry)
{
    registry.add(QStringLiteral("fraction"), fractionQuestion);
    registry.add(QStringLiteral("fractionCompare"), fractionCompareQuestion);
    registry.add(QStringLiteral("clock"), clockQuestion);
    registry.add(QStringLiteral("money"), moneyQuestion);
    registry.add(QStringLiteral("length"), lengthQuestion);
    registry.add(QStringLiteral("perimeter"), perimeterQuestion);
    registry.add(QStringLiteral("barGraph"), barGraphQuestion);
    registry.add(QStringLiteral("shapes"), shapesQuestion);
}

} // namespace tiko
