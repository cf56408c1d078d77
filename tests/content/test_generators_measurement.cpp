/*
 * Tests the questions that generateMath builds for clock, money, fraction, shapes, perimeter,
 * length and bar graph. The property tests run many seeds per parameter set, work the right answer
 * out again from the visual and compare it with the option at answerIndex, so the picture and the
 * answer can't drift apart. Other tests pin questions for given seeds, compare parameter sets that
 * must draw alike, and check the kind of failure for bad parameters. The helpers at the top turn
 * JSON text into a question, and options or visuals into short text for comparison.
 */
#include "generator_checks.h"

#include "content/math_generators.h"
#include "content/random.h"
#include "models/errors.h"

#include <QJsonDocument>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <functional>

using namespace tiko;

namespace {

constexpr int kSeeds = 200;

// Bad JSON here is a mistake in a test table, so it ends the run through qFatal. QVERIFY can't be
// used in this helper, since it returns from the function without a value.
QJsonObject params(const char* json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(json), &error);
    // Valid JSON that isn't an object, such as [1], is refused too, because doc.object() would
    // give an empty object and the test would quietly run with the defaults.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        qFatal("bad test params %s", json);
    return doc.object();
}

// Each call starts a new Random from the seed, so results for the same key, parameters and seed
// can be compared between calls. The question is returned as a copy; pointers taken from its
// visual are good only while the caller keeps that copy.
ChoiceQuestion make(const QString& key, const QJsonObject& p, quint64 seed)
{
    Random random(seed);
    const Question q = generateMath(key, p, random);
    if (!q.as<ChoiceQuestion>())
        qFatal("generator %s made no choice question", qPrintable(key));
    return *q.as<ChoiceQuestion>();
}

QString timeText(int hour, int minute)
{
    return QString::asprintf("%d:%02d", hour, minute);
}

// One readable word per option, for comparing option lists.
QString describe(const ChoiceOption& o)
{
    // The first field found wins, so the order of these tests decides how an option with several
    // fields would read. Fractions keep their written form: 2/4 isn't reduced to 1/2.
    if (o.fraction)
        return QStringLiteral("%1/%2").arg(o.fraction->numerator).arg(o.fraction->denominator);
    if (o.money)
        return QStringLiteral("%1pt").arg(*o.money);
    if (o.number)
        return QString::number(*o.number);
    if (o.emoji)
        return *o.emoji;
    // What is left must be a text option, since o.text is read unchecked. Only the English side is
    // shown, and a missing one gives an empty word.
    return o.text->en.value_or(QString());
}

// Words are joined by single spaces in option order, so a changed order shows up in a comparison.
// clockAtTwelveOffersTheOtherThree splits the line at the spaces again, which works because a time
// holds none.
QString describe(const QList<ChoiceOption>& options)
{
    QStringList words;
    for (const ChoiceOption& o : options)
        words.append(describe(o));
    return words.join(QLatin1Char(' '));
}

QString describe(const Visual& visual)
{
    if (const auto* v = visual.as<ClockVisual>())
        return QStringLiteral("clock %1").arg(timeText(v->hour, v->minute));
    if (const auto* v = visual.as<FractionVisual>())
        return QStringLiteral("fraction %1/%2").arg(v->numerator).arg(v->denominator);
    if (const auto* v = visual.as<RectangleVisual>())
        return QStringLiteral("rectangle %1x%2").arg(v->width).arg(v->height);
    if (const auto* v = visual.as<ShapeVisual>())
        return QStringLiteral("shape ") + name(v->kind);
    if (const auto* v = visual.as<MoneyVisual>()) {
        QStringList pieces;
        for (int piece : v->pieces)
            pieces.append(QString::number(piece));
        return QStringLiteral("money ") + pieces.join(QLatin1Char(' '));
    }
    if (const auto* v = visual.as<BarChartVisual>()) {
        QStringList bars;
        for (const Bar& bar : v->bars)
            bars.append(bar.emoji + QString::number(bar.value));
        return QStringLiteral("bars ") + bars.join(QLatin1Char(' '));
    }
    if (const auto* v = visual.as<EquationVisual>()) {
        QStringList parts;
        for (const EquationPart& part : v->parts) {
            // A part is a number, a plain string or a localized text. Units are localized, so
            // turning 2 metres into centimetres reads "equation 2 m = ? cm", with the English side
            // of each unit.
            if (const int* n = std::get_if<int>(&part))
                parts.append(QString::number(*n));
            else if (const QString* s = std::get_if<QString>(&part))
                parts.append(*s);
            else
                parts.append(std::get<LocalizedText>(part).en.value_or(QString()));
        }
        return QStringLiteral("equation ") + parts.join(QLatin1Char(' '));
    }
    return QStringLiteral("other");
}

// The options are distinct and the answer index points into them.
bool wellFormed(const ChoiceQuestion& q)
{
    // Equal keys collapse in the set: three options with keys a, a and b leave two keys, and the
    // sizes differ.
    QSet<QString> keys;
    for (const ChoiceOption& o : q.options)
        keys.insert(o.key());
    // Once this passes, answer() can index the list and q.visual can be followed. A question that
    // carries a word is refused, whatever its options.
    return keys.size() == q.options.size() && q.answerIndex >= 0 && q.answerIndex < q.options.size() && q.visual
        && !q.word;
}

// Returns a reference into q, so q must outlive it. The index isn't checked here; wellFormed does
// that.
const ChoiceOption& answer(const ChoiceQuestion& q)
{
    return q.options[q.answerIndex];
}

// The numbers of number (or money) options.
QList<int> numbers(const ChoiceQuestion& q)
{
    QList<int> out;
    // An option with neither number nor money becomes -999999 and keeps its place, so the list
    // stays as long as the options, and lower bounds such as n >= 0 fail on it.
    for (const ChoiceOption& o : q.options)
        out.append(o.number ? *o.number : o.money.value_or(-999999));
    return out;
}

bool sameTexts(const LocalizedText& text, const QString& ar, const QString& en)
{
    return text.ar == ar && text.en == en;
}

} // namespace

// Qt Test runs the private slots as tests, except that a slot ending in _data fills the table for
// the slot named before the suffix, so the two names have to change together. No state is kept
// between slots.
class TestGeneratorsMeasurement : public QObject {
    Q_OBJECT

private slots:
    void clockReadsTheFace_data()
    {
        QTest::addColumn<QString>("json");
        // step is the value the generator should really use, which differs from the JSON where a
        // fraction is cut: 10.9 gives 10.
        QTest::addColumn<int>("step");
        QTest::newRow("default step 5") << "{}" << 5;
        QTest::newRow("quarters") << R"({"minuteStep":15})" << 15;
        QTest::newRow("every minute") << R"({"minuteStep":1})" << 1;
        QTest::newRow("cut to 10") << R"({"minuteStep":10.9})" << 10;
    }
    void clockReadsTheFace()
    {
        QFETCH(QString, json);
        QFETCH(int, step);
        for (int seed = 0; seed < kSeeds; ++seed) {
            const ChoiceQuestion q = make(QStringLiteral("clock"), params(json.toUtf8()), seed);
            QVERIFY(wellFormed(q));
            const ClockVisual* face = q.visual->as<ClockVisual>();
            QVERIFY(face);
            const int h = face->hour, m = face->minute;
            QVERIFY(h >= 1 && h <= 12);
            QVERIFY(m >= 0 && m < 60 && m % step == 0);
            QCOMPARE(q.options.size(), 4);
            QCOMPARE(*answer(q).text, LocalizedText::both(timeText(h, m)));
            QCOMPARE(answer(q).text->ar, answer(q).text->en);
            // The wrong times allowed are the hands swapped, an hour later, an hour earlier, and
            // 15 minutes on without moving the hour. For 2:50 they are 10:10, 3:50, 1:50 and 2:05.
            // A minute below 5 gives 12 as the swapped hour, and hour 12 gives 0 as the swapped
            // minute, so hours stay within 1 to 12.
            const QStringList wrong{timeText(m / 5 == 0 ? 12 : m / 5, (h % 12) * 5), timeText(h % 12 + 1, m),
                                    timeText(h == 1 ? 12 : h - 1, m), timeText(h, (m + 15) % 60)};
            for (const ChoiceOption& o : q.options) {
                // There are up to four wrong times for three places, so only membership is
                // checked. With seed 1, 2:50 is offered without 10:10.
                QVERIFY(o == answer(q) || wrong.contains(*o.text->en));
                // Every option is a time a clock can show.
                const QStringList parts = o.text->en->split(QLatin1Char(':'));
                QCOMPARE(parts.size(), 2);
                QVERIFY2(parts[0].toInt() >= 1 && parts[0].toInt() <= 12, qPrintable(*o.text->en));
                QVERIFY2(parts[1].size() == 2 && parts[1].toInt() < 60, qPrintable(*o.text->en));
            }
            QVERIFY(sameTexts(q.prompt, QStringLiteral("الساعة كام؟"), QStringLiteral("What time is it?")));
            QVERIFY(sameTexts(*q.hint, QStringLiteral("العقرب القصير للساعات، والطويل للدقايق."),
                              QStringLiteral("The short hand shows hours; the long hand shows minutes.")));
        }
    }

    // At 12:00 the swapped reading is 12:00 again and adds nothing.
    void clockAtTwelveOffersTheOtherThree()
    {
        // Counts the seeds that drew hour 12. The loop skips the others, so without this count it
        // would pass even if no seed had been checked.
        int found = 0;
        for (int seed = 0; seed < kSeeds; ++seed) {
            // A step of 60 leaves 0 as the only minute, so only the hour has to be filtered for.
            const ChoiceQuestion q = make(QStringLiteral("clock"), params(R"({"minuteStep":60})"), seed);
            if (q.visual->as<ClockVisual>()->hour != 12)
                continue;
            ++found;
            const QStringList times = describe(q.options).split(QLatin1Char(' '));
            // The set ignores the shuffled order. The extra parentheses keep the commas inside the
            // braces from being read as further macro arguments.
            QCOMPARE(QSet<QString>(times.begin(), times.end()), (QSet<QString>{"12:00", "1:00", "11:00", "12:15"}));
        }
        QVERIFY(found > 0);
    }

    void moneyCountsThePurse_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QList<int>>("kinds");
        QTest::addColumn<int>("maxPieces");
        // unit is the step that each option must be a multiple of: 50 if the list of pieces holds
        // a 50, otherwise 100.
        QTest::addColumn<int>("unit");
        QTest::newRow("default") << "{}" << QList<int>{50, 100, 500, 1000, 2000} << 4 << 50;
        QTest::newRow("pounds only") << R"({"piasters":false})" << QList<int>{100, 500, 1000, 2000} << 4 << 100;
        QTest::newRow("custom pounds") << R"({"pieces":[100,500],"maxPieces":6})" << QList<int>{100, 500} << 6
                                       << 100;
        // The unit follows the list, not the pieces drawn: 200 alone would step by pounds.
        QTest::newRow("custom half pounds") << R"({"pieces":[200,50],"piasters":false})" << QList<int>{200, 50} << 4
                                            << 50;
        QTest::newRow("two pieces") << R"({"maxPieces":2})" << QList<int>{50, 100, 500, 1000, 2000} << 2 << 50;
    }
    void moneyCountsThePurse()
    {
        QFETCH(QString, json);
        QFETCH(QList<int>, kinds);
        QFETCH(int, maxPieces);
        QFETCH(int, unit);
        for (int seed = 0; seed < kSeeds; ++seed) {
            const ChoiceQuestion q = make(QStringLiteral("money"), params(json.toUtf8()), seed);
            QVERIFY(wellFormed(q));
            const QList<int> pieces = q.visual->as<MoneyVisual>()->pieces;
            QVERIFY(pieces.size() >= 2 && pieces.size() <= maxPieces);
            // Read backwards the pieces must not fall, so from the front they go from largest to
            // smallest; equal neighbours such as 500 500 are fine.
            QVERIFY(std::is_sorted(pieces.rbegin(), pieces.rend()));
            int total = 0;
            for (int piece : pieces) {
                QVERIFY(kinds.contains(piece));
                total += piece;
            }
            QCOMPARE(q.options.size(), 4);
            QCOMPARE(answer(q).money, std::optional<int>(total));
            for (const ChoiceOption& o : q.options) {
                QVERIFY(o.money && !o.number);
                // Wrong amounts must be payable in the same unit and can't be zero or negative.
                // With unit 50, a purse of 100 may offer 50 but not 75 or 0.
                QVERIFY(*o.money % unit == 0 && *o.money >= unit);
            }
            QVERIFY(sameTexts(q.prompt, QStringLiteral("الفلوس دي كلها كام؟"),
                              QStringLiteral("How much money is there?")));
            QVERIFY(sameTexts(*q.hint, QStringLiteral("ابدأ بالورقة الكبيرة، و١٠٠ قرش = جنيه."),
                              QStringLiteral("Start with the biggest note. 100 piasters = 1 pound.")));
        }
    }

    void fractionNamesTheColouredPart_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<int>("maxParts");
        QTest::addColumn<bool>("unitOnly");
        // optionCount is exact, not an upper limit. A small maxParts leaves fewer than four
        // distinct fractions, and the generator must then give fewer options instead of repeating
        // one.
        QTest::addColumn<int>("optionCount");
        QTest::newRow("default") << "{}" << 8 << true << 4;
        QTest::newRow("any numerator") << R"({"unitOnly":false})" << 8 << false << 4;
        QTest::newRow("quarters and less") << R"({"maxParts":4,"unitOnly":false})" << 4 << false << 4;
        // Only 1/2 and 1/3 exist: the tries run out with two options.
        QTest::newRow("halves and thirds") << R"({"maxParts":3})" << 3 << true << 2;
        QTest::newRow("halves only") << R"({"maxParts":2})" << 2 << true << 1;
        // 1/2 is all there is: the mix-up 1/1 would be the same as N/N and is left out.
        QTest::newRow("halves any numerator") << R"({"maxParts":2,"unitOnly":false})" << 2 << false << 1;
    }
    void fractionNamesTheColouredPart()
    {
        QFETCH(QString, json);
        QFETCH(int, maxParts);
        QFETCH(bool, unitOnly);
        QFETCH(int, optionCount);
        for (int seed = 0; seed < kSeeds; ++seed) {
            const ChoiceQuestion q = make(QStringLiteral("fraction"), params(json.toUtf8()), seed);
            QVERIFY(wellFormed(q));
            const FractionVisual* v = q.visual->as<FractionVisual>();
            const int n = v->numerator, d = v->denominator;
            QVERIFY(d >= 2 && d <= maxParts);
            QVERIFY(n >= 1 && n < d);
            QVERIFY(!unitOnly || n == 1);
            QCOMPARE(q.options.size(), optionCount);
            QCOMPARE(answer(q).fraction, std::optional<Fraction>(Fraction{n, d}));
            for (const ChoiceOption& o : q.options) {
                QVERIFY(o.fraction);
                const Fraction f = *o.fraction;
                // A drawn fraction, or the coloured-over-uncoloured mix-up;
                // never a whole such as 2/2 for 2/4.
                QVERIFY(f.numerator != f.denominator);
                // drawn covers the fractions below one within maxParts. The mix-up needs its own
                // case because it can exceed one: 3/5 has 3 coloured and 2 uncoloured parts, which
                // gives 3/2.
                const bool drawn = f.numerator >= 1 && f.numerator < f.denominator && f.denominator <= maxParts;
                QVERIFY(drawn || (!unitOnly && f == Fraction{n, d - n}));
                QVERIFY(!unitOnly || f.numerator == 1);
            }
            QVERIFY(sameTexts(q.prompt, QStringLiteral("أنهي كسر بيمثل الجزء الملوّن؟"),
                              QStringLiteral("What fraction is coloured?")));
            QVERIFY(sameTexts(*q.hint, QStringLiteral("الرقم اللي تحت = كل الأجزاء، واللي فوق = الأجزاء الملوّنة."),
                              QStringLiteral("Bottom = all the parts; top = the coloured parts.")));
        }
    }

    void shapesAskNameOrSides_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QList<ShapeKind>>("kinds");
        // ask is the outcome expected, not the parameter sent: name, sides, or mixed for both. The
        // two differ for an unknown ask, which falls back to name.
        QTest::addColumn<QString>("ask");
        const QList<ShapeKind> four{ShapeKind::circle, ShapeKind::triangle, ShapeKind::square, ShapeKind::rectangle};
        const QList<ShapeKind> all{ShapeKind::circle,   ShapeKind::triangle, ShapeKind::square, ShapeKind::rectangle,
                                   ShapeKind::pentagon, ShapeKind::hexagon,  ShapeKind::oval};
        QTest::newRow("default") << "{}" << four << "name";
        QTest::newRow("unknown ask names") << R"({"ask":"colour"})" << four << "name";
        QTest::newRow("sides") << R"({"ask":"sides"})" << four << "sides";
        QTest::newRow("mixed") << R"({"ask":"mixed"})" << four << "mixed";
        QTest::newRow("all sides") << R"({"ask":"sides","kinds":["circle","triangle","square","rectangle",
                                       "pentagon","hexagon","oval"]})" << all << "sides";
        QTest::newRow("all mixed") << R"({"ask":"mixed","kinds":["circle","triangle","square","rectangle",
                                       "pentagon","hexagon","oval"]})" << all << "mixed";
        // Neither shape has a side to count, so mixed falls back to asking for names, and there
        // are only two names to offer.
        QTest::newRow("round mixed") << R"({"ask":"mixed","kinds":["oval","circle"]})"
                                     << QList<ShapeKind>{ShapeKind::oval, ShapeKind::circle} << "name";
    }
    void shapesAskNameOrSides()
    {
        QFETCH(QString, json);
        QFETCH(QList<ShapeKind>, kinds);
        QFETCH(QString, ask);
        QSet<QString> asked;
        for (int seed = 0; seed < kSeeds; ++seed) {
            const ChoiceQuestion q = make(QStringLiteral("shapes"), params(json.toUtf8()), seed);
            QVERIFY(wellFormed(q));
            const ShapeKind shape = q.visual->as<ShapeVisual>()->kind;
            QVERIFY(kinds.contains(shape));
            if (q.prompt.en == QLatin1String("How many sides does this shape have?")) {
                asked.insert(QStringLiteral("sides"));
                QCOMPARE(q.prompt.ar, QStringLiteral("الشكل ده ليه كام ضلع؟"));
                QVERIFY(sameTexts(*q.hint, QStringLiteral("عُدّ الخطوط المستقيمة اللي حوالين الشكل."),
                                  QStringLiteral("Count the straight lines around the shape.")));
                QCOMPARE(q.options.size(), 4);
                // A set that asks only for sides may show a circle, whose answer is 0, so the
                // bound for the numbers below is 0 and not 1. The mixed setting must leave such
                // shapes to the name question.
                QCOMPARE(answer(q).number, std::optional<int>(sides(shape)));
                for (int n : numbers(q))
                    QVERIFY(n >= 0);
                QVERIFY(ask != QLatin1String("mixed") || sides(shape) > 0);
            } else {
                asked.insert(QStringLiteral("name"));
                QVERIFY(sameTexts(q.prompt, QStringLiteral("الشكل ده اسمه إيه؟"),
                                  QStringLiteral("What is this shape called?")));
                QVERIFY(sameTexts(*q.hint, QStringLiteral("بص على عدد الأضلاع والزوايا."),
                                  QStringLiteral("Look at how many sides and corners it has.")));
                // Two kinds give two options and seven give four. The template argument is needed
                // because 4 is an int and size() a qsizetype, from which std::min can't deduce one
                // type.
                QCOMPARE(q.options.size(), std::min<qsizetype>(4, kinds.size()));
                QCOMPARE(*answer(q).text, label(shape));
                for (const ChoiceOption& o : q.options)
                    QVERIFY(std::any_of(kinds.begin(), kinds.end(), [&o](ShapeKind k) { return *o.text == label(k); }));
            }
        }
        // For mixed, both kinds of question must have come up over the seeds; otherwise exactly
        // the one named, so a single stray question of the other kind fails the row.
        const QSet<QString> expected = ask == QLatin1String("mixed") ? QSet<QString>{"name", "sides"}
                                                                     : QSet<QString>{ask};
        QCOMPARE(asked, expected);
    }

    void perimeterAddsFourSides_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<int>("maxSide");
        QTest::newRow("default") << "{}" << 10;
        QTest::newRow("small") << R"({"maxSide":3})" << 3;
    }
    void perimeterAddsFourSides()
    {
        QFETCH(QString, json);
        QFETCH(int, maxSide);
        for (int seed = 0; seed < kSeeds; ++seed) {
            const ChoiceQuestion q = make(QStringLiteral("perimeter"), params(json.toUtf8()), seed);
            QVERIFY(wellFormed(q));
            const RectangleVisual* r = q.visual->as<RectangleVisual>();
            QVERIFY(r->width >= 2 && r->width <= maxSide && r->height >= 2 && r->height <= maxSide);
            QCOMPARE(q.options.size(), 4);
            // A 4x5 rectangle gives 2 * (4 + 5) = 18. Its pinned options further down also hold
            // the area 20 and the half perimeter 9.
            QCOMPARE(answer(q).number, std::optional<int>(2 * (r->width + r->height)));
            for (int n : numbers(q))
                QVERIFY(n >= 1);
            QVERIFY(sameTexts(q.prompt, QStringLiteral("محيط المستطيل كام سنتيمتر؟"),
                              QStringLiteral("What is the perimeter of the rectangle in cm?")));
            QVERIFY(sameTexts(*q.hint, QStringLiteral("المحيط = نجمع طول الأضلاع الأربعة."),
                              QStringLiteral("Perimeter = add up all four sides.")));
        }
    }

    // 2 x 2: the area and the half perimeter are both 4 and count once.
    void perimeterOfTheSmallestSquare()
    {
        // maxSide 2 leaves 2 x 2 as the only rectangle, so the answer is 8 for each seed and only
        // the other options and the order can vary.
        for (int seed = 0; seed < 50; ++seed) {
            const ChoiceQuestion q = make(QStringLiteral("perimeter"), params(R"({"maxSide":2})"), seed);
            QCOMPARE(answer(q).number, std::optional<int>(8));
            const QList<int> n = numbers(q);
            // 4 and 10 must be there whatever the seed. With the answer 8 that makes three, so a
            // further number has to fill the fourth place.
            QVERIFY(n.contains(4) && n.contains(10));
            QCOMPARE(n.size(), 4);
        }
    }

    void lengthConvertsBothWays()
    {
        QSet<QString> directions;
        for (int seed = 0; seed < kSeeds; ++seed) {
            const ChoiceQuestion q = make(QStringLiteral("length"), {}, seed);
            QVERIFY(wellFormed(q));
            QCOMPARE(q.options.size(), 4);
            const QList<EquationPart> parts = q.visual->as<EquationVisual>()->parts;
            // The parts are number, unit, equals sign, question mark, unit. The count is checked
            // first because the lines below index up to 4.
            QCOMPARE(parts.size(), 5);
            QCOMPARE(parts[2], EquationPart(QStringLiteral("=")));
            QCOMPARE(parts[3], EquationPart(QStringLiteral("?")));
            const LocalizedText metre = LocalizedText::of(QStringLiteral("م"), QStringLiteral("m"));
            const LocalizedText centimetre = LocalizedText::of(QStringLiteral("سم"), QStringLiteral("cm"));
            const int shown = std::get<int>(parts[0]);
            if (parts[1] == EquationPart(metre)) {
                directions.insert(QStringLiteral("to cm"));
                QCOMPARE(parts[4], EquationPart(centimetre));
                QVERIFY(shown >= 1 && shown <= 9);
                // 3 metres have to give 300. Badly converted values may stand beside the answer,
                // as in 2000, 200, 20 and 102 for 2 metres.
                QCOMPARE(answer(q).number, std::optional<int>(100 * shown));
                QVERIFY(sameTexts(q.prompt, QStringLiteral("كام سنتيمتر؟"), QStringLiteral("How many centimetres?")));
                QVERIFY(sameTexts(*q.hint, QStringLiteral("المتر = ١٠٠ سنتيمتر."),
                                  QStringLiteral("1 metre = 100 centimetres.")));
                for (int n : numbers(q))
                    QVERIFY(n >= 0);
            } else {
                directions.insert(QStringLiteral("to m"));
                QCOMPARE(parts[1], EquationPart(centimetre));
                QCOMPARE(parts[4], EquationPart(metre));
                // Only whole metres are shown, so the division by 100 below loses nothing: 500
                // gives 5.
                QVERIFY(shown % 100 == 0 && shown >= 100 && shown <= 900);
                QCOMPARE(answer(q).number, std::optional<int>(shown / 100));
                QVERIFY(sameTexts(q.prompt, QStringLiteral("كام متر؟"), QStringLiteral("How many metres?")));
                QVERIFY(sameTexts(*q.hint, QStringLiteral("كل ١٠٠ سنتيمتر = متر."),
                                  QStringLiteral("Every 100 centimetres = 1 metre.")));
                for (int n : numbers(q))
                    QVERIFY(n >= 1);
            }
        }
        QCOMPARE(directions.size(), 2);
    }

    void barGraphIsReadRight()
    {
        const QStringList emoji{"🍎", "🍌", "🍊", "🍇", "🍓", "⚽", "🚗", "🐟"};
        QSet<QString> kinds;
        for (int seed = 0; seed < kSeeds; ++seed) {
            const ChoiceQuestion q = make(QStringLiteral("barGraph"), {}, seed);
            QVERIFY(wellFormed(q));
            const QList<Bar> bars = q.visual->as<BarChartVisual>()->bars;
            QCOMPARE(bars.size(), 4);
            // The sets are as large as the bar list only if no picture or height repeats. Distinct
            // heights give a single tallest and a single shortest bar, so most and least have one
            // right answer.
            QSet<QString> categories;
            QSet<int> values;
            for (const Bar& bar : bars) {
                QVERIFY(emoji.contains(bar.emoji));
                QVERIFY(bar.value >= 1 && bar.value <= 9);
                categories.insert(bar.emoji);
                values.insert(bar.value);
            }
            QCOMPARE(categories.size(), 4);
            QCOMPARE(values.size(), 4);
            QCOMPARE(q.options.size(), 4);
            const auto byValue = [](const Bar& a, const Bar& b) { return a.value < b.value; };
            const QString most = std::max_element(bars.begin(), bars.end(), byValue)->emoji;
            const QString least = std::min_element(bars.begin(), bars.end(), byValue)->emoji;

            const QString en = q.prompt.en.value_or(QString());
            const bool isMost = en == QLatin1String("Which one is the most?");
            if (isMost || en == QLatin1String("Which one is the least?")) {
                kinds.insert(isMost ? QStringLiteral("most") : QStringLiteral("least"));
                QCOMPARE(q.prompt.ar, isMost ? QStringLiteral("مين الأكتر؟") : QStringLiteral("مين الأقل؟"));
                QVERIFY(isMost ? sameTexts(*q.hint, QStringLiteral("دوّر على العمود الأطول."),
                                           QStringLiteral("Look for the tallest bar."))
                               : sameTexts(*q.hint, QStringLiteral("دوّر على العمود الأقصر."),
                                           QStringLiteral("Look for the shortest bar.")));
                // Options follow the order of the bars, so the answer index is also the position
                // of the bar: with heights 2, 1, 5 and 7 the least is at index 1.
                for (int i = 0; i < 4; ++i)
                    QCOMPARE(q.options[i], ChoiceOption::ofEmoji(bars[i].emoji));
                QCOMPARE(*answer(q).emoji, isMost ? most : least);
                QVERIFY(!q.prompt.say);
            } else {
                // Builds the full prompt for each bar until one matches, which checks the wording
                // and finds the bar asked about in one go. The emoji are distinct, so at most one
                // bar can match.
                const auto asked = std::find_if(bars.begin(), bars.end(), [&en](const Bar& b) {
                    return en == QStringLiteral("How many ") + b.emoji + QStringLiteral(" are in the graph?");
                });
                QVERIFY2(asked != bars.end(), qPrintable(en));
                kinds.insert(QStringLiteral("how many"));
                QCOMPARE(q.prompt.ar, QStringLiteral("في الرسمة كام ") + asked->emoji + QStringLiteral("؟"));
                QCOMPARE(q.prompt.say, std::optional<QString>(QStringLiteral("في الرسمة كام واحدة من دي؟")));
                QVERIFY(sameTexts(*q.hint, QStringLiteral("امشي من راس العمود لحد الأرقام."),
                                  QStringLiteral("Follow the top of the bar across to the numbers.")));
                QCOMPARE(answer(q).number, std::optional<int>(asked->value));
                // The other bars are the near misses: the options are the chart's values.
                const QList<int> n = numbers(q);
                // Compared as sets because the options come in their own order: with seed 0,
                // heights 4, 8, 9, 5 are offered as 9, 4, 5, 8.
                QCOMPARE(QSet<int>(n.begin(), n.end()), values);
            }
        }
        QCOMPARE(kinds.size(), 3);
    }

    // Worked out by hand from the steps and the random algorithm, apart
    // from this code: they pin the order of every draw.
    void fixedSeedsGiveFixedQuestions_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("json");
        QTest::addColumn<int>("seed");
        // visual and options hold the text made by describe, in drawn order, so a reordered option
        // list fails even where the question is still right.
        QTest::addColumn<QString>("visual");
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("answerIndex");
        QTest::newRow("clock") << "clock" << "{}" << 1 << "clock 2:50" << "2:50 2:05 1:50 3:50" << 0;
        QTest::newRow("clock 12:30") << "clock" << R"({"minuteStep":15})" << 2 << "clock 12:30"
                                     << "12:45 6:00 11:30 12:30" << 3;
        QTest::newRow("money") << "money" << "{}" << 1 << "money 1000 500 50" << "1600pt 1550pt 1500pt 1650pt" << 1;
        QTest::newRow("money pounds") << "money" << R"({"piasters":false})" << 2 << "money 1000 500 500 100"
                                      << "2100pt 2000pt 1600pt 2300pt" << 0;
        QTest::newRow("fraction") << "fraction" << "{}" << 1 << "fraction 1/5" << "1/5 1/8 1/3 1/6" << 0;
        QTest::newRow("fraction 2/4") << "fraction" << R"({"unitOnly":false})" << 2 << "fraction 2/4"
                                      << "2/4 3/6 4/6 5/7" << 0;
        // With mixed, seed 3 asks for the name and seed 2 in the next row asks for the sides, so
        // the two rows pin both paths.
        QTest::newRow("shapes name") << "shapes" << R"({"ask":"mixed"})" << 3 << "shape circle"
                                     << "triangle square circle rectangle" << 2;
        QTest::newRow("shapes sides") << "shapes" << R"({"ask":"mixed"})" << 2 << "shape rectangle" << "6 3 5 4" << 3;
        QTest::newRow("perimeter") << "perimeter" << "{}" << 4 << "rectangle 4x5" << "20 18 9 22" << 1;
        QTest::newRow("length to cm") << "length" << "{}" << 1 << "equation 2 m = ? cm" << "2000 200 20 102" << 1;
        QTest::newRow("length to m") << "length" << "{}" << 2 << "equation 500 cm = ? m" << "6 500 50 5" << 3;
        QTest::newRow("bars how many") << "barGraph" << "{}" << 0 << "bars 🍇4 🍎8 🚗9 🍌5" << "9 4 5 8" << 1;
        QTest::newRow("bars least") << "barGraph" << "{}" << 2 << "bars 🍌2 🍊1 🍓5 🚗7" << "🍌 🍊 🍓 🚗" << 1;
        QTest::newRow("bars most") << "barGraph" << "{}" << 3 << "bars 🍌6 🐟7 🍇5 🍓3" << "🍌 🐟 🍇 🍓" << 1;
    }
    void fixedSeedsGiveFixedQuestions()
    {
        QFETCH(QString, key);
        QFETCH(QString, json);
        QFETCH(int, seed);
        QFETCH(QString, visual);
        QFETCH(QString, options);
        QFETCH(int, answerIndex);
        const ChoiceQuestion q = make(key, params(json.toUtf8()), seed);
        QCOMPARE(describe(*q.visual), visual);
        QCOMPARE(describe(q.options), options);
        QCOMPARE(q.answerIndex, answerIndex);
    }

    // Absent and null give the default; numbers are cut to integers; a
    // list that equals the default draws exactly like it.
    void equivalentParamsDrawAlike_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::newRow("clock null") << "clock" << R"({"minuteStep":null})" << "{}";
        QTest::newRow("clock cut") << "clock" << R"({"minuteStep":15.7})" << R"({"minuteStep":15})";
        QTest::newRow("money null") << "money" << R"({"pieces":null,"piasters":null,"maxPieces":null})" << "{}";
        // Leaving out the 50 through piasters has to equal listing the other four pieces in this
        // order.
        QTest::newRow("money pounds") << "money" << R"({"piasters":false})" << R"({"pieces":[100,500,1000,2000]})";
        // A given list outranks piasters: 50 stays in although piasters is false, and the result
        // equals the default.
        QTest::newRow("money pieces win") << "money" << R"({"piasters":false,"pieces":[50,100,500,1000,2000]})"
                                          << "{}";
        QTest::newRow("fraction null") << "fraction" << R"({"unitOnly":null,"maxParts":null})" << "{}";
        QTest::newRow("shapes default") << "shapes" << R"({"ask":null,"kinds":null})"
                                        << R"({"ask":"name","kinds":["circle","triangle","square","rectangle"]})";
        QTest::newRow("perimeter cut") << "perimeter" << R"({"maxSide":6.99})" << R"({"maxSide":6})";
    }
    void equivalentParamsDrawAlike()
    {
        QFETCH(QString, key);
        QFETCH(QString, a);
        QFETCH(QString, b);
        // Each side has its own Random from the same seed, so a difference can come only from the
        // parameters.
        for (int seed = 0; seed < 30; ++seed)
            QCOMPARE(make(key, params(a.toUtf8()), seed), make(key, params(b.toUtf8()), seed));
    }

    void badParamsFail_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("json");
        // kind is the word failureKind gives for the error: type for a wrong JSON type, range for
        // a number or list out of bounds, argument for an unknown name.
        QTest::addColumn<QString>("kind");
        QTest::newRow("clock step 0") << "clock" << R"({"minuteStep":0})" << "range";
        QTest::newRow("clock step 61") << "clock" << R"({"minuteStep":61})" << "range";
        QTest::newRow("clock step text") << "clock" << R"({"minuteStep":"5"})" << "type";
        QTest::newRow("money one piece") << "money" << R"({"maxPieces":1})" << "range";
        QTest::newRow("money no pieces") << "money" << R"({"pieces":[]})" << "range";
        // One bad entry spoils the list: 100 is a usable piece, but 25 isn't a multiple of 50.
        QTest::newRow("money quarter pound") << "money" << R"({"pieces":[100,25]})" << "range";
        QTest::newRow("money zero piece") << "money" << R"({"pieces":[0]})" << "range";
        QTest::newRow("money pieces text") << "money" << R"({"pieces":"50"})" << "type";
        QTest::newRow("money piece text") << "money" << R"({"pieces":["50"]})" << "type";
        // Values aren't converted: the number 1 doesn't count as true, nor does the text "true"
        // for unitOnly below.
        QTest::newRow("money piasters number") << "money" << R"({"piasters":1})" << "type";
        // With one part no numerator satisfies 1 <= n < d, so 2 is the smallest maxParts that
        // works.
        QTest::newRow("fraction one part") << "fraction" << R"({"maxParts":1})" << "range";
        QTest::newRow("fraction unitOnly text") << "fraction" << R"({"unitOnly":"true"})" << "type";
        QTest::newRow("shapes no kinds") << "shapes" << R"({"kinds":[]})" << "range";
        QTest::newRow("shapes unknown kind") << "shapes" << R"({"kinds":["circle","star"]})" << "argument";
        QTest::newRow("shapes kinds text") << "shapes" << R"({"kinds":"circle"})" << "type";
        QTest::newRow("shapes kind number") << "shapes" << R"({"kinds":[3]})" << "type";
        QTest::newRow("shapes ask number") << "shapes" << R"({"ask":3})" << "type";
        QTest::newRow("perimeter side 1") << "perimeter" << R"({"maxSide":1})" << "range";
        QTest::newRow("perimeter side bool") << "perimeter" << R"({"maxSide":true})" << "type";
    }
    void badParamsFail()
    {
        QFETCH(QString, key);
        QFETCH(QString, json);
        QFETCH(QString, kind);
        // The call sits in a lambda so that failureKind can run it and sort the failure. Faulty
        // JSON text in a row would still end the run, through qFatal in params.
        QCOMPARE(test::failureKind([&] { make(key, params(json.toUtf8()), 1); }), kind);
    }
};

// Runs the tests under a QCoreApplication, without a GUI. The .moc file is included after the
// class because Q_OBJECT is used inside a .cpp file.
QTEST_GUILESS_MAIN(TestGeneratorsMeasurement)
#include "test_generators_measurement.moc"
