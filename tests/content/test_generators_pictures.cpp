/*
 * Draws picture questions over many seeds and checks them: shapes on squared paper, solids,
 * calendar pages, thermometers, grouped objects, equations and fraction pairs. The picture tests
 * call make with a generator key, JSON parameters and a seed, pass the question through
 * wellFormed, then work the right answer out again from the picture or the prompt and compare it
 * with the marked option. Sets gathered across the seeds show afterwards which variants came up.
 * Two further tables cover parameters that are null and parameters that must be refused.
 */
#include "generator_checks.h"

#include <QDate>
#include <QLocale>
#include <QPoint>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>

using namespace tiko;
using namespace tiko::test;

namespace {

// Seeds tried for each table row. It must stay large enough for the checks after the loops, which
// need rare cases, such as a 29-day month, to turn up at least once.
constexpr int kSeeds = 200;

// The figure's squares as (column, row).
QList<QPoint> squaresOf(const AreaVisual& grid)
{
    // Cells are numbered row by row from 0, so the remainder is the column and the quotient the
    // row: in a grid 5 columns wide, cell 7 becomes (2, 1).
    QList<QPoint> out;
    for (int cell : grid.cells)
        out.append(QPoint(cell % grid.columns, cell / grid.columns));
    return out;
}

// Every square reached from the first through edge neighbours.
bool connected(const QList<QPoint>& squares)
{
    if (squares.isEmpty())
        return false;
    // A flood fill that uses one list as both result and queue. The loop goes by index because the
    // list grows while it is walked, and an append may move the storage under an iterator. Each
    // square is added once, so the loop ends.
    QList<QPoint> reached{squares.first()};
    for (int i = 0; i < reached.size(); ++i)
        for (const QPoint& step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            if (squares.contains(reached[i] + step) && !reached.contains(reached[i] + step))
                reached.append(reached[i] + step);
    return reached.size() == squares.size();
}

QString englishWeekday(const QDate& date)
{
    return QLocale(QLocale::English).dayName(date.dayOfWeek());
}

// The day of the month written in an English prompt: "the 12th".
int dayIn(const QString& prompt)
{
    // The ordinal ending must follow the digits directly, so "the 12th" gives 12. Without a match
    // the result is -1, which is no day of any month and so fails the callers' checks.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("the (\\d+)(st|nd|rd|th)")).match(prompt);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Arabic day names in everyday spoken spelling, Saturday first. The calendar test accepts just
// these spellings in an option, so a formal form such as الأحد for Sunday is refused.
const QStringList kColloquialDays{"السبت", "الحد", "الاتنين", "التلات", "الأربع", "الخميس", "الجمعة"};

// "3 remainder 2" as its two numbers.
QPair<int, int> quotientAndRest(const QString& en)
{
    const QStringList parts = en.split(QStringLiteral(" remainder "));
    return parts.size() == 2 ? QPair<int, int>{parts[0].toInt(), parts[1].toInt()} : QPair<int, int>{-1, -1};
}

} // namespace

Q_DECLARE_METATYPE(tiko::ThermometerVisual)

class TestGeneratorsPictures : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this first and then calls the slot of the same name without _data once for each
    // row. The values streamed into a row must match the columns in order and type, and QFETCH
    // finds them by column name.
    void areaCountsTheSquares_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<int>("maxSide");
        QTest::addColumn<QString>("prompt");
        const QString squares = QStringLiteral("How many squares cover the shape?");
        QTest::newRow("default") << "{}" << QStringList{"rectangle", "L", "T"} << 6 << squares;
        QTest::newRow("rectangles") << R"({"kinds":["rectangle"],"maxSide":3})" << QStringList{"rectangle"} << 3 << squares;
        QTest::newRow("L and T in square units") << R"({"kinds":["L","T"],"maxSide":10,"ask":"units"})"
                                                 << QStringList{"L", "T"} << 10
                                                 << "What is the area of the shape in square units?";
    }
    void areaCountsTheSquares()
    {
        QFETCH(QString, json);
        QFETCH(QStringList, kinds);
        QFETCH(int, maxSide);
        QFETCH(QString, prompt);
        QSet<QString> shapes;
        for (int seed = 0; seed < kSeeds; ++seed) {
            const ChoiceQuestion q = make(QStringLiteral("area"), params(json), seed);
            QVERIFY(wellFormed(q));
            QCOMPARE(q.prompt.en, prompt);
            const AreaVisual* grid = q.visual->as<AreaVisual>();
            QVERIFY(grid);
            const QList<QPoint> squares = squaresOf(*grid);
            // A set drops repeats, so equal sizes mean that no cell is listed twice. The
            // bounding-box test and the expected answer below both rely on that.
            QCOMPARE(QSet<int>(grid->cells.begin(), grid->cells.end()).size(), grid->cells.size());
            QVERIFY(connected(squares));
            int left = grid->columns, right = -1, top = grid->rows, bottom = -1;
            for (const QPoint& s : squares) {
                left = std::min(left, s.x());
                right = std::max(right, s.x());
                top = std::min(top, s.y());
                bottom = std::max(bottom, s.y());
            }
            // One empty square all round the figure, and no more.
            QCOMPARE(left, 1);
            QCOMPARE(top, 1);
            // The last column index is columns - 1, and one less leaves the empty edge. A figure 3
            // wide and 2 high therefore sits in a grid of 5 by 4, in columns 1 to 3 and rows 1 to
            // 2.
            QCOMPARE(right, grid->columns - 2);
            QCOMPARE(bottom, grid->rows - 2);
            const int w = right - left + 1, h = bottom - top + 1;
            QVERIFY(w >= 2 && h >= 2 && w <= maxSide && h <= maxSide);
            // A figure that fills its bounding box is a rectangle; one with gaps is an L or a T,
            // which aren't told apart here.
            const bool full = squares.size() == w * h;
            shapes.insert(full ? QStringLiteral("rectangle") : QStringLiteral("cut"));
            // Read by cases: a full figure passes only if rectangles are among the kinds, and a
            // cut one only if the kinds aren't rectangles alone. For the default row both are
            // fine; for the L and T row a full box fails.
            QCOMPARE(full, kinds == QStringList{"rectangle"} || (full && kinds.contains("rectangle")));
            QCOMPARE(answer(q).number, std::optional<int>(int(squares.size())));
            for (int n : numbers(q))
                QVERIFY(n >= 1);
        }
        // These wait until the loop is done because they need all the seeds: an allowed class of
        // figure must have come up at least once, and a class left out must not.
        QCOMPARE(shapes.contains("rectangle"), kinds.contains("rectangle"));
        QCOMPARE(shapes.contains("cut"), kinds.contains("L") || kinds.contains("T"));
    }

    void solidsAskNameThingOrFaces_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QStringList>("asked");
        QTest::newRow("default names") << "{}" << QStringList{"name"};
        QTest::newRow("things") << R"({"ask":"thing"})" << QStringList{"thing"};
        QTest::newRow("faces") << R"({"ask":"faces"})" << QStringList{"faces"};
        QTest::newRow("mixed") << R"({"ask":"mixed"})" << QStringList{"faces", "name", "thing"};
        // The pyramid is allowed here but has no entry in the test's table of things, so the row
        // passes only if the generator never asks for a pyramid-shaped thing.
        QTest::newRow("round things") << R"({"ask":"thing","kinds":["sphere","cylinder","pyramid"]})"
                                      << QStringList{"thing"};
    }
    void solidsAskNameThingOrFaces()
    {
        QFETCH(QString, json);
        QFETCH(QStringList, asked);
        // Serves two ways: from a solid to its accepted emoji for the right answer, and backwards
        // from an emoji to its solid for the wrong ones. The pyramid has no entry, so it can't be
        // asked for.
        const QHash<SolidKind, QStringList> things{
            {SolidKind::cube, {"🎲", "🧊"}},   {SolidKind::cuboid, {"📦", "🧃"}},  {SolidKind::sphere, {"⚽", "🏀"}},
            {SolidKind::cylinder, {"🥫", "🥁"}}, {SolidKind::cone, {"🍦"}},
        };
        const QHash<SolidKind, int> faces{{SolidKind::cube, 6}, {SolidKind::cuboid, 6}, {SolidKind::pyramid, 5}};
        const auto boxy = [](SolidKind k) { return k == SolidKind::cube || k == SolidKind::cuboid; };
        QSet<QString> seen;
        for (int seed = 0; seed < kSeeds; ++seed) {
            const ChoiceQuestion q = make(QStringLiteral("solids"), params(json), seed);
            QVERIFY(wellFormed(q));
            const SolidKind solid = q.visual->as<SolidVisual>()->kind;
            // The prompt tells which variant was drawn, since a mixed row may give any of the
            // three. An unknown prompt falls through to the last branch and fails its comparison
            // there.
            if (q.prompt.en == QLatin1String("What is this solid called?")) {
                seen.insert("name");
                QCOMPARE(*answer(q).text, label(solid));
                for (const ChoiceOption& o : q.options) {
                    const bool isSolid = std::any_of(things.keyBegin(), things.keyEnd(), [&](SolidKind k) {
                        return *o.text == label(k);
                    }) || *o.text == label(SolidKind::pyramid);
                    QVERIFY(isSolid);
                    // A cube is a cuboid too: neither is offered as wrong for the other.
                    if (!(o == answer(q)) && boxy(solid))
                        QVERIFY(*o.text != label(SolidKind::cube) && *o.text != label(SolidKind::cuboid));
                }
            } else if (q.prompt.en == QLatin1String("Which thing has this shape?")) {
                seen.insert("thing");
                QCOMPARE(q.options.size(), 4);
                QVERIFY(things.value(solid).contains(*answer(q).emoji));
                for (const ChoiceOption& o : q.options) {
                    if (o == answer(q))
                        continue;
                    // Finds the solid that the wrong thing belongs to. The end check must come
                    // before the iterator is read, and it also catches an emoji outside the table.
                    const auto of = std::find_if(things.keyBegin(), things.keyEnd(),
                                                 [&](SolidKind k) { return things.value(k).contains(*o.emoji); });
                    QVERIFY(of != things.keyEnd());
                    // A wrong thing may not have the asked shape, nor be a box when the asked
                    // solid is one: for a cube, 📦 is refused although it belongs to the cuboid,
                    // while ⚽ passes.
                    QVERIFY(*of != solid && !(boxy(*of) && boxy(solid)));
                }
            } else {
                QCOMPARE(q.prompt.en, QStringLiteral("How many faces does this solid have?"));
                seen.insert("faces");
                QVERIFY(faces.contains(solid));
                QCOMPARE(answer(q).number, std::optional<int>(faces.value(solid)));
                for (int n : numbers(q))
                    QVERIFY(n >= 1);
            }
        }
        // Equal sizes here and membership in the loop below make the two sets equal: no variant is
        // missing and no other slipped in.
        QCOMPARE(QStringList(seen.begin(), seen.end()).size(), asked.size());
        for (const QString& a : asked)
            QVERIFY(seen.contains(a));
    }

    void calendarReadsThePage_data()
    {
        QTest::addColumn<QString>("ask");
        QTest::newRow("day") << "day";
        QTest::newRow("weekLater") << "weekLater";
        QTest::newRow("length") << "length";
        QTest::newRow("nextDay") << "nextDay";
    }
    void calendarReadsThePage()
    {
        QFETCH(QString, ask);
        QSet<int> lengths;
        for (int seed = 0; seed < kSeeds; ++seed) {
            const ChoiceQuestion q = make(QStringLiteral("calendar"), params(QStringLiteral(R"({"asks":["%1"]})").arg(ask)), seed);
            QVERIFY(wellFormed(q));
            const CalendarVisual* page = q.visual->as<CalendarVisual>();
            QVERIFY(page && page->month >= 1 && page->month <= 12);
            const QDate first(page->year, page->month, 1);
            const QString en = q.prompt.en.value_or(QString());
            if (ask == QLatin1String("day")) {
                const int day = dayIn(en);
                QVERIFY2(day >= 1 && day <= first.daysInMonth(), qPrintable(en));
                QCOMPARE(page->marked, QList<int>{day});
                QCOMPARE(answer(q).text->en, englishWeekday(QDate(page->year, page->month, day)));
                QVERIFY(q.prompt.ar->contains(QString::number(day)));
            } else if (ask == QLatin1String("weekLater")) {
                const int day = dayIn(en);
                QCOMPARE(page->marked, QList<int>{day});
                // The later day must still be on the page: in a 30-day month the marked day is at
                // most 23.
                QVERIFY(day + 7 <= first.daysInMonth());
                QCOMPARE(answer(q).number, std::optional<int>(day + 7));
            } else if (ask == QLatin1String("length")) {
                QVERIFY(page->marked.isEmpty());
                QCOMPARE(numbers(q), (QList<int>{28, 29, 30, 31}));
                QCOMPARE(answer(q).number, std::optional<int>(first.daysInMonth()));
                lengths.insert(first.daysInMonth());
            } else {
                const QStringList week{"Saturday", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday"};
                const auto named = std::find_if(week.begin(), week.end(),
                                                [&](const QString& d) { return en == "What day comes after " + d + "?"; });
                QVERIFY2(named != week.end(), qPrintable(en));
                // The remainder wraps the end of the list: Friday is at index 6, and (6 + 1) % 7
                // is 0, Saturday.
                QCOMPARE(answer(q).text->en, week[(named - week.begin() + 1) % 7]);
            }
            for (const ChoiceOption& o : q.options)
                QVERIFY(o.number || kColloquialDays.contains(*o.text->ar));
        }
        // Real month lengths, a leap February among them.
        if (ask == QLatin1String("length"))
            QCOMPARE(lengths, (QSet<int>{28, 29, 30, 31}));
    }

    void thermometerShowsAMark_data()
    {
        QTest::addColumn<QString>("json");
        // The fields stand in the order minimum, maximum, step, label distance and reading. The
        // reading is 0 in each row because it varies with the seed and is checked on its own.
        QTest::addColumn<ThermometerVisual>("scale");
        QTest::newRow("default") << "{}" << ThermometerVisual{0, 50, 2, 10, 0};
        QTest::newRow("boiling water") << R"({"max":100,"step":5})" << ThermometerVisual{0, 100, 5, 10, 0};
        QTest::newRow("every degree") << R"({"min":10,"max":40,"step":1,"labelEvery":5})" << ThermometerVisual{10, 40, 1, 5, 0};
        QTest::newRow("below zero") << R"({"min":-10,"max":30})" << ThermometerVisual{-10, 30, 2, 10, 0};
    }
    void thermometerShowsAMark()
    {
        QFETCH(QString, json);
        QFETCH(ThermometerVisual, scale);
        for (int seed = 0; seed < kSeeds; ++seed) {
            const ChoiceQuestion q = make(QStringLiteral("thermometer"), params(json), seed);
            QVERIFY(wellFormed(q));
            ThermometerVisual shown = *q.visual->as<ThermometerVisual>();
            const int r = shown.reading;
            // The reading lies on a mark strictly between the ends. Subtracting the minimum
            // measures from the first mark and keeps the left side of % positive: on the scale
            // from -10 by 2, a reading of -4 gives 6 % 2 = 0.
            QVERIFY(r > scale.min && r < scale.max && (r - scale.min) % scale.step == 0);
            shown.reading = 0;
            QCOMPARE(shown, scale);
            QCOMPARE(answer(q).number, std::optional<int>(r));
            const QList<int> n = numbers(q);
            QCOMPARE(n.size(), 4);
            // One mark off is always among the slips.
            QVERIFY(n.contains(r + scale.step) || n.contains(r - scale.step));
            // Options may fall below a scale that starts above 0, but not below 0 itself: the
            // floor is 0 for the scale from 10 to 40 and -10 for the one from -10.
            for (int option : n)
                QVERIFY(option >= std::min(scale.min, 0));
            QVERIFY(q.hint->en->contains(QStringLiteral("Each small mark is %1 degree").arg(scale.step)));
        }
    }

    void remainderLeavesTheRestOutside_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QList<int>>("divisors");
        QTest::addColumn<int>("maxQuotient");
        QTest::addColumn<QString>("ask");
        QTest::newRow("default") << "{}" << QList<int>{2, 3, 4, 5} << 6 << "both";
        QTest::newRow("left") << R"({"ask":"left","divisors":[6,7],"maxQuotient":3})" << QList<int>{6, 7} << 3 << "left";
        QTest::newRow("mixed") << R"({"ask":"mixed","divisors":[10]})" << QList<int>{10} << 6 << "mixed";
    }
    void remainderLeavesTheRestOutside()
    {
        QFETCH(QString, json);
        QFETCH(QList<int>, divisors);
        QFETCH(int, maxQuotient);
        QFETCH(QString, ask);
        QSet<QString> asked;
        for (int seed = 0; seed < kSeeds; ++seed) {
            const ChoiceQuestion q = make(QStringLiteral("remainder"), params(json), seed);
            QVERIFY(wellFormed(q));
            const CountVisual* picture = q.visual->as<CountVisual>();
            QVERIFY(picture && picture->boxed && picture->restApart);
            const int n = picture->count, d = picture->perGroup;
            QVERIFY(divisors.contains(d));
            // Worked out from the picture: 17 objects in groups of 5 give quotient 3 and rest 2. A
            // division without a rest fails the next check.
            const int quotient = n / d, rest = n % d;
            QVERIFY(quotient >= 1 && quotient <= maxQuotient && rest >= 1);
            // A number as the answer marks the question about the rest alone; the other question
            // has a text answer that holds both numbers.
            if (answer(q).number) {
                asked.insert("left");
                QCOMPARE(*answer(q).number, rest);
                QCOMPARE(q.prompt.en, QStringLiteral("How many are left outside the groups?"));
                continue;
            }
            asked.insert("both");
            QCOMPARE(q.prompt.en, QStringLiteral("What is %1 ÷ %2, and what is left over?").arg(n).arg(d));
            QCOMPARE(quotientAndRest(*answer(q).text->en), (QPair<int, int>{quotient, rest}));
            QCOMPARE(*answer(q).text->ar, QStringLiteral("%1 والباقي %2").arg(quotient).arg(rest));
            QVERIFY(q.options.size() >= 3);
            for (const ChoiceOption& o : q.options) {
                if (o == answer(q))
                    continue;
                // Every slip is plainly wrong: another total, or a rest too big.
                const auto [a, b] = quotientAndRest(*o.text->en);
                QVERIFY2(a * d + b != n || b >= d, qPrintable(*o.text->en));
            }
        }
        // The mixed row must give both questions; in the other rows the set may hold just the one
        // named by ask.
        const QSet<QString> expected = ask == QLatin1String("mixed") ? QSet<QString>{"both", "left"} : QSet<QString>{ask};
        QCOMPARE(asked, expected);
    }

    void multiplicationTwoDigitByOneDigit()
    {
        for (int seed = 0; seed < kSeeds; ++seed) {
            const ChoiceQuestion q = make(QStringLiteral("multiplication"), params(R"({"twoDigit":true,"tables":[3,4]})"), seed);
            QVERIFY(wellFormed(q));
            const QList<EquationPart> parts = q.visual->as<EquationVisual>()->parts;
            QCOMPARE(parts.size(), 5);
            const int a = std::get<int>(parts[0]);
            const int b = std::get<int>(parts[2]);
            QVERIFY(a >= 11 && a <= 99 && a % 10 != 0);
            QVERIFY(b == 3 || b == 4);
            QCOMPARE(answer(q).number, std::optional<int>(a * b));
            // Integer division drops the ones: 34 / 10 * 10 is 30, so 34 × 3 gives the hint
            // "Think: 30 × 3 + 4 × 3". One arg call fills both places marked %2. Multiples of ten
            // were ruled out above, so the last product isn't zero.
            QCOMPARE(q.hint->en, QStringLiteral("Think: %1 × %2 + %3 × %2").arg(a / 10 * 10).arg(b).arg(a % 10));
        }
    }

    void fractionCompareFindsTheBigger_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("maxParts");
        QTest::newRow("same denominator") << R"({"kinds":["sameDenominator"]})" << "sameDenominator" << 8;
        QTest::newRow("same numerator") << R"({"kinds":["sameNumerator"],"maxParts":12})" << "sameNumerator" << 12;
        QTest::newRow("equivalent") << R"({"kinds":["equivalent"],"maxParts":6})" << "equivalent" << 6;
        // The smallest pair of equal proper fractions with different denominators is 1/2 and 2/4,
        // which needs 4 parts. With a limit of 3 that kind can't be built, so each question must
        // be of the other listed kind.
        QTest::newRow("equivalent left out under 4") << R"({"kinds":["equivalent","sameNumerator"],"maxParts":3})"
                                                     << "sameNumerator" << 3;
    }
    void fractionCompareFindsTheBigger()
    {
        QFETCH(QString, json);
        QFETCH(QString, kind);
        QFETCH(int, maxParts);
        for (int seed = 0; seed < kSeeds; ++seed) {
            const ChoiceQuestion q = make(QStringLiteral("fractionCompare"), params(json), seed);
            QVERIFY(wellFormed(q));
            const FractionPairVisual pair = *q.visual->as<FractionPairVisual>();
            const Fraction a = pair.first, b = pair.second;
            for (const Fraction& f : {a, b})
                QVERIFY(f.numerator >= 1 && f.numerator < f.denominator && f.denominator <= maxParts);
            QCOMPARE(q.options.size(), 3);
            // The options aren't shuffled: first fraction, second fraction, then equality, which
            // gives the answer index a fixed meaning in the check below.
            QCOMPARE(q.options[0].fraction, std::optional<Fraction>(a));
            QCOMPARE(q.options[1].fraction, std::optional<Fraction>(b));
            QCOMPARE(q.options[2].text->en, QStringLiteral("They are equal"));
            const double x = double(a.numerator) / a.denominator, y = double(b.numerator) / b.denominator;
            // Index 0 means the first is bigger: 3/4 against 2/4 is 0.75 against 0.5.
            // qFuzzyCompare isn't made for comparing with zero, which can't occur since the
            // numerators are at least 1.
            QCOMPARE(q.answerIndex, qFuzzyCompare(x, y) ? 2 : x > y ? 0 : 1);
            if (kind == QLatin1String("sameDenominator"))
                QVERIFY(a.denominator == b.denominator && a.numerator != b.numerator);
            else if (kind == QLatin1String("sameNumerator"))
                QVERIFY(a.numerator == b.numerator && a.denominator != b.denominator);
            else
                QVERIFY(q.answerIndex == 2 && a.denominator != b.denominator);
        }
    }

    // Absent and null give the default.
    void nullParamsDrawLikeDefaults_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("json");
        QTest::newRow("area") << "area" << R"({"maxSide":null,"kinds":null,"ask":null})";
        QTest::newRow("solids") << "solids" << R"({"kinds":null,"ask":null})";
        QTest::newRow("calendar") << "calendar" << R"({"asks":null})";
        QTest::newRow("thermometer") << "thermometer" << R"({"min":null,"max":null,"step":null,"labelEvery":null})";
        QTest::newRow("remainder") << "remainder" << R"({"divisors":null,"maxQuotient":null,"ask":null})";
        QTest::newRow("fractionCompare") << "fractionCompare" << R"({"maxParts":null,"kinds":null})";
    }
    void nullParamsDrawLikeDefaults()
    {
        QFETCH(QString, key);
        QFETCH(QString, json);
        // Compares whole questions, so null must lead to the same random draws as an absent key,
        // not just to a valid question.
        for (int seed = 0; seed < 30; ++seed)
            QCOMPARE(make(key, params(json), seed), make(key, {}, seed));
    }

    void badParamsFail_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("json");
        // The kinds as the rows use them: range for a number or list size out of bounds, argument
        // for an unknown word, type for the wrong JSON type, and format for values that are valid
        // one by one but leave no question to ask.
        QTest::addColumn<QString>("kind");
        QTest::newRow("area side 2") << "area" << R"({"maxSide":2})" << "range";
        QTest::newRow("area side 11") << "area" << R"({"maxSide":11})" << "range";
        QTest::newRow("area no kinds") << "area" << R"({"kinds":[]})" << "range";
        QTest::newRow("area unknown kind") << "area" << R"({"kinds":["U"]})" << "argument";
        QTest::newRow("area ask") << "area" << R"({"ask":"sides"})" << "argument";
        QTest::newRow("area side text") << "area" << R"({"maxSide":"5"})" << "type";
        QTest::newRow("solids unknown") << "solids" << R"({"kinds":["prism"]})" << "argument";
        QTest::newRow("solids none") << "solids" << R"({"kinds":[]})" << "range";
        QTest::newRow("solids ask") << "solids" << R"({"ask":"edges"})" << "argument";
        QTest::newRow("solids faces of round") << "solids" << R"({"ask":"faces","kinds":["sphere","cone"]})" << "format";
        QTest::newRow("solids thing of pyramid") << "solids" << R"({"ask":"thing","kinds":["pyramid"]})" << "format";
        QTest::newRow("calendar unknown") << "calendar" << R"({"asks":["year"]})" << "argument";
        QTest::newRow("calendar none") << "calendar" << R"({"asks":[]})" << "range";
        QTest::newRow("calendar asks text") << "calendar" << R"({"asks":"day"})" << "type";
        QTest::newRow("thermometer upside down") << "thermometer" << R"({"min":50,"max":0})" << "range";
        QTest::newRow("thermometer step 3") << "thermometer" << R"({"step":3})" << "range";
        QTest::newRow("thermometer labels 5 of 2") << "thermometer" << R"({"labelEvery":5})" << "range";
        QTest::newRow("thermometer too fine") << "thermometer" << R"({"max":100,"step":1})" << "range";
        QTest::newRow("thermometer too coarse") << "thermometer" << R"({"step":25,"labelEvery":25})" << "range";
        // This has 20 steps, as many as the accepted scale from 0 to 100 by 5, so it is the
        // temperature and not the number of marks that is refused.
        QTest::newRow("thermometer too hot") << "thermometer" << R"({"max":200,"step":10})" << "range";
        QTest::newRow("remainder divisor 1") << "remainder" << R"({"divisors":[1,2]})" << "range";
        QTest::newRow("remainder no divisors") << "remainder" << R"({"divisors":[]})" << "range";
        QTest::newRow("remainder quotient 0") << "remainder" << R"({"maxQuotient":0})" << "range";
        QTest::newRow("remainder ask") << "remainder" << R"({"ask":"quotient"})" << "argument";
        QTest::newRow("two digits by ten") << "multiplication" << R"({"twoDigit":true,"tables":[2,10]})" << "range";
        QTest::newRow("two digits text") << "multiplication" << R"({"twoDigit":"yes"})" << "type";
        QTest::newRow("fractions one part") << "fractionCompare" << R"({"maxParts":1})" << "range";
        QTest::newRow("fractions 13 parts") << "fractionCompare" << R"({"maxParts":13})" << "range";
        QTest::newRow("fractions unknown") << "fractionCompare" << R"({"kinds":["mixed"]})" << "argument";
        QTest::newRow("fractions none") << "fractionCompare" << R"({"kinds":[]})" << "range";
        // With at most 2 parts the only proper fraction is 1/2, so no kind can build a pair of
        // different fractions.
        QTest::newRow("fractions halves only") << "fractionCompare" << R"({"maxParts":2})" << "format";
    }
    void badParamsFail()
    {
        QFETCH(QString, key);
        QFETCH(QString, json);
        QFETCH(QString, kind);
        QCOMPARE(failureKind([&] { make(key, params(json), 1); }), kind);
    }
};

QTEST_GUILESS_MAIN(TestGeneratorsPictures)
#include "test_generators_pictures.moc"
