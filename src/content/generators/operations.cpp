/*
 * Draws arithmetic questions for a child, from sums within ten to division with a remainder and
 * short stories. A generator reads its settings from the JSON parameters, draws operands from the
 * Random it is given, works out the answer, and lists the results a child would reach by typical
 * slips. Prompt, hint, picture and options then go together into gen::choice, which makes the
 * Question. Where operands must meet a condition that a plain range can't express, untilAccepted
 * redraws them. Nothing is remembered between questions, so the sequence of draws alone decides
 * what comes out. addOperationGenerators enters the generators in the registry under their names.
 */
#include "content/generators/operations.h"

#include "content/counted_noun.h"
#include "content/generator_support.h"
#include "content/math_generators.h"
#include "content/option_utils.h"
#include "models/errors.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace tiko {

namespace {

// Two operands found by an acceptance loop.
struct Operands {
    int a = 0;
    int b = 0;
};

// Repeats `tryOnce` until it yields a pair. Parameters that no draw can
// satisfy end with a content error after a bounded number of tries, so a bad
// activity fails loudly instead of hanging the lesson.
template <class Try>
Operands untilAccepted(const QString& key, const QJsonObject& params, Try tryOnce)
{
    // tryOnce returns an empty optional to reject a draw, and the first pair it does return ends
    // the loop. A condition that only few draws meet therefore costs tries, and one that no draw
    // meets uses up all of gen::kMaxTries.
    for (int tries = 0; tries < gen::kMaxTries; ++tries) {
        if (const std::optional<Operands> found = tryOnce())
            return *found;
    }
    // This call must not return: the function has no pair to give back after it. The key and the
    // parameters go along so that the error can tell which activity was at fault.
    gen::impossibleParams(key, params);
}

QString num(int n)
{
    return QString::number(n);
}

QString ar(const CountedNoun& noun, int n)
{
    return counted(noun, n, AppLang::ar);
}

QString en(const CountedNoun& noun, int n)
{
    return counted(noun, n, AppLang::en);
}

// The Arabic singular, dual and plural come first, then a flag that is true for a feminine noun,
// then the English singular and plural. The other nouns here are filled in the same order.
const CountedNoun kGroup{QStringLiteral("مجموعة"), QStringLiteral("مجموعتين"), QStringLiteral("مجموعات"), true,
                         QStringLiteral("group"), QStringLiteral("groups")};

// [left, sign, right, "=", "?"]
Visual equation(EquationPart left, const QString& sign, EquationPart right)
{
    // The parts are taken by value and moved in, so a caller can pass a plain number or a picture
    // text such as the one from gen::repeatApples.
    return EquationVisual{{std::move(left), sign, std::move(right), QStringLiteral("="), QStringLiteral("?")}};
}

// Some column, counted from the ones while either number has digits left,
// adds up to more than 9.
bool carries(int a, int b)
{
    // Comparing the bare digits is enough, although a carry coming in is not added. The first
    // column that carries has no carry coming in, so it is found by its own digits. For 58 + 67
    // the ones give 15 and the answer is true; for 40 + 50 the columns give 0 and 9 and it is
    // false. The loop runs until the longer number is used up.
    for (; a > 0 || b > 0; a /= 10, b /= 10) {
        if (a % 10 + b % 10 > 9)
            return true;
    }
    return false;
}

// The sum a child gets who writes each column's last digit and drops the carry.
int forgottenCarrySum(int a, int b)
{
    // For 27 + 15 the ones give 12 and leave 2, the tens give 3 and add 30, so the result is 32
    // instead of 42. When no column carries, the result equals the true sum.
    int sum = 0;
    for (int place = 1; a > 0 || b > 0; a /= 10, b /= 10, place *= 10)
        sum += (a % 10 + b % 10) % 10 * place;
    return sum;
}

// Some column of b, counted from the ones, is larger than a's digit above it.
bool borrows(int a, int b)
{
    // Only b has to run out: where b has no digits left, nothing is taken away. 52 − 27 is true
    // because 2 < 7, and 58 − 23 is false. As with carries, the first column that borrows shows it
    // by its own digits, so a borrow from an earlier column needs no tracking.
    for (; b > 0; a /= 10, b /= 10) {
        if (a % 10 < b % 10)
            return true;
    }
    return false;
}

// ---- Small sums and differences -------------------------------------------

Question addWithin(const QJsonObject& params, Random& random)
{
    const int max = gen::intParam(params, QStringLiteral("max"), 10);
    const bool pictures = gen::boolParam(params, QStringLiteral("pictures"), false);

    // The sum is drawn first and then split, which keeps it within max without redrawing. It
    // starts at 2 so that both parts can be at least 1.
    const int s = randRange(random, 2, max);
    const int a = randRange(random, 1, s - 1);
    const int b = s - a;
    // For 3 + 4 the slips are 8 and 6, one off either way, and 3, the first number repeated
    // without adding.
    const AnswerList<ChoiceOption> options = numericOptions(s, random, {s + 1, s - 1, a}, 3, 0);

    // Pictures are a wish that the size can overrule: a sum above 10 falls back to digits even
    // when the activity asks for apples.
    const bool apples = pictures && s <= 10;
    const Visual visual = apples ? equation(gen::repeatApples(a), QStringLiteral("+"), gen::repeatApples(b))
                                 : equation(a, QStringLiteral("+"), b);
    // gen::toChild takes the hint as said to a boy, then as said to a girl, then in English. A
    // change to one Arabic wording has to be made in the other as well.
    return gen::choice(gen::t(QStringLiteral("يطلع كام؟"), QStringLiteral("How much is it?")),
                       gen::toChild(QStringLiteral("ابدأ بالرقم الكبير وعُدّ لقدام."), QStringLiteral("ابدأي بالرقم الكبير وعُدّي لقدام."),
                              QStringLiteral("Start from the bigger number and count on.")),
                       visual, options);
}

Question subWithin(const QJsonObject& params, Random& random)
{
    const int max = gen::intParam(params, QStringLiteral("max"), 10);

    // a starts at 2 and b stops one short of a, so at least 1 is left and the answer is never zero
    // or negative.
    const int a = randRange(random, 2, max);
    const int b = randRange(random, 1, a - 1);
    const int answer = a - b;
    // For 9 − 4 the answer is 5 and the slips are 6 and 4, one off either way, and 13, which comes
    // from adding instead.
    const AnswerList<ChoiceOption> options = numericOptions(answer, random, {answer + 1, answer - 1, a + b}, 3, 0);

    return gen::choice(gen::t(QStringLiteral("يفضل كام؟"), QStringLiteral("How many are left?")),
                       gen::toChild(QStringLiteral("ابدأ من الرقم الكبير وعُدّ لورا."), QStringLiteral("ابدأي من الرقم الكبير وعُدّي لورا."),
                              QStringLiteral("Start at the big number and count back.")),
                       equation(a, QStringLiteral("−"), b), options);
}

// ---- Column addition and subtraction ----------------------------------------

Question addition(const QJsonObject& params, Random& random)
{
    const int digits = gen::digits(params);
    const bool regroup = gen::boolParam(params, QStringLiteral("regroup"), true);

    // A one-digit sum that must carry may reach 18.
    const int limit = digits == 1 && regroup ? 19 : gen::pow10(digits);
    // The smallest second number: 1 for one digit, 10 for two. It also sets the width of the draw
    // below, where limit itself is left out.
    const int first = gen::pow10(digits - 1);
    const Operands o = untilAccepted(QStringLiteral("addition"), params, [&]() -> std::optional<Operands> {
        const int a = gen::numberWithDigits(random, digits);
        // With two digits b runs from 10 to 99. For a one-digit sum that must carry it runs from 1
        // to 18, yet a b of 10 or more is never accepted: with a + b at most 18, the ones would
        // add up to 8 at most, so nothing carries. Both numbers keep one digit.
        const int b = first + random.nextInt(limit - first);
        // regroup is a demand in both directions: true needs at least one carry, false needs none.
        // With two digits and regroup on, 38 + 45 = 83 passes, 68 + 45 = 113 is too long, and 31 +
        // 45 has no carry.
        if (a + b >= limit || carries(a, b) != regroup)
            return std::nullopt;
        return Operands{a, b};
    });

    // For 38 + 45 = 83 the slips are 73 from the forgotten carry, 93 and 73 from a ten too many or
    // too few, and 84. The first and third agree here because just one carry, out of the ones, was
    // dropped.
    const int s = o.a + o.b;
    const AnswerList<ChoiceOption> options =
        numericOptions(s, random, {forgottenCarrySum(o.a, o.b), s + 10, s - 10, s + 1}, 12, 0);
    return gen::choice(gen::t(QStringLiteral("الجمع ده يطلع كام؟"), QStringLiteral("What is the sum?")),
                       gen::toChild(QStringLiteral("اجمع الآحاد الأول، وما تنساش الشايل."), QStringLiteral("اجمعي الآحاد الأول، وما تنسيش الشايل."),
                              QStringLiteral("Add the ones first, and remember to carry.")),
                       equation(o.a, QStringLiteral("+"), o.b), options);
}

Question subtraction(const QJsonObject& params, Random& random)
{
    const int digits = gen::digits(params);
    const bool regroup = gen::boolParam(params, QStringLiteral("regroup"), true);

    // With digits at 1, regroup has to be false. b is smaller than a, so a single column never
    // borrows, and asking for a borrow there ends in the content error after the last try.
    const Operands o = untilAccepted(QStringLiteral("subtraction"), params, [&]() -> std::optional<Operands> {
        // The floor of 2 keeps a − 1 at 1 or more, which the next line needs as the bound of its
        // draw. b then lies between 1 and a − 1, and the difference is at least 1.
        const int a = std::max(gen::numberWithDigits(random, digits), 2);
        const int b = random.nextInt(a - 1) + 1;
        // b may be one digit shorter than a but not more: with three digits, 352 − 47 is kept and
        // 352 − 8 is drawn again. With one or two digits the length test rejects nothing.
        if (num(b).size() < digits - 1 || borrows(a, b) != regroup)
            return std::nullopt;
        return Operands{a, b};
    });

    // For 52 − 27 = 25 the slips are 35, the ten that was borrowed but not taken off, then 15, 79
    // from adding instead, and 125.
    const int d = o.a - o.b;
    const AnswerList<ChoiceOption> options =
        numericOptions(d, random, {d + 10, d - 10, o.a + o.b, d + 100}, 12, 0);
    return gen::choice(gen::t(QStringLiteral("الطرح ده يطلع كام؟"), QStringLiteral("What is the difference?")),
                       gen::toChild(QStringLiteral("ابدأ بالآحاد، ولو الرقم صغير استلف من العشرات."), QStringLiteral("ابدأي بالآحاد، ولو الرقم صغير استلفي من العشرات."),
                              QStringLiteral("Start with the ones; borrow from the tens if needed.")),
                       equation(o.a, QStringLiteral("−"), o.b), options);
}

// ---- Times tables -------------------------------------------------------------

int pickTable(const QList<int>& tables, Random& random)
{
    // The list must not be empty. The two generators that read their own list check this first,
    // and the other two rely on gen::tables. A number listed twice has two chances of being drawn.
    return tables.at(random.nextInt(int(tables.size())));
}

// A 2-digit number times a 1-digit one: 23 × 4, 23 groups of 4.
Question twoDigitTimesOneDigit(const QJsonObject& params, Random& random)
{
    const QList<int> tables = gen::intListParam(params, QStringLiteral("tables"), {2, 3, 4, 5});
    // An empty list in the JSON replaces the default, so it has to be refused here, before
    // pickTable indexes into it.
    if (tables.isEmpty())
        throw RangeError(QStringLiteral("Parameter \"tables\" names no table"));
    // The whole list is checked before the draw, so a bad entry fails the activity at once and not
    // only on the day it happens to be picked.
    for (int table : tables)
        if (table < 2 || table > 9)
            throw RangeError(QStringLiteral("With \"twoDigit\", each of \"tables\" must have one digit (2 to 9), not %1")
                                 .arg(table));
    // A round ten has no ones to multiply: 11..99 without 20, 30...
    int a = randRange(random, 11, 99);
    // One step up is enough and can't leave the range: 20 becomes 21, and the highest round ten,
    // 90, becomes 91.
    if (a % 10 == 0)
        ++a;
    const int b = pickTable(tables, random);
    // For 23 × 4 this splits 23 into 20 and 3. The same parts feed the slips and the hint, which
    // reads 20 × 4 + 3 × 4.
    const int tens = a / 10 * 10;
    const int ones = a % 10;
    // For 23 × 4 the product is 92. The slips are 82, where the 1 of 12 is dropped, 83, where 3 is
    // added without being multiplied, 102, and 88, one group of 4 too few. Where the ones give
    // less than 10, as in 21 × 4, noCarry equals the product.
    const int product = a * b;
    // The ones' carry dropped; the tens multiplied and the ones only added.
    const int noCarry = tens * b + ones * b % 10;
    const AnswerList<ChoiceOption> options =
        numericOptions(product, random, {noCarry, tens * b + ones, product + 10, product - b}, 10, 1);
    const QString split = num(tens) + QStringLiteral(" × ") + num(b) + QStringLiteral(" + ") + num(ones)
                          + QStringLiteral(" × ") + num(b);
    return gen::choice(gen::t(QStringLiteral("الضرب ده يطلع كام؟"), QStringLiteral("What is the product?")),
                       gen::toChild(QStringLiteral("فكّر: ") + split, QStringLiteral("فكّري: ") + split,
                                    QStringLiteral("Think: ") + split,
                                    QStringLiteral("فكّ الرقم لعشرات وآحاد، واضرب كل واحد لوحده."),
                                    QStringLiteral("فكّي الرقم لعشرات وآحاد، واضربي كل واحد لوحده.")),
                       equation(a, QStringLiteral("×"), b), options);
}

Question multiplication(const QJsonObject& params, Random& random)
{
    // This switch comes first because the two kinds read different settings: with twoDigit on,
    // maxFactor is not used and tables has stricter limits and its own default.
    if (gen::boolParam(params, QStringLiteral("twoDigit"), false))
        return twoDigitTimesOneDigit(params, random);
    const QList<int> tables = gen::tables(params);
    const int maxFactor = gen::intParam(params, QStringLiteral("maxFactor"), 10);

    const int t = pickTable(tables, random);
    const int f = randRange(random, 1, maxFactor);
    // For 4 × 6 = 24 the slips are 28 and 20, the neighbours in the table of 4, then 10 from
    // adding, and 30 from one group too many.
    const int product = f * t;
    const AnswerList<ChoiceOption> options =
        numericOptions(product, random, {t * (f + 1), t * (f - 1), f + t, f * (t + 1)}, t, 1);

    // The picture reads t × f, and a × b is a groups of b, as the lessons teach.
    const QString shown = QStringLiteral("الضرب جمع بيتكرر: ") + ar(kGroup, t) + QStringLiteral(" في كل واحدة ")
                          + num(f) + QStringLiteral(".");
    // The full sentence gives no order to the child, so one Arabic text serves for both boy and
    // girl. The last two texts do contain an order and differ.
    const LocalizedText hint = gen::toChild(
        shown, shown,
        QStringLiteral("Multiplying is repeated adding: ") + en(kGroup, t) + QStringLiteral(" of ") + num(f)
            + QStringLiteral("."),
        QStringLiteral("الضرب جمع بيتكرر. عُدّ المجموعات!"), QStringLiteral("الضرب جمع بيتكرر. عُدّي المجموعات!"));
    return gen::choice(gen::t(QStringLiteral("الضرب ده يطلع كام؟"), QStringLiteral("What is the product?")), hint,
                       equation(t, QStringLiteral("×"), f), options);
}

// ---- Division with a remainder ----------------------------------------------

// n things put in groups of d: q full groups and r left over, 0 < r < d.
struct Sharing {
    // n equals q · d + r. remainder draws the other three and computes n from them, so no division
    // is needed and the rest can't come out as zero.
    int n = 0;
    int d = 0;
    int q = 0;
    int r = 0;
};

QString quotientAndRest(int q, int r, AppLang lang)
{
    // Both the right answer and the slips get their words here, which keeps them alike in form.
    // Otherwise the wording could give the answer away.
    return lang == AppLang::ar ? num(q) + QStringLiteral(" والباقي ") + num(r)
                               : num(q) + QStringLiteral(" remainder ") + num(r);
}

ChoiceOption restOption(int q, int r)
{
    return ChoiceOption::ofText(gen::t(quotientAndRest(q, r, AppLang::ar), quotientAndRest(q, r, AppLang::en)));
}

// The answer, and the slips: the rest one off, one group too few (a rest
// as large as a group), the two numbers swapped, one group too many.
AnswerList<ChoiceOption> restOptions(const Sharing& s, Random& random)
{
    // The answer has to go in first: the cut to four keeps the front of the list, and the shuffle
    // is told the answer through items.first().
    QList<ChoiceOption> items{restOption(s.q, s.r)};
    // The rest moves up by one unless that would fill a group. For 17 in groups of 5 it goes from
    // 2 to 3; with groups of 2 the rest is 1 and goes down to 0.
    gen::addOnce(items, restOption(s.q, s.r + 1 < s.d ? s.r + 1 : s.r - 1));
    // With a single full group, one group fewer would read as zero groups, so this slip is left
    // out. For 17 in groups of 5 it is 2 remainder 7, where the count still adds up but another
    // group could be made.
    if (s.q > 1)
        gen::addOnce(items, restOption(s.q - 1, s.r + s.d));
    // The swap gives the answer again when q and r are equal, and addOnce then leaves the list as
    // it is.
    gen::addOnce(items, restOption(s.r, s.q));
    gen::addOnce(items, restOption(s.q + 1, s.r));
    // min matters because resize would also lengthen a short list with blank options. 4 in groups
    // of 3 leaves just three: 1 remainder 1, 1 remainder 2 and 2 remainder 1. 17 in groups of 5
    // gives five, and the last, 4 remainder 2, is cut.
    items.resize(std::min<qsizetype>(items.size(), 4));
    return shuffleWithAnswer(items, items.first(), random);
}

Question remainder(const QJsonObject& params, Random& random)
{
    const QList<int> divisors = gen::intListParam(params, QStringLiteral("divisors"), {2, 3, 4, 5});
    const int maxQuotient = gen::intParam(params, QStringLiteral("maxQuotient"), 6);
    const QString ask = gen::stringParam(params, QStringLiteral("ask"), QStringLiteral("both"));
    if (divisors.isEmpty())
        throw RangeError(QStringLiteral("Parameter \"divisors\" names no divisor"));
    // Below 2 there is no rest to draw, since it runs from 1 to d − 1. Together with the limit on
    // maxQuotient this keeps the picture at 10 · 10 + 9 = 109 things or fewer.
    for (int d : divisors)
        if (d < 2 || d > 10)
            throw RangeError(QStringLiteral("A remainder needs a divisor from 2 to 10, not %1").arg(d));
    if (maxQuotient < 1 || maxQuotient > 10)
        throw RangeError(QStringLiteral("Parameter \"maxQuotient\" must be between 1 and 10, not %1").arg(maxQuotient));
    // After this check, whatever is neither "left" nor "mixed" must be "both", and the code below
    // relies on that without testing for it.
    if (ask != QLatin1String("both") && ask != QLatin1String("left") && ask != QLatin1String("mixed"))
        throw ArgumentError(QStringLiteral("Parameter \"ask\" must be \"both\", \"left\" or \"mixed\", not \"%1\"").arg(ask));

    Sharing s;
    s.d = pickTable(divisors, random);
    s.q = randRange(random, 1, maxQuotient);
    s.r = randRange(random, 1, s.d - 1);
    s.n = s.q * s.d + s.r;
    // The 10 has to agree with the number of entries in gen::emoji10, as at() needs a valid index.
    // equalGroups depends on the same number.
    const QString emoji = gen::emoji10().at(random.nextInt(10));
    // "mixed" decides anew for each question. The coin is tossed only in that case, so "left" and
    // "both" use one random draw fewer.
    const bool left = ask == QLatin1String("left") || (ask == QLatin1String("mixed") && random.nextBool());

    const QString groupsOf = num(s.d);
    const LocalizedText hint = gen::toChild(
        QStringLiteral("اعمل مجموعات من ") + groupsOf + QStringLiteral(". اللي يفضل برّه، وهو أقل من ") + groupsOf
            + QStringLiteral("، هو الباقي."),
        QStringLiteral("اعملي مجموعات من ") + groupsOf + QStringLiteral(". اللي يفضل برّه، وهو أقل من ") + groupsOf
            + QStringLiteral("، هو الباقي."),
        QStringLiteral("Make groups of ") + groupsOf + QStringLiteral(". What is left outside, less than ") + groupsOf
            + QStringLiteral(", is the remainder."),
        QStringLiteral("عُدّ المجموعات، وبعدين عُدّ اللي فاضل برّه."),
        QStringLiteral("عُدّي المجموعات، وبعدين عُدّي اللي فاضل برّه."));
    const CountVisual picture{emoji, s.n, s.d, true, true};
    // For 16 in groups of 5, three groups and 1 left over, the slips are 4, what the next group
    // still lacks, 3, the number of groups, 2, one too many, and 5, the group size.
    if (left)
        // The picture shows the groups; the question is the same for all.
        return gen::choice(gen::t(QStringLiteral("فضل كام برّه المجموعات؟"),
                                  QStringLiteral("How many are left outside the groups?")),
                           hint, picture, numericOptions(s.r, random, {s.d - s.r, s.q, s.r + 1, s.d}, 2, 0));
    return gen::choice(gen::t(num(s.n) + QStringLiteral(" ÷ ") + groupsOf + QStringLiteral(" يطلع كام، والباقي كام؟"),
                              QStringLiteral("What is ") + num(s.n) + QStringLiteral(" ÷ ") + groupsOf
                                  + QStringLiteral(", and what is left over?")),
                       hint, picture, restOptions(s, random));
}

Question division(const QJsonObject& params, Random& random)
{
    const QList<int> tables = gen::tables(params);

    const int t = pickTable(tables, random);
    const int q = randRange(random, 1, 10);
    const bool story = random.nextBool();
    // Built from the quotient, so the division always comes out even. For 24 ÷ 4 = 6 the slips are
    // 7, 5, 20 from subtracting once, and 4, the divisor itself.
    const int n = q * t;
    const AnswerList<ChoiceOption> options = numericOptions(q, random, {q + 1, q - 1, n - t, t}, 3, 1);

    const LocalizedText hint =
        gen::toChild(QStringLiteral("فكّر: ") + num(t) + QStringLiteral(" × كام = ") + num(n),
                     QStringLiteral("فكّري: ") + num(t) + QStringLiteral(" × كام = ") + num(n),
                     QStringLiteral("Think: ") + num(t) + QStringLiteral(" × ? = ") + num(n),
                     QStringLiteral("فكّر في جدول الضرب!"), QStringLiteral("فكّري في جدول الضرب!"));
    // Both forms ask for the same number and share the options and the hint. The story says
    // everything in words, with a sweet as decoration, while the other form shows the equation.
    if (story) {
        static const CountedNoun sweets{QStringLiteral("حتة حلويات"), QStringLiteral("حتتين حلويات"),
                                        QStringLiteral("حتت حلويات"), true, QStringLiteral("sweet"),
                                        QStringLiteral("sweets")};
        static const CountedNoun children{QStringLiteral("ولد"), QStringLiteral("ولدين"), QStringLiteral("أولاد"),
                                          false, QStringLiteral("child"), QStringLiteral("children")};
        // Read out as it is written, like the hand-written stories.
        const LocalizedText prompt = gen::t(
            QStringLiteral("وزعنا ") + ar(sweets, n) + QStringLiteral(" بالتساوي على ") + ar(children, t)
                + QStringLiteral(". كل واحد ياخد كام؟"),
            QStringLiteral("Share ") + en(sweets, n) + QStringLiteral(" equally between ") + en(children, t)
                + QStringLiteral(". How many does each get?"));
        return gen::choice(prompt, hint, EmojiVisual{QStringLiteral("🍬")}, options);
    }
    return gen::choice(gen::t(QStringLiteral("القسمة دي تطلع كام؟"), QStringLiteral("What is the answer?")), hint,
                       equation(n, QStringLiteral("÷"), t), options);
}

// ---- Equal groups ---------------------------------------------------------------

Question equalGroups(const QJsonObject& params, Random& random)
{
    const int maxGroups = gen::intParam(params, QStringLiteral("maxGroups"), 5);
    const int maxEach = gen::intParam(params, QStringLiteral("maxEach"), 5);

    // Both numbers start at 2, so there is always more than one group and more than one thing in
    // it.
    const int g = randRange(random, 2, maxGroups);
    const int e = randRange(random, 2, maxEach);
    const QString emoji = gen::emoji10().at(random.nextInt(10));
    // For 3 groups of 4 the total is 12 and the slips are 7 from adding the two numbers, 16 for
    // one group too many, and 8 for one too few.
    const int total = g * e;
    const AnswerList<ChoiceOption> options = numericOptions(total, random, {g + e, e + total, total - e}, 3, 1);

    // The skip-counting row for the hint, one entry per group: 4, 8, 12 for 3 groups of 4. Its
    // last entry is the total.
    QStringList multiples;
    for (int i = 1; i <= g; ++i)
        multiples.append(num(i * e));
    const QString groups = ar(kGroup, g) + QStringLiteral("، وفي كل مجموعة ") + num(e) + QStringLiteral(". المجموع كام؟");
    const LocalizedText prompt =
        gen::toChild(groups, groups, en(kGroup, g) + QStringLiteral(" of ") + num(e) + QStringLiteral(". How many altogether?"),
                     QStringLiteral("عُدّ كل المجموعات. المجموع كام؟"), QStringLiteral("عُدّي كل المجموعات. المجموع كام؟"));
    // From here on this name hides the function counted. The helpers ar and en still reach that
    // function, so counted phrases in this body have to go through them.
    const QString counted = num(e) + QStringLiteral(": ") + multiples.join(QStringLiteral("، "));
    const LocalizedText hint =
        gen::toChild(QStringLiteral("عُدّ بالـ ") + counted, QStringLiteral("عُدّي بالـ ") + counted,
                     QStringLiteral("Count by ") + num(e) + QStringLiteral("s: ") + multiples.join(QStringLiteral(", ")),
                     QStringLiteral("عُدّ المجموعات واحدة واحدة وزوّد!"),
                     QStringLiteral("عُدّي المجموعات واحدة واحدة وزوّدي!"));
    return gen::choice(prompt, hint, CountVisual{emoji, total, e, true}, options);
}

// ---- Story problems ---------------------------------------------------------------

struct Child {
    QString ar;
    QString en;
    // Decides the verb forms below. The English sentences use only the name and need no such
    // choice.
    bool girl;

    // Egyptian Arabic agrees the verb and the pronoun with the one who acts.
    QString has() const { return girl ? QStringLiteral("معاها") : QStringLiteral("معاه"); }
    QString bought() const { return girl ? QStringLiteral("اشترت") : QStringLiteral("اشترى"); }
};

const Child& pickChild(Random& random)
{
    static const Child children[] = {
        {QStringLiteral("تيكو"), QStringLiteral("Tiko"), true},     {QStringLiteral("عمر"), QStringLiteral("Omar"), false},
        {QStringLiteral("مريم"), QStringLiteral("Mariam"), true},   {QStringLiteral("يوسف"), QStringLiteral("Youssef"), false},
        {QStringLiteral("سلمى"), QStringLiteral("Salma"), true},    {QStringLiteral("علي"), QStringLiteral("Ali"), false},
    };
    // The 6 must match the number of entries above. The array is static, so the reference stays
    // valid after the return.
    return children[random.nextInt(6)];
}

// One story: its words, its picture, and a hint that names the story's own
// words for what happens.
struct Story {
    QString ar;
    QString en;
    QString emoji;
    LocalizedText hint;
};

// The sum or difference and the two stories to tell it with.
struct StoryProblem {
    int answer = 0;
    int otherResult = 0; // the result of the other operation: the typical slip
    // The draw in wordProblem picks index 0 or 1, so both entries have to be filled.
    Story stories[2];
};

// "بـ 5 جنيه", but "بجنيه واحد" and "بجنيهين" where no digit follows.
QString forPrice(const QString& price)
{
    // front() needs a text that isn't empty. The test looks at the finished phrase and not at the
    // number, so it follows whatever form the counted noun took.
    return price.front().isDigit() ? QStringLiteral("بـ ") + price : QStringLiteral("ب") + price;
}

StoryProblem addingProblem(const Child& child, int digits, const QJsonObject& params, Random& random)
{
    static const CountedNoun beads{QStringLiteral("خرزة"), QStringLiteral("خرزتين"), QStringLiteral("خرزات"), true,
                                   QStringLiteral("bead"), QStringLiteral("beads")};
    static const CountedNoun books{QStringLiteral("كتاب"), QStringLiteral("كتابين"), QStringLiteral("كتب"), false,
                                   QStringLiteral("book"), QStringLiteral("books")};
    // The second number has one digit fewer than the first, but at least one. Two digits give 10
    // to 99 plus 1 to 9, three give 100 to 999 plus 10 to 99, and one gives 1 to 9 for both.
    const int m = std::max(digits - 1, 1);
    const int top = gen::pow10(digits);
    const Operands o = untilAccepted(QStringLiteral("wordProblem"), params, [&]() -> std::optional<Operands> {
        const int a = randRange(random, gen::pow10(digits - 1), top - 1);
        const int b = randRange(random, gen::pow10(m - 1), gen::pow10(m) - 1);
        // Keeps the sum at the same number of digits: 97 + 5 = 102 is drawn again. Carrying is
        // left to chance here, unlike in addition. params is passed along only for the error
        // message.
        if (a + b >= top)
            return std::nullopt;
        return Operands{a, b};
    });
    // The order follows StoryProblem: the sum, the difference as the slip of the wrong operation,
    // then the stories. Only the first story uses the child.
    return {o.a + o.b,
            o.a - o.b,
            {{child.ar + QLatin1Char(' ') + child.has() + QLatin1Char(' ') + ar(beads, o.a) + QStringLiteral("، و")
                  + child.bought() + QLatin1Char(' ') + ar(beads, o.b) + QStringLiteral(" كمان. بقى ") + child.has()
                  + QStringLiteral(" كام خرزة؟"),
              child.en + QStringLiteral(" has ") + en(beads, o.a) + QStringLiteral(" and buys ") + num(o.b)
                  + QStringLiteral(" more. How many beads now?"),
              QStringLiteral("📿"),
              gen::t(QStringLiteral("\"كمان\" يعني هنجمع."), QStringLiteral("\"More\" means we add."))},
             {QStringLiteral("في المكتبة ") + ar(books, o.a) + QStringLiteral("، ووصلها ") + ar(books, o.b)
                  + QStringLiteral(". بقى في المكتبة كام كتاب؟"),
              QStringLiteral("The library has ") + en(books, o.a) + QStringLiteral(" and gets ") + num(o.b)
                  + QStringLiteral(" more. How many books now?"),
              QStringLiteral("📚"),
              gen::t(QStringLiteral("\"وصلها\" يعني الكتب زادت، يبقى هنجمع."), QStringLiteral("\"More\" means we add."))}}};
}

StoryProblem subtractingProblem(const Child& child, int digits, Random& random)
{
    static const CountedNoun pounds{QStringLiteral("جنيه"), QStringLiteral("جنيهين"), QStringLiteral("جنيه"), false,
                                    QStringLiteral("pound"), QStringLiteral("pounds")};
    static const CountedNoun hens{QStringLiteral("فرخة"), QStringLiteral("فرختين"), QStringLiteral("فراخ"), true,
                                  QStringLiteral("hen"), QStringLiteral("hens")};
    // Here the ranges alone guarantee a valid pair, so there is no redrawing and no need for
    // params. big is at least 2 and small stops below it, which leaves at least 1.
    const int big = std::max(gen::numberWithDigits(random, digits), 2);
    const int small = randRange(random, 1, big - 1);
    // Both stories ask what is left: "فضل" in Arabic, "left" in English.
    const LocalizedText hint = gen::t(QStringLiteral("\"فضل\" يعني هنطرح."), QStringLiteral("\"Left\" means we subtract."));
    return {big - small,
            big + small,
            {{child.ar + QLatin1Char(' ') + child.has() + QLatin1Char(' ') + ar(pounds, big) + QStringLiteral("، و")
                  + child.bought() + QStringLiteral(" لعبة ") + forPrice(ar(pounds, small)) + QStringLiteral(". فضل ")
                  + child.has() + QStringLiteral(" كام جنيه؟"),
              child.en + QStringLiteral(" has ") + en(pounds, big) + QStringLiteral(" and buys a toy for ")
                  + en(pounds, small) + QStringLiteral(". How much is left?"),
              QStringLiteral("🧸"), hint},
             {QStringLiteral("في المزرعة ") + ar(hens, big) + QStringLiteral("، والفلاح باع ") + ar(hens, small)
                  + QStringLiteral(". فضل كام فرخة؟"),
              QStringLiteral("A farm has ") + en(hens, big) + QStringLiteral(". The farmer sells ") + num(small)
                  + QStringLiteral(". How many hens are left?"),
              QStringLiteral("🐔"), hint}}};
}

Question wordProblem(const QJsonObject& params, Random& random)
{
    const int digits = gen::digits(params);

    // The child is drawn before it is known whether the chosen story has one. Moving this draw
    // would change the questions that a given random sequence produces.
    const Child& child = pickChild(random);
    const bool adding = random.nextBool();
    const StoryProblem problem =
        adding ? addingProblem(child, digits, params, random) : subtractingProblem(child, digits, random);
    // Both stories were built with the same numbers, so the answer and the options fit whichever
    // one is picked.
    const Story& story = problem.stories[random.nextInt(2)];
    const int answer = problem.answer;
    // For 45 − 12 = 33 the slips are 57 from adding instead, and 43 and 23 from a ten too many or
    // too few.
    const AnswerList<ChoiceOption> options =
        numericOptions(answer, random, {problem.otherResult, answer + 10, answer - 10}, 12, 0);

    // Read out as it is written, like the hand-written stories.
    return gen::choice(gen::t(story.ar, story.en), story.hint, EmojiVisual{story.emoji}, options);
}

} // namespace

void addOperationGenerators(MathGeneratorRegistry& registry)
{
    // These strings are the names the generators are found by. "addition", "subtraction" and
    // "wordProblem" are also written out in their calls to untilAccepted, so a renaming has to
    // cover both places. twoDigitTimesOneDigit has no entry of its own and is reached through
    // "multiplication".
    registry.add(QStringLiteral("addWithin"), addWithin);
    registry.add(QStringLiteral("subWithin"), subWithin);
    registry.add(QStringLiteral("addition"), addition);
    registry.add(QStringLiteral("subtraction"), subtraction);
    registry.add(QStringLiteral("multiplication"), multiplication);
    registry.add(QStringLiteral("division"), division);
    registry.add(QStringLiteral("remainder"), remainder);
    registry.add(QStringLiteral("equalGroups"), equalGroups);
    registry.add(QStringLiteral("wordProblem"), wordProblem);
}

} // namespace tiko
