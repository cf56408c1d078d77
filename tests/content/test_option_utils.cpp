/*
 * Pins down the seeded random source and the helpers that pick, shuffle and number the options of
 * a question. Some tests fix exact outputs for given seeds, so that a change in the algorithm or
 * in the order of draws shows; others check rules that must hold whatever is drawn, such as
 * ranges, distinct options and the answer's index. Each test builds its own Random, so none
 * depends on the order in which they run.
 */
#include "content/option_utils.h"
#include "content/random.h"
#include "models/errors.h"

#include <QSet>
#include <QtTest>

using namespace tiko;

class TestOptionUtils : public QObject {
    Q_OBJECT

private slots:
    // The algorithm is fixed so that a seed means the same questions on every
    // platform; these outputs were computed apart from this code.
    void randomSequenceIsFixed()
    {
        Random zero(0);
        QCOMPARE(zero.next64(), 0x99ec5f36cb75f2b4ull);
        QCOMPARE(zero.next64(), 0xbf6e1f784956452aull);
        QCOMPARE(zero.next64(), 0x1a5f849d4933e6e0ull);
        Random other(42);
        QCOMPARE(other.next64(), 0x15780b2e0c2ec716ull);

        // Pins how nextInt turns raw outputs into a range, which the raw values above don't cover.
        Random dice(7);
        QList<int> rolls;
        for (int i = 0; i < 10; ++i)
            rolls.append(dice.nextInt(6));
        QCOMPARE(rolls, (QList<int>{0, 2, 0, 4, 2, 5, 4, 4, 4, 1}));
    }

    void randomDrawsStayInRange()
    {
        Random random(3);
        QSet<int> seen;
        // With 600 draws from five values a missing one is next to impossible, and the fixed seed
        // makes the result the same on each run.
        for (int i = 0; i < 600; ++i) {
            const int n = random.nextInt(5);
            QVERIFY(n >= 0 && n < 5);
            seen.insert(n);
            const double d = random.nextDouble();
            QVERIFY(d >= 0.0 && d < 1.0);
        }
        QCOMPARE(seen.size(), 5);
        QCOMPARE(random.nextInt(1), 0);
        QVERIFY_THROWS_EXCEPTION(RangeError, random.nextInt(0));
        QVERIFY_THROWS_EXCEPTION(RangeError, random.nextInt(-4));

        // Both values of a bool come up, and two unseeded sources differ.
        int trues = 0;
        for (int i = 0; i < 100; ++i)
            trues += random.nextBool() ? 1 : 0;
        QVERIFY(trues > 0 && trues < 100);
        Random a, b;
        QVERIFY(a.next64() != b.next64());
    }

    void shuffleIsAPermutation()
    {
        Random random(11);
        QList<int> list{1, 2, 3, 4, 5, 6, 7, 8};
        QList<int> sorted = list;
        bool moved = false;
        for (int round = 0; round < 5; ++round) {
            random.shuffle(list);
            // Kept across the rounds, because a fair shuffle may now and then give back the
            // starting order.
            moved = moved || list != sorted;
            QList<int> back = list;
            std::sort(back.begin(), back.end());
            QCOMPARE(back, sorted);
        }
        QVERIFY(moved);
    }

    void randRangeIncludesBothEnds()
    {
        Random random(5);
        QCOMPARE(randRange(random, 3, 3), 3);
        QSet<int> seen;
        for (int i = 0; i < 300; ++i) {
            // Both ends count, so -2 to 2 covers 2 - (-2) + 1 = 5 values, the size checked after
            // the loop.
            const int n = randRange(random, -2, 2);
            QVERIFY(n >= -2 && n <= 2);
            seen.insert(n);
        }
        QCOMPARE(seen.size(), 5);
        QVERIFY_THROWS_EXCEPTION(RangeError, randRange(random, 4, 3));
    }

    void sampleLeavesItsInputAlone()
    {
        Random random(9);
        const QList<int> items{1, 2, 3, 4, 5};
        const QList<int> three = sample(items, 3, random);
        QCOMPARE(items, (QList<int>{1, 2, 3, 4, 5}));
        QCOMPARE(three.size(), 3);
        QCOMPARE(QSet<int>(three.begin(), three.end()).size(), 3);
        // Asking for more than the list holds gives as many as there are rather than failing; a
        // negative count throws.
        QCOMPARE(sample(items, 9, random).size(), 5);
        QCOMPARE(sample(items, 0, random).size(), 0);
        QVERIFY_THROWS_EXCEPTION(RangeError, sample(items, -1, random));
    }

    void shuffleWithAnswerFindsTheAnswerByKey()
    {
        Random random(2);
        const QList<ChoiceOption> options{ChoiceOption::ofText(LocalizedText::of("قطة", "cat")),
                                          ChoiceOption::ofEmoji("🐶"), ChoiceOption::ofNumber(3)};
        for (int i = 0; i < 20; ++i) {
            // Built apart from the list: equal by content.
            const AnswerList<ChoiceOption> out = shuffleWithAnswer(options, ChoiceOption::ofEmoji("🐶"), random);
            QCOMPARE(out.items.size(), 3);
            QCOMPARE(out.items.at(out.answerIndex).emoji, std::optional<QString>("🐶"));
        }
        // An answer that isn't among the options is an error, since no index could be given for
        // it.
        QVERIFY_THROWS_EXCEPTION(RangeError, shuffleWithAnswer(options, ChoiceOption::ofNumber(4), random));
    }

    void numericOptions_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QList<int>>("nearMisses");
        QTest::addColumn<int>("spread");
        QTest::addColumn<int>("min");
        QTest::addColumn<QList<int>>("exactly"); // empty: only the bounds below hold
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        // Three usable near misses and the answer make four, so the spread isn't needed and only
        // the order depends on the seed.
        QTest::newRow("near misses fill the set") << 5 << QList<int>{6, 4, 15} << 3 << 0 << QList<int>{4, 5, 6, 15}
                                                  << 4 << 15;
        // 5 is the answer and -1 lies below the minimum of 0, so the three wrong options come from
        // within 3 of the answer: 5 - 3 = 2 up to 5 + 3 = 8.
        QTest::newRow("answer and below-min near misses skipped")
            << 5 << QList<int>{5, -1} << 3 << 0 << QList<int>{} << 2 << 8;
        // Around 0 with spread 1, the minimum leaves only 1; the fill then counts upward to add 2
        // and 3.
        QTest::newRow("upward fill after a one-sided spread") << 0 << QList<int>{} << 1 << 0 << QList<int>{0, 1, 2, 3}
                                                              << 0 << 3;
        QTest::newRow("only four near misses are taken") << 10 << QList<int>{9, 11, 20, 0, 1} << 2 << 0 << QList<int>{}
                                                         << 0 << 20;
    }

    void numericOptions()
    {
        QFETCH(int, answer);
        QFETCH(QList<int>, nearMisses);
        QFETCH(int, spread);
        QFETCH(int, min);
        QFETCH(QList<int>, exactly);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        for (quint64 seed = 0; seed < 50; ++seed) {
            Random random(seed);
            // The tiko:: prefix is needed because this slot has the same name and would hide the
            // free function inside the class.
            const AnswerList<ChoiceOption> out = tiko::numericOptions(answer, random, nearMisses, spread, min);
            QList<int> numbers;
            for (const ChoiceOption& o : out.items) {
                QVERIFY(o.number && !o.text && !o.emoji);
                numbers.append(*o.number);
            }
            QCOMPARE(numbers.size(), 4);
            QCOMPARE(QSet<int>(numbers.begin(), numbers.end()).size(), 4);
            QCOMPARE(numbers.at(out.answerIndex), answer);
            for (int n : numbers)
                QVERIFY2(n >= lowest && n <= highest, qPrintable(QString::number(n)));
            // Sorting comes last because it breaks the link between positions and answerIndex,
            // which was used above.
            if (!exactly.isEmpty()) {
                std::sort(numbers.begin(), numbers.end());
                QCOMPARE(numbers, exactly);
            }
        }
    }

    // Orders worked out apart from this code from the generator's outputs:
    // near-miss shuffle, distance then sign per try, final shuffle.
    void numericOptionsDrawOrderIsFixed()
    {
        const auto numbers = [](int answer, const QList<int>& misses, quint64 seed) {
            Random random(seed);
            const AnswerList<ChoiceOption> out = tiko::numericOptions(answer, random, misses, 3, 0);
            QList<int> n;
            for (const ChoiceOption& o : out.items)
                n.append(*o.number);
            return qMakePair(n, out.answerIndex);
        };
        QCOMPARE(numbers(5, {5, -1}, 0), qMakePair(QList<int>{5, 7, 3, 2}, 0));
        // All three near misses are used here, so this case fixes the two shuffles; the one above
        // has no usable near miss and so depends on the distance and sign draws.
        QCOMPARE(numbers(5, {6, 4, 15}, 1), qMakePair(QList<int>{4, 15, 6, 5}, 3));
    }

    // Answer 0 with minimum 5: no random try can ever add, so all 200 run
    // (two draws each) before the upward fill; the source must then stand
    // exactly where 400 draws and the final shuffle leave it.
    void numericOptionsStopsAfter200Tries()
    {
        Random used(21);
        const AnswerList<ChoiceOption> out = tiko::numericOptions(0, used, {}, 1, 5);
        QList<int> numbers;
        for (const ChoiceOption& o : out.items)
            numbers.append(*o.number);
        std::sort(numbers.begin(), numbers.end());
        // The answer stays though it is below the minimum, and the fill goes up from it through 1,
        // 2 and 3.
        QCOMPARE(numbers, (QList<int>{0, 1, 2, 3}));

        Random expected(21);
        for (int i = 0; i < 400; ++i)
            expected.next64();
        // The final shuffle of four options draws with bounds 4, 3 and 2, so 403 draws come before
        // the comparison.
        expected.nextInt(4);
        expected.nextInt(3);
        expected.nextInt(2);
        // Comparing the next output compares the position in the sequence: one draw more or less
        // on either side would shift it.
        QCOMPARE(used.next64(), expected.next64());
    }
};

QTEST_GUILESS_MAIN(TestOptionUtils)
#include "test_option_utils.moc"
