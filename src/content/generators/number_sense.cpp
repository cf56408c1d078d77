/*
 * Builds quiz questions about whole numbers: counting, comparing, place value, rounding, number
 * lines, neighbours, tens and ones, skip counting and parity. A generator reads its limits from
 * the JSON parameters, draws numbers that suit the question, and derives the answer from them by
 * plain integer arithmetic. Where a draw may be unsuitable it is repeated up to gen::kMaxTries
 * times, after which the parameters are reported as impossible. Most results go through
 * gen::choice with a picture and options, while the number line returns its own kind of question.
 * The functions share no state except the Random passed to them, so the order of draws is part of
 * their behaviour.
 */
#include "content/generators/number_sense.h"

#include "content/generator_support.h"
#include "content/math_generators.h"
#include "content/option_utils.h"
#include "models/errors.h"

#include <algorithm>

namespace tiko {

namespace {

using gen::t;
using gen::toChild;

// The size of the set in largestNumber, and the upper limit on the options in placeValue.
constexpr int kOptionCount = 4;

// Short form for putting a number into a prompt or hint.
QString num(int n)
{
    return QString::number(n);
}

// The placeholder that marks the missing number in an equation.
QString blank()
{
    return QStringLiteral("?");
}

// Takes the parts by value and moves them on, so callers can pass a braced list mixing numbers and
// texts, or give up a list they have built.
Visual equation(QList<EquationPart> parts)
{
    return EquationVisual{std::move(parts)};
}

// A zero divisor from the content must end in a content error, not in a
// division the machine cannot do.
int divisor(const QString& generator, const QString& key, int value)
{
    // Comparing with 0 is enough here, as this guards the division alone and not the sense of the
    // value. The value is handed back unchanged, so the check can wrap the parameter where it is
    // read.
    if (value == 0)
        throw RangeError(QStringLiteral("Parameter \"%1\" of \"%2\" must not be 0").arg(key, generator));
    return value;
}

// Keeps the options in the order given, for sets where the position itself has a meaning, such as
// the three signs or even and odd.
AnswerList<ChoiceOption> fixedOptions(QList<ChoiceOption> options, int answerIndex)
{
    return {answerIndex, std::move(options)};
}

// The answer must be one of the numbers, since indexOf would give -1 otherwise. Nothing is mixed
// here, so the caller shuffles beforehand.
AnswerList<ChoiceOption> numberOptionsInOrder(const QList<int>& numbers, int answer)
{
    AnswerList<ChoiceOption> out;
    out.answerIndex = int(numbers.indexOf(answer));
    for (int n : numbers)
        out.items.append(ChoiceOption::ofNumber(n));
    return out;
}

// ---- countObjects --------------------------------------------------------

Question countObjects(const QJsonObject& params, Random& random)
{
    // Defaults to 1..10 objects; both ends can be drawn.
    const int max = gen::intParam(params, QStringLiteral("max"), 10);
    const int min = gen::intParam(params, QStringLiteral("min"), 1);
    const int n = randRange(random, min, max);
    // The index goes up to 9, so gen::emoji10 has to hold at least ten entries.
    const QString emoji = gen::emoji10().at(random.nextInt(10));
    // For n = 5 the candidates are 6, 4 and 7, the results of a slip in counting. The last
    // argument is one below the smallest count, held at 0 so that a min of 0 does not make it
    // negative.
    const auto options = numericOptions(n, random, {n + 1, n - 1, n + 2}, 3, std::max(min - 1, 0));
    return gen::choice(toChild(QStringLiteral("عددهم كام؟ عُدّ معايا!"), QStringLiteral("عددهم كام؟ عُدّي معايا!"), QStringLiteral("How many are there? Count with me!")),
                       toChild(QStringLiteral("المس كل واحدة بصباعك وعُدّ على مهلك."), QStringLiteral("المسي كل واحدة بصباعك وعُدّي على مهلك."),
                         QStringLiteral("Point to each one and count slowly.")),
                       CountVisual{.emoji = emoji, .count = n, .perGroup = 5, .boxed = false}, options);
}

// ---- compare -------------------------------------------------------------

// The second number when both are drawn from 0..max: mostly a near
// neighbour of a, never equal to it (only kind 0 makes an equal pair).
int secondWithinMax(Random& random, int a, int max, int kind)
{
    // The caller passes kinds 1 to 5. Kinds 1 and 2 give a neighbour of a, and 3 to 5 give a
    // number from anywhere in the range.
    int b = 0;
    if (kind > 2) {
        b = randRange(random, 0, max);
    } else {
        const int d = randRange(random, 1, 2);
        // The clamp keeps the neighbour in range: a = 9 with max 10 and d = 2 gives 10 instead of
        // 11.
        b = std::clamp(random.nextBool() ? a + d : a - d, 0, max);
    }
    // The clamp, or the free draw, can land on a itself. Stepping down at the top and up elsewhere
    // stays inside 0..max, provided max is at least 1: a = 10 with max 10 gives 9.
    if (b == a)
        b = a == max ? a - 1 : a + 1;
    return b;
}

// The second number of a given length: either any such number (which may
// equal a) or one sharing a's leading digits, so the child must look further.
int secondWithDigits(Random& random, int a, int digits, int kind)
{
    // Kinds 3 to 5 take this path; 1 and 2 go on to the look-alike number below.
    if (kind > 2)
        return gen::numberWithDigits(random, digits);
    // Cutting off the last digits - 2 digits keeps the first two. For a = 472, p is 10 and b falls
    // in 470..479; for a = 4721, p is 100 and b falls in 4700..4799. With one or two digits p is
    // 1, so b equals a and the result is a + 1.
    const int p = gen::pow10(std::max(digits - 2, 0));
    const int b = (a / p) * p + random.nextInt(p);
    return b == a ? a + 1 : b;
}

// Draws two numbers and asks for the sign between them. If the content gives "max", the numbers
// come from 0..max; otherwise they are made with the requested number of digits.
Question compare(const QJsonObject& params, Random& random)
{
    const int digits = gen::digits(params);
    const std::optional<int> max = gen::optionalIntParam(params, QStringLiteral("max"));
    const int a = max ? randRange(random, 0, *max) : gen::numberWithDigits(random, digits);
    // One of six values, 0, is reserved for the equal pair. Without it, equality would be rare
    // with digits and impossible with max.
    const int kind = random.nextInt(6);
    int b = a;
    if (kind != 0)
        b = max ? secondWithinMax(random, a, *max, kind) : secondWithDigits(random, a, digits, kind);

    // Taken from the numbers and not from kind, because secondWithDigits can return a number equal
    // to a even when kind is not 0. The indexes follow the order of the signs below.
    const int answerIndex = a > b ? 0 : (a < b ? 1 : 2);
    const QList<ChoiceOption> signs{ChoiceOption::ofText(LocalizedText::both(QStringLiteral(">"))),
                                    ChoiceOption::ofText(LocalizedText::both(QStringLiteral("<"))),
                                    ChoiceOption::ofText(LocalizedText::both(QStringLiteral("=")))};
    return gen::choice(toChild(QStringLiteral("اختار العلامة الصح"), QStringLiteral("اختاري العلامة الصح"), QStringLiteral("Choose the correct sign")),
                       toChild(QStringLiteral("قارن الأرقام من الخانة الكبيرة الأول."), QStringLiteral("قارني الأرقام من الخانة الكبيرة الأول."),
                         QStringLiteral("Compare the digits starting from the biggest place.")),
                       equation({a, blank(), b}), fixedOptions(signs, answerIndex));
}

// ---- largestNumber -------------------------------------------------------

Question largestNumber(const QJsonObject& params, Random& random)
{
    // Collects four different numbers of the same length, many of them alike in their leading
    // digits, and asks for the smallest or the largest.
    const int digits = gen::digits(params);
    const int base = gen::numberWithDigits(random, digits);
    // With 4 digits p is 100, so a base of 4731 gives look-alikes from 4700 to 4799. The base only
    // lends its leading digits and does not become an option unless it is drawn again.
    const int p = gen::pow10(std::max(digits - 2, 0));
    QList<int> numbers;
    for (int tries = 0; numbers.size() < kOptionCount; ++tries) {
        // Repeated numbers are dropped, so the loop needs a limit in case the parameters do not
        // yield four different ones.
        if (tries == gen::kMaxTries)
            gen::impossibleParams(QStringLiteral("largestNumber"), params);
        const int n = random.nextBool() ? gen::numberWithDigits(random, digits) : (base / p) * p + random.nextInt(p);
        if (!numbers.contains(n))
            numbers.append(n);
    }
    const bool smallest = random.nextBool();
    random.shuffle(numbers);
    // The numbers are all different, so there is exactly one smallest and one largest, and the
    // shuffle before this line cannot affect which it is.
    const int answer = smallest ? *std::min_element(numbers.begin(), numbers.end())
                                : *std::max_element(numbers.begin(), numbers.end());
    const LocalizedText prompt = smallest
        ? t(QStringLiteral("أنهي رقم هو الأصغر؟"), QStringLiteral("Which number is the smallest?"))
        : t(QStringLiteral("أنهي رقم هو الأكبر؟"), QStringLiteral("Which number is the largest?"));
    return gen::choice(prompt,
                       toChild(QStringLiteral("ابدأ قارن رقم الخانة الكبيرة."), QStringLiteral("ابدأي قارني رقم الخانة الكبيرة."),
                         QStringLiteral("Start by comparing the digit in the biggest place.")),
                       EmojiVisual{QStringLiteral("🔍")}, numberOptionsInOrder(numbers, answer));
}

// ---- placeValue ----------------------------------------------------------

struct AskedDigit {
    // The number shown to the child.
    int value = 0;
    // Counted from the right, with 0 for the ones.
    int place = 0;
    // The digit of value at that place, from 0 to 9; drawUnambiguousDigit returns it nonzero.
    int digit = 0;
};

// A number and a place whose digit is neither 0 nor repeated, so the digit
// named in the prompt points at exactly one place.
AskedDigit drawUnambiguousDigit(const QJsonObject& params, Random& random, int digits)
{
    // Whole draws are thrown away until one fits, with the limit guarding against a length that
    // hardly ever does.
    for (int tries = 0; tries < gen::kMaxTries; ++tries) {
        AskedDigit a;
        a.value = gen::numberWithDigits(random, digits);
        a.place = random.nextInt(digits);
        // Dividing drops the digits to the right and % 10 drops those to the left: 3482 at place 1
        // becomes 348, then 8.
        a.digit = (a.value / gen::pow10(a.place)) % 10;
        // For 3434 a draw of 4 is refused, since the prompt could mean 4 or 400. A 0 is refused
        // because it is worth 0 in any place, which would make the options identical.
        if (a.digit != 0 && num(a.value).count(QChar(u'0' + a.digit)) == 1)
            return a;
    }
    // Nothing is returned after this call, so the function depends on impossibleParams not coming
    // back.
    gen::impossibleParams(QStringLiteral("placeValue"), params);
}

// Asks what a digit is worth where it stands, with the same digit in other places as the wrong
// options.
Question placeValue(const QJsonObject& params, Random& random)
{
    const int digits = gen::digits(params);
    const AskedDigit asked = drawUnambiguousDigit(params, random, digits);
    QList<ChoiceOption> values;
    // For the 8 in 3482 the options are 8, 80, 800 and 8000, and the answer is 80. A shorter
    // number gives fewer options, three for three digits, so none is worth more than the number
    // has places for.
    for (int i = 0; i < std::min(digits, kOptionCount); ++i)
        values.append(ChoiceOption::ofNumber(asked.digit * gen::pow10(i)));
    const auto options =
        shuffleWithAnswer(values, ChoiceOption::ofNumber(asked.digit * gen::pow10(asked.place)), random);
    return gen::choice(t(QStringLiteral("قيمة الرقم ") + num(asked.digit) + QStringLiteral(" في العدد ده كام؟"),
                         QStringLiteral("What is the value of the digit ") + num(asked.digit)
                             + QStringLiteral(" in this number?")),
                       toChild(QStringLiteral("بص الرقم في أنهي خانة: آحاد، عشرات، مئات، ولا ألوف."), QStringLiteral("بصّي الرقم في أنهي خانة: آحاد، عشرات، مئات، ولا ألوف."),
                         QStringLiteral("Look at its place: ones, tens, hundreds, thousands.")),
                       equation({asked.value}), options);
}

// ---- rounding ------------------------------------------------------------

Question rounding(const QJsonObject& params, Random& random)
{
    // Draws a number that is not already round, then rounds it half up with integer arithmetic.
    const QString key = QStringLiteral("rounding");
    // Guarded because v % to and v / to follow.
    const int to = divisor(key, QStringLiteral("to"), gen::intParam(params, QStringLiteral("to"), 10));
    const int digits = gen::digits(params);
    int v = 0;
    // The loop has no condition of its own: it ends with a usable v or with the error. With to = 1
    // every number is a multiple, so the limit is what ends it.
    for (int tries = 0;; ++tries) {
        if (tries == gen::kMaxTries)
            gen::impossibleParams(key, params);
        v = gen::numberWithDigits(random, digits);
        // A multiple of to would already be its own answer, leaving nothing to round.
        if (v % to != 0)
            break;
    }
    const int down = (v / to) * to;
    const int up = down + to;
    // Adding half the unit before dividing sends a tie upwards: 347 and 345 both round to 350 for
    // to = 10, while 344 gives 340.
    const int answer = ((v + to / 2) / to) * to;
    // For 347 to the nearest 10 the candidates are 340, 350, 360 and 340. Since the answer is
    // either down or up, it is in the list as well, and the other of the two is the mistake of
    // rounding the wrong way.
    const auto options = numericOptions(answer, random, {down, up, answer + to, answer - to}, 3, 0);
    // Selects between two sets of texts; the digit named in the hint is the one to the right of
    // the place rounded to.
    const bool tens = to == 10;
    const LocalizedText prompt = tens
        ? t(QStringLiteral("قرّب الرقم لأقرب ١٠"), QStringLiteral("Round the number to the nearest 10"))
        : t(QStringLiteral("قرّب الرقم لأقرب ١٠٠"), QStringLiteral("Round the number to the nearest 100"));
    const LocalizedText hint = tens
        ? toChild(QStringLiteral("بص على رقم الآحاد: لو ٥ أو أكتر نقرّب لفوق."), QStringLiteral("بصّي على رقم الآحاد: لو ٥ أو أكتر نقرّب لفوق."),
            QStringLiteral("Look at the ones digit: 5 or more rounds up."))
        : toChild(QStringLiteral("بص على رقم العشرات: لو ٥ أو أكتر نقرّب لفوق."), QStringLiteral("بصّي على رقم العشرات: لو ٥ أو أكتر نقرّب لفوق."),
            QStringLiteral("Look at the tens digit: 5 or more rounds up."));
    return gen::choice(prompt, hint, equation({v}), options);
}

// ---- numberLine ----------------------------------------------------------

Question numberLine(const QJsonObject& params, Random& random)
{
    // Guarded because the start of the line is found by dividing by step.
    const int step = divisor(QStringLiteral("numberLine"), QStringLiteral("step"),
                             gen::intParam(params, QStringLiteral("step"), 10));
    const int digits = gen::digits(params);
    const int p = gen::pow10(digits);
    // The line spans ten steps, so its start is drawn low enough for the end not to pass
    // 10^digits. With 3 digits and step 10, a draw of 457 gives k = 45 and a line from 450 to 550.
    // If ten steps are longer than 10^digits, the start is held at 0.
    const int k = randRange(random, 0, std::max(p - 10 * step, 0)) / step;
    // From 1 to 9, so the target never falls on the labelled range's first or last mark; with e =
    // 4 on the line from 450 it is 490.
    const int e = randRange(random, 1, 9);

    NumberLineQuestion q;
    q.prompt = t(QStringLiteral("الرقم ده مكانه فين على خط الأعداد؟"),
                 QStringLiteral("Where does this number go on the number line?"));
    // Multiplying k back by step puts the start on a multiple of step, so all marks are round for
    // the child.
    q.min = step * k;
    q.max = q.min + 10 * step;
    q.step = step;
    q.target = q.min + step * e;
    q.hint = t(QStringLiteral("كل خطوة بتزود ") + num(step) + QStringLiteral("."),
               QStringLiteral("Each step adds ") + num(step) + QStringLiteral("."));
    return q;
}

// ---- beforeAfter ---------------------------------------------------------

Question beforeAfter(const QJsonObject& params, Random& random)
{
    // n stops one short of max and starts at 1, so both neighbours stay within 0..max for all
    // three kinds.
    const int max = gen::intParam(params, QStringLiteral("max"), 20);
    const int kind = random.nextInt(3);
    const int n = randRange(random, 1, max - 1);

    // Already right for the in-between question, which is why the last branch leaves it alone.
    int answer = n;
    QList<EquationPart> parts;
    LocalizedText prompt;
    if (kind == 0) {
        answer = n + 1;
        // The blank stands on the side where the missing number belongs on a line: after n here,
        // before it in the next branch.
        parts = {n, blank()};
        prompt = t(QStringLiteral("إيه الرقم اللي بييجي بعد ") + num(n) + QStringLiteral("؟"),
                   QStringLiteral("What number comes after ") + num(n) + QStringLiteral("?"),
                   QStringLiteral("إيه الرقم اللي بييجي بعده؟"));
    } else if (kind == 1) {
        answer = n - 1;
        parts = {blank(), n};
        prompt = t(QStringLiteral("إيه الرقم اللي بييجي قبل ") + num(n) + QStringLiteral("؟"),
                   QStringLiteral("What number comes before ") + num(n) + QStringLiteral("?"),
                   QStringLiteral("إيه الرقم اللي بييجي قبله؟"));
    } else {
        // Here n is the hidden number: for n = 7 the child sees 6, a blank and 8.
        parts = {n - 1, blank(), n + 1};
        prompt = t(QStringLiteral("إيه الرقم اللي في النص؟"), QStringLiteral("What number is in between?"));
    }
    // For an answer of 8 the candidates are 9, 7 and 18: a step too far, a step short and a slip
    // in the tens.
    const auto options = numericOptions(answer, random, {answer + 1, answer - 1, answer + 10}, 2, 0);
    return gen::choice(prompt,
                       toChild(QStringLiteral("عُدّ بصوت عالي: واحد، اتنين، تلاتة..."), QStringLiteral("عُدّي بصوت عالي: واحد، اتنين، تلاتة..."),
                         QStringLiteral("Count out loud: one, two, three...")),
                       equation(std::move(parts)), options);
}

// ---- tensOnes ------------------------------------------------------------

Question tensOnesBlocks(Random& random, int v, int tens, int ones)
{
    // For 37 the candidates are 73 (digits swapped), 47, 27 and 38. With equal digits, as in 44,
    // the swapped number is the answer itself.
    const auto options = numericOptions(v, random, {ones * 10 + tens, v + 10, v - 10, v + 1}, 5, 1);
    return gen::choice(t(QStringLiteral("المكعبات دي بتمثل رقم كام؟"), QStringLiteral("What number do the blocks show?")),
                       t(QStringLiteral("كل عمود طويل = ١٠، وكل مكعب صغير = ١."),
                         QStringLiteral("Each long rod is 10, each small cube is 1.")),
                       BaseTenVisual{tens, ones}, options);
}

// Asks for one of the two digits of v and offers the other as the main wrong answer.
Question tensOnesDigit(Random& random, int v, int tens, int ones)
{
    const bool askTens = random.nextBool();
    const int answer = askTens ? tens : ones;
    const int other = askTens ? ones : tens;
    // Asking for the tens of 37 gives the answer 3 and the candidates 7 and 4.
    const auto options = numericOptions(answer, random, {other, answer + 1}, 3, 0);
    const LocalizedText prompt = askTens
        ? t(QStringLiteral("في ") + num(v) + QStringLiteral(" كام عشرة؟"),
            QStringLiteral("How many tens are in ") + num(v) + QStringLiteral("?"),
            QStringLiteral("في الرقم ده كام عشرة؟"))
        : t(QStringLiteral("في ") + num(v) + QStringLiteral(" كام آحاد؟"),
            QStringLiteral("How many ones are in ") + num(v) + QStringLiteral("?"),
            QStringLiteral("في الرقم ده كام آحاد؟"));
    return gen::choice(prompt,
                       t(QStringLiteral("رقم العشرات على الشمال، ورقم الآحاد على اليمين."),
                         QStringLiteral("The tens digit is on the left, the ones digit on the right.")),
                       equation({v}), options);
}

// Splits a number once and passes the parts to one of two questions, so the blocks and the digits
// are worked out the same way.
Question tensOnes(const QJsonObject& params, Random& random)
{
    const int max = gen::intParam(params, QStringLiteral("max"), 99);
    // Starting at 11 ensures at least one ten; the ones can still be 0, as in 20.
    const int v = randRange(random, 11, max);
    const int tens = v / 10;
    const int ones = v % 10;
    return random.nextBool() ? tensOnesBlocks(random, v, tens, ones) : tensOnesDigit(random, v, tens, ones);
}

// ---- skipCount -----------------------------------------------------------

Question skipCount(const QJsonObject& params, Random& random)
{
    // Shows three terms of a counting pattern and asks for the fourth.
    const QString key = QStringLiteral("skipCount");
    const QList<int> steps = gen::intListParam(params, QStringLiteral("steps"), {2, 5, 10});
    const int max = gen::intParam(params, QStringLiteral("max"), 100);
    // Checks the step that was drawn, before it is used to divide max below.
    const int s = divisor(key, QStringLiteral("steps"), steps.at(random.nextInt(int(steps.size()))));
    // The number of whole steps that fit in max. With max 100 and s = 5 it is 20, so first goes up
    // to 80 and the answer up to 95. When fewer than four steps fit, the lower limit of 0 makes
    // the pattern start at 0.
    const int k = max / s;
    // The start is a multiple of the step, so the terms are those heard when counting from 0.
    const int first = s * randRange(random, 0, std::max(k - 4, 0));
    const int answer = first + 3 * s;

    // For 20, 25, 30 the answer is 35 and the candidates are 36, 30 and 40: adding one too many,
    // repeating the last term, and skipping one.
    const auto options = numericOptions(answer, random, {answer + 1, answer - s, answer + s}, s, 0);
    // Localized because Arabic and English use different comma characters between the terms.
    const LocalizedText comma = t(QStringLiteral("،"), QStringLiteral(","));
    return gen::choice(toChild(QStringLiteral("كمّل النمط: بنعدّ بالـ ") + num(s),
                               QStringLiteral("كمّلي النمط: بنعدّ بالـ ") + num(s),
                               QStringLiteral("Finish the pattern: count by ") + num(s) + QStringLiteral("s")),
                       toChild(QStringLiteral("زوّد ") + num(s) + QStringLiteral(" كل مرة."),
                               QStringLiteral("زوّدي ") + num(s) + QStringLiteral(" كل مرة."),
                               QStringLiteral("Add ") + num(s) + QStringLiteral(" each time.")),
                       equation({first, comma, first + s, comma, first + 2 * s, comma, blank()}), options);
}

// ---- evenOdd -------------------------------------------------------------

Question evenOdd(const QJsonObject& params, Random& random)
{
    // Numbers run from 1 to max; those up to 10 get the picture with pairs, larger ones are
    // written as digits.
    const int max = gen::intParam(params, QStringLiteral("max"), 20);
    const int n = randRange(random, 1, max);
    // Small numbers are shown as socks in pairs, so an odd one is left alone.
    const Visual visual = n > 10 ? equation({n})
                                 : Visual(CountVisual{.emoji = QStringLiteral("🧦"), .count = n, .perGroup = 2,
                                                      .boxed = false});
    // Even stands first and odd second, and the index passed at the end of this function relies on
    // that order.
    const QList<ChoiceOption> parity{ChoiceOption::ofText(t(QStringLiteral("زوجي"), QStringLiteral("even"))),
                                     ChoiceOption::ofText(t(QStringLiteral("فردي"), QStringLiteral("odd")))};
    return gen::choice(t(QStringLiteral("الرقم ده زوجي ولا فردي؟"), QStringLiteral("Is the number even or odd?")),
                       t(QStringLiteral("الزوجي بيتقسم أزواج من غير ما يفضل حاجة، وآحاده ٠ أو ٢ أو ٤ أو ٦ أو ٨."),
                         QStringLiteral("Even numbers make pairs with none left over: they end in 0, 2, 4, 6 or 8.")),
                       visual, fixedOptions(parity, n % 2 == 0 ? 0 : 1));
}

} // namespace

// The text is the name a generator is registered under, and rounding also repeats its name in its
// error messages, as do largestNumber, placeValue, numberLine and skipCount, so a renamed entry
// needs the matching text inside the function changed too.
void addNumberSenseGenerators(MathGeneratorRegistry& registry)
{
    registry.add(QStringLiteral("placeValue"), placeValue);
    registry.add(QStringLiteral("compare"), compare);
    registry.add(QStringLiteral("largestNumber"), largestNumber);
    registry.add(QStringLiteral("rounding"), rounding);
    registry.add(QStringLiteral("numberLine"), numberLine);
    registry.add(QStringLiteral("countObjects"), countObjects);
    registry.add(QStringLiteral("beforeAfter"), beforeAfter);
    registry.add(QStringLiteral("tensOnes"), tensOnes);
    registry.add(QStringLiteral("skipCount"), skipCount);
    registry.add(QStringLiteral("evenOdd"), evenOdd);
}

} // namespace tiko
