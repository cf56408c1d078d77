/*
 * Checks the number-sense math generators by making questions from fixed seeds and reading back
 * what a child would see. Helpers turn a row's JSON text into parameters, make a question from a
 * fresh random source, and unpack its options, equation and texts. Golden rows pin whole
 * questions, the tests per generator recompute the answer from the picture or equation over 200
 * seeds, and the last test pins the error that bad parameters raise. A slot ending in _data fills
 * the table that the slot of the same name reads by column name, so both must change together.
 */
#include "content/generator_support.h"
#include "content/math_generators.h"
#include "content/random.h"
#include "models/curriculum.h"
#include "models/errors.h"
#include "models/json_read.h"

#include <QSet>
#include <QtTest>

#include <functional>

using namespace tiko;

namespace {

// The coverage checks need enough seeds: evenOdd with max 20 must meet all 20 numbers within these
// 200 questions, and a smaller count could leave one out.
constexpr int kSeeds = 200;

QJsonObject params(const char* json)
{
    return json::parseDocument(QByteArray(json)).toObject();
}

// Starts a new random source for the call, so the question depends on key, parameters and seed
// alone and not on questions made before it.
Question make(const QString& key, const QJsonObject& p, quint64 seed)
{
    Random random(seed);
    return generateMath(key, p, random);
}

// One question per seed 0..kSeeds-1.
QList<Question> questions(const QString& key, const QJsonObject& p)
{
    QList<Question> out;
    for (int seed = 0; seed < kSeeds; ++seed)
        out.append(make(key, p, quint64(seed)));
    return out;
}

// Gives a reference to the choice part of q, so q must outlive the result; the loops below keep q
// as a named variable. Another kind of question aborts the run through qFatal, because there would
// be no object to refer to.
const ChoiceQuestion& choiceOf(const Question& q)
{
    const ChoiceQuestion* c = q.as<ChoiceQuestion>();
    if (!c)
        qFatal("expected a choice question");
    return *c;
}

// Keeps one entry per option, in order, so an answer index still fits the list. An option without
// a number becomes -999999, which lies below the floors that checkNumberOptions is given and so
// fails there.
QList<int> numbers(const ChoiceQuestion& q)
{
    QList<int> out;
    for (const ChoiceOption& o : q.options)
        out.append(o.number.value_or(-999999));
    return out;
}

// Options come in mixed order, so the answer is looked up by index: options 8 5 7 6 with index 3
// give 6. The index must lie inside the list, as QList::at requires.
int answer(const ChoiceQuestion& q)
{
    return numbers(q).at(q.answerIndex);
}

// A missing visual or one of another type gives an empty list instead of a failure; value(0), used
// by several tests, is defined for an empty list where operator[] is not.
QList<EquationPart> equationParts(const ChoiceQuestion& q)
{
    const EquationVisual* e = q.visual ? q.visual->as<EquationVisual>() : nullptr;
    return e ? e->parts : QList<EquationPart>{};
}

// Tries the number first, then the plain string; what is left must be localized text, since
// std::get throws for a different type. Localized text shows its English form, or nothing when
// that is missing.
QString term(const EquationPart& part)
{
    if (const int* n = std::get_if<int>(&part))
        return QString::number(*n);
    if (const QString* s = std::get_if<QString>(&part))
        return *s;
    return std::get<LocalizedText>(part).en.value_or(QString());
}

// Gives each kind of picture its own short form for the golden rows: six fish in rows of five
// become 🐟x6/5, and four rods without cubes become blocks 4 0. These forms are part of the
// expected strings, so changing one means rewriting rows.
QString visualText(const std::optional<Visual>& visual)
{
    if (!visual)
        return QStringLiteral("none");
    if (const auto* e = visual->as<EquationVisual>()) {
        QStringList terms;
        for (const EquationPart& part : e->parts)
            terms.append(term(part));
        return QLatin1Char('[') + terms.join(QLatin1Char(' ')) + QLatin1Char(']');
    }
    if (const auto* c = visual->as<CountVisual>())
        return QStringLiteral("%1x%2/%3%4").arg(c->emoji).arg(c->count).arg(c->perGroup).arg(c->boxed ? "boxed" : "");
    if (const auto* b = visual->as<BaseTenVisual>())
        return QStringLiteral("blocks %1 %2").arg(b->tens).arg(b->ones);
    if (const auto* e = visual->as<EmojiVisual>())
        return e->emoji;
    return QStringLiteral("other");
}

// prompt | visual | options | answer index, compact enough for a golden table.
QString summary(const Question& q)
{
    // A number line has no options, and choiceOf would abort on it, so it is handled first.
    if (const auto* line = q.as<NumberLineQuestion>())
        return QStringLiteral("line %1..%2 step %3 target %4").arg(line->min).arg(line->max).arg(line->step).arg(line->target);
    const ChoiceQuestion& c = choiceOf(q);
    QStringList options;
    for (const ChoiceOption& o : c.options)
        options.append(o.number ? QString::number(*o.number) : o.text->en.value_or(QString()));
    return QStringList{c.prompt.en.value_or(QString()), visualText(c.visual), options.join(QLatin1Char(' ')),
                       QString::number(c.answerIndex)}
        .join(QStringLiteral(" | "));
}

// Compares the spoken line as well. Leaving out say requires that the question has no spoken line
// of its own, and an English spoken line is refused in either case.
bool sameText(const std::optional<LocalizedText>& text, const QString& ar, const QString& en,
              const std::optional<QString>& say = std::nullopt)
{
    return text && text->ar == ar && text->en == en && text->say == say && !text->sayEn;
}

// Exactly four different number options, none below the floor.
void checkNumberOptions(const ChoiceQuestion& q, int floor)
{
    // A failed macro returns from this helper alone: the test is marked as failed, but the caller
    // goes on with its next statement.
    const QList<int> n = numbers(q);
    QCOMPARE(n.size(), 4);
    // A set drops duplicates, so a size below 4 means that two options show the same number.
    QCOMPARE(QSet<int>(n.begin(), n.end()).size(), 4);
    for (int x : n)
        QVERIFY2(x >= floor, qPrintable(summary(q)));
    QVERIFY(!q.word);
}

// Lower bound included, upper bound excluded: 3 digits means 100 to 999. One digit means 1 to 9,
// so 0 does not count as a one-digit number.
bool hasDigits(int n, int digits)
{
    return n >= gen::pow10(digits - 1) && n < gen::pow10(digits);
}

// Both ends belong to the set when the step reaches them: 30 to 90 by 10 gives seven numbers. The
// step must be above 0, or the loop would not advance.
QSet<int> rangeSet(int lo, int hi, int step = 1)
{
    QSet<int> out;
    for (int i = lo; i <= hi; i += step)
        out.insert(i);
    return out;
}

void digitRows()
{
    QTest::addColumn<int>("digits");
    for (int d = 1; d <= 4; ++d)
        QTest::addRow("%d digits", d) << d;
}

// Runs the call and turns its outcome into text that a table row can hold. The message is kept for
// a FormatError, since rows compare its wording; for the other two the type is enough. Another
// exception passes through to the test framework.
QString failure(const std::function<void()>& run)
{
    try {
        run();
    } catch (const FormatError& e) {
        return QStringLiteral("format: ") + e.message();
    } catch (const TypeError&) {
        return QStringLiteral("type");
    } catch (const RangeError&) {
        return QStringLiteral("range");
    }
    return QStringLiteral("none");
}

} // namespace

// Qt Test runs the private slots as tests, once per row when a _data slot exists, and finds them
// through the meta-object that Q_OBJECT asks for.
class TestGeneratorsNumberSense : public QObject {
    Q_OBJECT

private slots:
    void registryServesEveryKey()
    {
        // Written by hand and not read from the registry, so a new key is covered here only once
        // it is added to this list.
        const QStringList keys{"placeValue", "compare",     "largestNumber", "rounding", "numberLine",
                               "countObjects", "beforeAfter", "tensOnes",      "skipCount", "evenOdd"};
        for (const QString& key : keys) {
            ActivitySpec spec;
            spec.generator = key;
            spec.count = 3;
            Random random(9);
            const QList<Question> made = generateMath(spec, random);
            QCOMPARE(made.size(), 3);
            for (const Question& q : made)
                QCOMPARE(q.kind(), key == "numberLine" ? QuestionKind::numberLine : QuestionKind::choice);
        }
    }

    // Expected values worked out from the generators' steps and the random
    // source's algorithm, apart from this code: they pin the order of draws.
    void goldenQuestions_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("seed");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* name, const char* key, const char* json, int seed, const char* expected) {
            QTest::newRow(name) << QString::fromLatin1(key) << QByteArray(json) << seed << QString::fromUtf8(expected);
        };
        row("countObjects", "countObjects", "{}", 2, "How many are there? Count with me! | 🐟x6/5 | 8 5 7 6 | 3");
        // With the default minimum of 1 the options may go down to 0, one below the smallest
        // count.
        row("countObjects offers 0", "countObjects", "{}", 0, "How many are there? Count with me! | 🐟x1/5 | 0 1 2 3 | 1");
        row("compare shared digits", "compare", "{}", 0, "Choose the correct sign | [120 ? 128] | > < = | 1");
        // The second number is 10 although one digit was asked for: it is the single value past
        // the range that compare also allows.
        row("compare one digit bumps", "compare", R"({"digits":1})", 9, "Choose the correct sign | [9 ? 10] | > < = | 1");
        row("compare equal pair", "compare", R"({"max":5})", 4, "Choose the correct sign | [5 ? 5] | > < = | 2");
        row("compare lands on max", "compare", R"({"max":5})", 24, "Choose the correct sign | [5 ? 4] | > < = | 0");
        row("largestNumber", "largestNumber", "{}", 1, "Which number is the smallest? | 🔍 | 600 641 256 251 | 3");
        row("placeValue", "placeValue", R"({"digits":4})", 1,
            "What is the value of the digit 6 in this number? | [6900] | 600 6 60 6000 | 3");
        row("rounding half up", "rounding", R"({"digits":2})", 105,
            "Round the number to the nearest 10 | [25] | 40 27 30 20 | 2");
        row("rounding to 100", "rounding", R"({"to":100})", 75,
            "Round the number to the nearest 100 | [250] | 300 302 400 200 | 0");
        row("numberLine", "numberLine", "{}", 1, "line 570..670 step 10 target 590");
        row("beforeAfter", "beforeAfter", "{}", 1, "What number comes before 16? | [? 16] | 14 15 16 25 | 1");
        row("tensOnes blocks", "tensOnes", R"({"max":40})", 60,
            "What number do the blocks show? | blocks 4 0 | 40 41 50 30 | 0");
        row("tensOnes digit", "tensOnes", "{}", 7, "How many tens are in 77? | [77] | 5 10 8 7 | 3");
        row("skipCount", "skipCount", "{}", 1, "Finish the pattern: count by 5s | [60 , 65 , 70 , ?] | 70 75 76 80 | 1");
        row("evenOdd number", "evenOdd", "{}", 1, "Is the number even or odd? | [18] | even odd | 0");
        row("evenOdd socks", "evenOdd", "{}", 0, "Is the number even or odd? | 🧦x1/2 | even odd | 1");
    }

    // Compares the whole summary, so a generator change that adds, drops or reorders a random draw
    // can show up here even when its questions are still correct.
    void goldenQuestions()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, json);
        QFETCH(int, seed);
        QFETCH(QString, expected);
        QCOMPARE(summary(make(key, params(json.constData()), quint64(seed))), expected);
    }

    void countObjects_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::newRow("defaults") << QByteArray("{}") << 1 << 10;
        QTest::newRow("null is default") << QByteArray(R"({"min":null,"max":null})") << 1 << 10;
        // 3.7 and 7.2 lose their fraction and are not rounded, so counts run from 3 to 7.
        QTest::newRow("cut to integers") << QByteArray(R"({"min":3.7,"max":7.2})") << 3 << 7;
        QTest::newRow("from zero") << QByteArray(R"({"min":0,"max":2})") << 0 << 2;
    }

    void countObjects()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, min);
        QFETCH(int, max);
        QSet<int> seen;
        for (const Question& q : questions("countObjects", params(json.constData()))) {
            const ChoiceQuestion& c = choiceOf(q);
            const CountVisual* v = c.visual->as<CountVisual>();
            QVERIFY(v);
            QVERIFY(v->count >= min && v->count <= max);
            QVERIFY(gen::emoji10().contains(v->emoji));
            QCOMPARE(v->perGroup, 5);
            QVERIFY(!v->boxed);
            QCOMPARE(answer(c), v->count);
            // Wrong options may go one below the smallest count but not below 0: a minimum of 3
            // allows 2, a minimum of 0 allows 0.
            checkNumberOptions(c, std::max(min - 1, 0));
            QVERIFY(sameText(c.prompt, "عددهم كام؟ عُدّ معايا!", "How many are there? Count with me!"));
            QVERIFY(sameText(c.hint, "المس كل واحدة بصباعك وعُدّ على مهلك.", "Point to each one and count slowly."));
            seen.insert(v->count);
        }
        QCOMPARE(seen, rangeSet(min, max));
    }

    void compare_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("digits");
        QTest::addColumn<int>("max"); // -1: none
        QTest::newRow("three digits") << QByteArray("{}") << 3 << -1;
        QTest::newRow("one digit") << QByteArray(R"({"digits":1})") << 1 << -1;
        QTest::newRow("four digits") << QByteArray(R"({"digits":4})") << 4 << -1;
        QTest::newRow("max 5") << QByteArray(R"({"max":5})") << 3 << 5;
        QTest::newRow("max 100") << QByteArray(R"({"max":100,"digits":null})") << 3 << 100;
    }

    void compare()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, digits);
        QFETCH(int, max);
        QSet<int> answers;
        int equalPairs = 0;
        for (const Question& q : questions("compare", params(json.constData()))) {
            const ChoiceQuestion& c = choiceOf(q);
            const QList<EquationPart> parts = equationParts(c);
            QCOMPARE(parts.size(), 3);
            QCOMPARE(std::get<QString>(parts[1]), QStringLiteral("?"));
            const int a = std::get<int>(parts[0]);
            const int b = std::get<int>(parts[2]);
            if (max >= 0) {
                QVERIFY(a >= 0 && a <= max && b >= 0 && b <= max);
            } else {
                QVERIFY(hasDigits(a, digits));
                // The shared-digits branch may step one past the largest number.
                QVERIFY(hasDigits(b, digits) || b == gen::pow10(digits));
            }
            QCOMPARE(c.options.size(), 3);
            QCOMPARE(c.options[0], ChoiceOption::ofText(LocalizedText::both(">")));
            QCOMPARE(c.options[1], ChoiceOption::ofText(LocalizedText::both("<")));
            QCOMPARE(c.options[2], ChoiceOption::ofText(LocalizedText::both("=")));
            // Recomputes the sign from the two numbers shown: 120 and 128 give index 1, 5 and 5
            // give index 2.
            QCOMPARE(c.answerIndex, a > b ? 0 : (a < b ? 1 : 2));
            QVERIFY(sameText(c.prompt, "اختار العلامة الصح", "Choose the correct sign"));
            QVERIFY(sameText(c.hint, "قارن الأرقام من الخانة الكبيرة الأول.",
                             "Compare the digits starting from the biggest place."));
            answers.insert(c.answerIndex);
            equalPairs += a == b ? 1 : 0;
        }
        // Each of the three signs must be the right answer at least once, and equal pairs must
        // stay below half of the questions, here 100.
        QCOMPARE(answers, (QSet<int>{0, 1, 2}));
        QVERIFY(equalPairs < kSeeds / 2);
    }

    void largestNumber_data() { digitRows(); }

    void largestNumber()
    {
        QFETCH(int, digits);
        QJsonObject p{{"digits", digits}};
        QSet<bool> kinds;
        for (const Question& q : questions("largestNumber", p)) {
            const ChoiceQuestion& c = choiceOf(q);
            checkNumberOptions(c, 1);
            const QList<int> n = numbers(c);
            for (int x : n)
                QVERIFY(hasDigits(x, digits));
            // The English prompt tells which of the two questions was made; sameText then checks
            // that the Arabic asks the same one.
            const bool smallest = c.prompt.en == QStringLiteral("Which number is the smallest?");
            if (smallest)
                QVERIFY(sameText(c.prompt, "أنهي رقم هو الأصغر؟", "Which number is the smallest?"));
            else
                QVERIFY(sameText(c.prompt, "أنهي رقم هو الأكبر؟", "Which number is the largest?"));
            QCOMPARE(answer(c), smallest ? *std::min_element(n.begin(), n.end()) : *std::max_element(n.begin(), n.end()));
            QCOMPARE(c.visual, std::optional<Visual>(EmojiVisual{"🔍"}));
            QVERIFY(sameText(c.hint, "ابدأ قارن رقم الخانة الكبيرة.",
                             "Start by comparing the digit in the biggest place."));
            kinds.insert(smallest);
        }
        QCOMPARE(kinds.size(), 2);
    }

    void placeValue_data() { digitRows(); }

    // The asked digit is never 0 and occurs once, so it names one place.
    void placeValue()
    {
        QFETCH(int, digits);
        QJsonObject p{{"digits", digits}};
        QSet<int> places;
        for (const Question& q : questions("placeValue", p)) {
            const ChoiceQuestion& c = choiceOf(q);
            const int v = std::get<int>(equationParts(c).value(0));
            QVERIFY(hasDigits(v, digits));
            const QString text = QString::number(v);
            // The digit and its place are worked back from the answer: 6000 has four characters,
            // so the place is 3, and 6000 / 1000 gives the digit 6. An answer with a second digit
            // other than 0, such as 6900, fails the next check.
            const int value = answer(c);
            const int place = int(QString::number(value).size()) - 1;
            const int d = value / gen::pow10(place);
            QVERIFY2(d >= 1 && d <= 9 && value == d * gen::pow10(place), qPrintable(summary(q)));
            // In 6900 the digit 6 occurs once, at index 0, which equals 4 - 1 - 3, its position
            // counted from the left.
            QCOMPARE(text.count(QChar(u'0' + d)), 1);
            QCOMPARE(text.indexOf(QChar(u'0' + d)), text.size() - 1 - place);

            QSet<int> expected;
            // The options are the digit at each place the number has, so a one-digit number has
            // one option and a two-digit number has two. That is why checkNumberOptions, which
            // wants four, is not used here.
            for (int i = 0; i < std::min(digits, 4); ++i)
                expected.insert(d * gen::pow10(i));
            const QList<int> n = numbers(c);
            QCOMPARE(n.size(), expected.size());
            QCOMPARE(QSet<int>(n.begin(), n.end()), expected);
            QVERIFY(sameText(c.prompt, "قيمة الرقم " + QString::number(d) + " في العدد ده كام؟",
                             "What is the value of the digit " + QString::number(d) + " in this number?"));
            QVERIFY(sameText(c.hint, "بص الرقم في أنهي خانة: آحاد، عشرات، مئات، ولا ألوف.",
                             "Look at its place: ones, tens, hundreds, thousands."));
            places.insert(place);
        }
        QCOMPARE(places, rangeSet(0, digits - 1));
    }

    void rounding_data()
    {
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("digits");
        // One digit rounded to 10 can only give 0 or 10, so 0 must be allowed as an option.
        QTest::newRow("10 of one digit") << 10 << 1;
        QTest::newRow("10 of two digits") << 10 << 2;
        QTest::newRow("10 of three digits") << 10 << 3;
        QTest::newRow("100 of three digits") << 100 << 3;
        QTest::newRow("100 of four digits") << 100 << 4;
    }

    void rounding()
    {
        QFETCH(int, to);
        QFETCH(int, digits);
        QJsonObject p{{"to", to}, {"digits", digits}};
        for (const Question& q : questions("rounding", p)) {
            const ChoiceQuestion& c = choiceOf(q);
            const int v = std::get<int>(equationParts(c).value(0));
            QVERIFY(hasDigits(v, digits));
            // Numbers that are already round are not asked. Halves go up: 25 has rest 5, and 2 * 5
            // >= 10 leads to 25 - 5 + 10 = 30, while 24 goes down to 20.
            const int rest = v % to;
            QVERIFY(rest != 0);
            QCOMPARE(answer(c), 2 * rest >= to ? v - rest + to : v - rest);
            checkNumberOptions(c, 0);
            // These fixed Arabic texts write their numbers in Arabic-Indic digits, unlike the
            // texts built with QString::number, so each value of to has its own wording.
            if (to == 10) {
                QVERIFY(sameText(c.prompt, "قرّب الرقم لأقرب ١٠", "Round the number to the nearest 10"));
                QVERIFY(sameText(c.hint, "بص على رقم الآحاد: لو ٥ أو أكتر نقرّب لفوق.",
                                 "Look at the ones digit: 5 or more rounds up."));
            } else {
                QVERIFY(sameText(c.prompt, "قرّب الرقم لأقرب ١٠٠", "Round the number to the nearest 100"));
                QVERIFY(sameText(c.hint, "بص على رقم العشرات: لو ٥ أو أكتر نقرّب لفوق.",
                                 "Look at the tens digit: 5 or more rounds up."));
            }
        }
    }

    void numberLine_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("digits");
        QTest::newRow("defaults") << 10 << 3;
        QTest::newRow("line of 0..100 only") << 10 << 2;
        QTest::newRow("ones") << 1 << 1;
        QTest::newRow("fives") << 5 << 3;
        QTest::newRow("hundreds") << 100 << 4;
    }

    void numberLine()
    {
        QFETCH(int, step);
        QFETCH(int, digits);
        QJsonObject p{{"step", step}, {"digits", digits}};
        // The line is ten steps long and may need more room than the digits give, so the larger
        // bound counts. With step 10 and 3 digits that is 1000.
        const int limit = std::max(gen::pow10(digits), 10 * step);
        QSet<int> ticks;
        for (const Question& q : questions("numberLine", p)) {
            const NumberLineQuestion* line = q.as<NumberLineQuestion>();
            QVERIFY(line);
            QCOMPARE(line->step, step);
            QCOMPARE(line->max - line->min, 10 * step);
            QVERIFY(line->min >= 0 && line->min % step == 0 && line->max <= limit);
            // The target is an inner mark, not an end: on 570..670 with target 590 the offset is
            // 20, which is mark 2 of 1 to 9.
            const int offset = line->target - line->min;
            QVERIFY(offset % step == 0 && offset >= step && offset <= 9 * step);
            QVERIFY(sameText(line->prompt, "الرقم ده مكانه فين على خط الأعداد؟",
                             "Where does this number go on the number line?"));
            QVERIFY(sameText(line->hint, "كل خطوة بتزود " + QString::number(step) + ".",
                             "Each step adds " + QString::number(step) + "."));
            ticks.insert(offset / step);
            // Ten steps of 10 fill all of 0..100, so there is one line only.
            if (digits == 2 && step == 10)
                QVERIFY(line->min == 0 && line->max == 100);
        }
        QCOMPARE(ticks, rangeSet(1, 9));
    }

    void beforeAfter_data()
    {
        QTest::addColumn<int>("max");
        QTest::newRow("default 20") << 20;
        // 1 is the only number with neighbours inside 0..2, so the answers can only be 0, 1 or 2.
        QTest::newRow("max 2 asks about 1 only") << 2;
        QTest::newRow("max 100") << 100;
    }

    void beforeAfter()
    {
        QFETCH(int, max);
        QSet<QString> kinds;
        for (const Question& q : questions("beforeAfter", QJsonObject{{"max", max}})) {
            const ChoiceQuestion& c = choiceOf(q);
            const QList<EquationPart> parts = equationParts(c);
            int asked = 0; // the n of the prompt, 1..max-1
            int expected = 0;
            // The shape of the equation tells the three kinds apart: [4 ? 6] asks for the number
            // in between, [5 ?] for the one after and [? 5] for the one before.
            if (parts.size() == 3) {
                asked = std::get<int>(parts[0]) + 1;
                QCOMPARE(std::get<QString>(parts[1]), QStringLiteral("?"));
                QCOMPARE(std::get<int>(parts[2]), asked + 1);
                expected = asked;
                QVERIFY(sameText(c.prompt, "إيه الرقم اللي في النص؟", "What number is in between?"));
                kinds.insert("between");
            } else if (std::holds_alternative<int>(parts[0])) {
                QCOMPARE(std::get<QString>(parts[1]), QStringLiteral("?"));
                asked = std::get<int>(parts[0]);
                expected = asked + 1;
                const QString n = QString::number(asked);
                QVERIFY(sameText(c.prompt, "إيه الرقم اللي بييجي بعد " + n + "؟", "What number comes after " + n + "?",
                                 QStringLiteral("إيه الرقم اللي بييجي بعده؟")));
                kinds.insert("after");
            } else {
                QCOMPARE(std::get<QString>(parts[0]), QStringLiteral("?"));
                asked = std::get<int>(parts[1]);
                expected = asked - 1;
                const QString n = QString::number(asked);
                QVERIFY(sameText(c.prompt, "إيه الرقم اللي بييجي قبل " + n + "؟", "What number comes before " + n + "?",
                                 QStringLiteral("إيه الرقم اللي بييجي قبله؟")));
                kinds.insert("before");
            }
            // Staying within 1 to max - 1 keeps the answers inside 0 to max: the number before 1
            // is 0, and the number after max - 1 is max.
            QVERIFY(asked >= 1 && asked <= max - 1);
            QCOMPARE(answer(c), expected);
            checkNumberOptions(c, 0);
            QVERIFY(sameText(c.hint, "عُدّ بصوت عالي: واحد، اتنين، تلاتة...", "Count out loud: one, two, three..."));
        }
        QCOMPARE(kinds.size(), 3);
    }

    void tensOnes_data()
    {
        QTest::addColumn<int>("max");
        QTest::newRow("default 99") << 99;
        QTest::newRow("max 40") << 40;
        QTest::newRow("only 11") << 11;
    }

    void tensOnes()
    {
        QFETCH(int, max);
        QSet<QString> kinds;
        for (const Question& q : questions("tensOnes", QJsonObject{{"max", max}})) {
            const ChoiceQuestion& c = choiceOf(q);
            if (const BaseTenVisual* blocks = c.visual->as<BaseTenVisual>()) {
                // Rods count ten each, so 4 rods and 0 cubes make 40. Ten loose cubes are refused,
                // since they would have to be another rod.
                const int v = blocks->tens * 10 + blocks->ones;
                QVERIFY(v >= 11 && v <= max && blocks->ones < 10);
                QCOMPARE(answer(c), v);
                // The floor is 1 here but 0 for the digit questions below, where 0 can be right,
                // as for the ones of 40.
                checkNumberOptions(c, 1);
                QVERIFY(sameText(c.prompt, "المكعبات دي بتمثل رقم كام؟", "What number do the blocks show?"));
                QVERIFY(sameText(c.hint, "كل عمود طويل = ١٠، وكل مكعب صغير = ١.",
                                 "Each long rod is 10, each small cube is 1."));
                kinds.insert("blocks");
                continue;
            }
            const int v = std::get<int>(equationParts(c).value(0));
            QVERIFY(v >= 11 && v <= max);
            checkNumberOptions(c, 0);
            const QString n = QString::number(v);
            // Only the wording separates the two digit questions; for 77 or 11 the answer would be
            // the same for both.
            if (c.prompt.en->contains("tens")) {
                QCOMPARE(answer(c), v / 10);
                QVERIFY(sameText(c.prompt, "في " + n + " كام عشرة؟", "How many tens are in " + n + "?",
                                 QStringLiteral("في الرقم ده كام عشرة؟")));
                kinds.insert("tens");
            } else {
                QCOMPARE(answer(c), v % 10);
                QVERIFY(sameText(c.prompt, "في " + n + " كام آحاد؟", "How many ones are in " + n + "?",
                                 QStringLiteral("في الرقم ده كام آحاد؟")));
                kinds.insert("ones");
            }
            QVERIFY(sameText(c.hint, "رقم العشرات على الشمال، ورقم الآحاد على اليمين.",
                             "The tens digit is on the left, the ones digit on the right."));
        }
        QCOMPARE(kinds.size(), 3);
    }

    void skipCount_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<int>("max");
        QTest::newRow("defaults") << QByteArray("{}") << QList<int>{2, 5, 10} << 100;
        QTest::newRow("tens to 100") << QByteArray(R"({"steps":[10],"max":100})") << QList<int>{10} << 100;
        // 4.5 is cut to 4, so the steps column lists the steps after cutting.
        QTest::newRow("threes and fours") << QByteArray(R"({"steps":[3,4.5],"max":50})") << QList<int>{3, 4} << 50;
        QTest::newRow("short range starts at 0") << QByteArray(R"({"steps":[5],"max":10})") << QList<int>{5} << 10;
    }

    void skipCount()
    {
        QFETCH(QByteArray, json);
        QFETCH(QList<int>, steps);
        QFETCH(int, max);
        QSet<int> answers;
        for (const Question& q : questions("skipCount", params(json.constData()))) {
            const ChoiceQuestion& c = choiceOf(q);
            const QList<EquationPart> parts = equationParts(c);
            QCOMPARE(parts.size(), 7);
            const int first = std::get<int>(parts[0]);
            // The step is read from the first two terms, which stand at 0 and 2 because the parts
            // at 1, 3 and 5 are commas.
            const int s = std::get<int>(parts[2]) - first;
            QVERIFY(steps.contains(s));
            QVERIFY(first >= 0 && first % s == 0);
            QCOMPARE(std::get<int>(parts[4]), first + 2 * s);
            for (int i : {1, 3, 5})
                QCOMPARE(std::get<LocalizedText>(parts[i]), gen::t("،", ","));
            QCOMPARE(std::get<QString>(parts[6]), QStringLiteral("?"));
            QCOMPARE(answer(c), first + 3 * s);
            // The answer stays at least one step below max: 60, 65, 70 leads to 75 under a limit
            // of 95. When the range is too short for that, the pattern starts at 0 and the answer
            // is 3 * s: with max 10 and step 5 it is 15, above max.
            QVERIFY(answer(c) <= std::max(max - s, 3 * s));
            checkNumberOptions(c, 0);
            const QString n = QString::number(s);
            QVERIFY(sameText(c.prompt, "كمّل النمط: بنعدّ بالـ " + n, "Finish the pattern: count by " + n + "s"));
            QVERIFY(sameText(c.hint, "زوّد " + n + " كل مرة.", "Add " + n + " each time."));
            answers.insert(answer(c));
        }
        if (steps == QList<int>{10})
            QCOMPARE(answers, rangeSet(30, 90, 10));
        if (max == 10)
            QCOMPARE(answers, QSet<int>{15});
    }

    void evenOdd_data()
    {
        QTest::addColumn<int>("max");
        QTest::newRow("default 20") << 20;
        // Numbers up to 10 are drawn as socks and larger ones as a figure, so max 10 leaves only
        // the picture form.
        QTest::newRow("max 10 all socks") << 10;
        QTest::newRow("max 1") << 1;
    }

    void evenOdd()
    {
        QFETCH(int, max);
        // The order matters: even comes first, so the answer index equals n % 2, which is 0 for 18
        // and 1 for 1.
        const QList<ChoiceOption> parity{ChoiceOption::ofText(gen::t("زوجي", "even")),
                                         ChoiceOption::ofText(gen::t("فردي", "odd"))};
        QSet<int> seen;
        for (const Question& q : questions("evenOdd", QJsonObject{{"max", max}})) {
            const ChoiceQuestion& c = choiceOf(q);
            int n = 0;
            if (const CountVisual* socks = c.visual->as<CountVisual>()) {
                n = socks->count;
                QVERIFY(n <= 10);
                // The socks are laid out in pairs without boxes, so an odd count leaves one over
                // and ten socks make five runs of 2.
                QCOMPARE(*socks, (CountVisual{"🧦", n, 2, false}));
                if (n == 10)
                    QCOMPARE(socks->runs(), (QList<int>{2, 2, 2, 2, 2}));
            } else {
                n = std::get<int>(equationParts(c).value(0));
                QVERIFY(n > 10);
                QCOMPARE(equationParts(c).size(), 1);
            }
            QVERIFY(n >= 1 && n <= max);
            QCOMPARE(c.options, parity);
            QCOMPARE(c.answerIndex, n % 2);
            QVERIFY(sameText(c.prompt, "الرقم ده زوجي ولا فردي؟", "Is the number even or odd?"));
            QVERIFY(sameText(c.hint, "الزوجي بيتقسم أزواج من غير ما يفضل حاجة، وآحاده ٠ أو ٢ أو ٤ أو ٦ أو ٨.",
                             "Even numbers make pairs with none left over: they end in 0, 2, 4, 6 or 8."));
            seen.insert(n);
        }
        QCOMPARE(seen, rangeSet(1, max));
    }

    // Parameters of the wrong type, empty ranges and zero divisors fail at
    // once; a search that cannot succeed ends in a content error.
    void badParameters_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* key, const char* json, const char* expected) {
            QTest::addRow("%s %s", key, json) << QString::fromLatin1(key) << QByteArray(json)
                                              << QString::fromLatin1(expected);
        };
        row("countObjects", R"({"max":"10"})", "type");
        row("countObjects", R"({"min":5,"max":3})", "range");
        row("compare", R"({"max":true})", "type");
        row("compare", R"({"digits":0})", "range");
        row("compare", R"({"max":-1})", "range");
        row("largestNumber", R"({"digits":[3]})", "type");
        row("placeValue", R"({"digits":"3"})", "type");
        row("placeValue", R"({"digits":0})", "range");
        row("rounding", R"({"to":"10"})", "type");
        row("rounding", R"({"to":0})", "range");
        // Every number is a multiple of 1, so rounding finds none with a rest and ends in a format
        // error instead of a range error.
        row("rounding", R"({"to":1})", R"(format: Generator "rounding" cannot make a question with params {"to":1})");
        // The message lists digits before to, although the row writes them the other way round,
        // because QJsonObject keeps its keys sorted.
        row("rounding", R"({"to":-1,"digits":2})",
            R"(format: Generator "rounding" cannot make a question with params {"digits":2,"to":-1})");
        row("numberLine", R"({"step":0})", "range");
        row("numberLine", R"({"step":false})", "type");
        row("beforeAfter", R"({"max":1})", "range");
        row("beforeAfter", R"({"max":"20"})", "type");
        row("tensOnes", R"({"max":10})", "range");
        row("skipCount", R"({"steps":[]})", "range");
        row("skipCount", R"({"steps":[0]})", "range");
        row("skipCount", R"({"steps":5})", "type");
        row("skipCount", R"({"steps":[2,"5"]})", "type");
        row("evenOdd", R"({"max":0})", "range");
        row("evenOdd", R"({"max":{}})", "type");
    }

    void badParameters()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        const QJsonObject p = params(json.constData());
        // The question itself is dropped; a call that raises no error gives the text none and
        // fails the comparison.
        QCOMPARE(failure([&] { make(key, p, 1); }), expected);
    }
};

// Runs without creating an application object. The moc output is included after it because the
// Q_OBJECT class lives in this source file and not in a header.
QTEST_APPLESS_MAIN(TestGeneratorsNumberSense)
#include "test_generators_number_sense.moc"
