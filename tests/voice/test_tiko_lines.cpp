/*
 * Tests the phrase book of TikoLines: random draws, the line for a number of stars, the forms for
 * a girl and a boy, and the order of the whole list. The draws are random and unseeded here, so
 * those tests draw many times and judge the set of lines seen, not a sequence. The praise and
 * encouragement draws remember what came before, and that memory lasts from call to call.
 */
#include "content/tiko_lines.h"

#include <QSet>

#include <algorithm>
#include <QtTest>

using namespace tiko;
using namespace Qt::StringLiterals;

class TestTikoLines : public QObject {
    Q_OBJECT

private slots:
    void drawsNeverRepeatAndReachEveryLine()
    {
        const QList<LocalizedText>& praise = TikoLines::praiseLines();
        const QList<LocalizedText>& encourage = TikoLines::encourageLines();
        QCOMPARE(praise.size(), 10);
        QCOMPARE(encourage.size(), 3);
        QSet<qsizetype> praiseSeen, encourageSeen;
        // -1 is no valid index, so the first draw of each kind passes the repeat check.
        qsizetype lastPraise = -1, lastEncourage = -1;
        int encourageLikeThePraiseBefore = 0;
        // With ten praises and three encouragements, 600 draws leave chance almost no room to miss
        // a line.
        for (int i = 0; i < 600; ++i) {
            // The index stands for the drawn line; indexOf gives -1 for a text that is not in the
            // book, which the next check catches.
            const qsizetype p = praise.indexOf(TikoLines::praise());
            const qsizetype e = encourage.indexOf(TikoLines::encourage());
            QVERIFY(p >= 0 && e >= 0);
            QVERIFY2(p != lastPraise, "the same praise twice in a row");
            QVERIFY2(e != lastEncourage, "the same encouragement twice in a row");
            // Separate memories: an encouragement may share the praise's index.
            if (e == p)
                ++encourageLikeThePraiseBefore;
            praiseSeen.insert(p);
            encourageSeen.insert(e);
            lastPraise = p;
            lastEncourage = e;
        }
        QCOMPARE(praiseSeen.size(), 10);
        QCOMPARE(encourageSeen.size(), 3);
        // With one shared memory an encouragement could not take the index of the praise drawn
        // just before it, and this count would stay at 0.
        QVERIFY(encourageLikeThePraiseBefore > 0);
    }

    void resultsClamp_data()
    {
        QTest::addColumn<int>("stars");
        QTest::addColumn<QString>("en");
        // Everything below 2 shares the line for one star, and 5 falls back to the line for three,
        // so the spoken number stays within what the book has.
        QTest::newRow("-2") << -2 << "Nice try! Play again to collect more stars";
        QTest::newRow("0") << 0 << "Nice try! Play again to collect more stars";
        QTest::newRow("1") << 1 << "Nice try! Play again to collect more stars";
        QTest::newRow("2") << 2 << "Great work! 2 stars!";
        QTest::newRow("3") << 3 << "Wow! 3 stars! You are a genius!";
        QTest::newRow("5") << 5 << "Wow! 3 stars! You are a genius!";
    }
    void resultsClamp()
    {
        QFETCH(int, stars);
        QFETCH(QString, en);
        QCOMPARE(TikoLines::results(stars).en, en);
    }

    // Every line drawn for a girl is one of the book's lines in its girl's
    // form, which differs from the boy's wherever Arabic speaks to the child;
    // a boy (and a child nobody chose for) hears the lines as written.
    void linesForAGirlAreFeminine()
    {
        // Draws 200 times and returns the distinct Arabic texts. A line outside the book ends the
        // loop with a set holding just a message, so the comparison with the expected forms fails
        // and prints that line.
        const auto drawnForms = [](const QList<LocalizedText>& book, auto draw) {
            QSet<QString> seen;
            for (int i = 0; i < 200; ++i) {
                const LocalizedText line = draw();
                // The girl's form is another text: the English finds its line.
                const bool inBook = std::any_of(book.cbegin(), book.cend(),
                                                [&](const LocalizedText& l) { return l.en == line.en; });
                if (!inBook)
                    return QSet<QString>{u"not in the book: "_s + line.en.value_or(QString())};
                seen.insert(*line.ar);
            }
            return seen;
        };
        QSet<QString> girlForms, boyForms;
        for (const LocalizedText& line : TikoLines::praiseLines()) {
            // A praise without a girl's form counts with its common text, as the draw for a girl
            // would give it. The set therefore still has one entry per line.
            girlForms.insert(line.arGirl.value_or(*line.ar));
            boyForms.insert(*line.ar);
        }
        QCOMPARE(drawnForms(TikoLines::praiseLines(), [] { return TikoLines::praise(Gender::girl); }), girlForms);
        // No gender given must behave exactly like a boy.
        QCOMPARE(drawnForms(TikoLines::praiseLines(), [] { return TikoLines::praise(); }), boyForms);
        QCOMPARE(drawnForms(TikoLines::praiseLines(), [] { return TikoLines::praise(Gender::boy); }), boyForms);
        // Ten entries mean that no two praises fall together in their girl's form.
        QCOMPARE(girlForms.size(), 10);
        QVERIFY(girlForms.contains(u"هايل! كمّلي كده يا بطلة"_s));
        QVERIFY(boyForms.contains(u"هايل! كمّل كده يا بطل"_s));

        QCOMPARE(TikoLines::results(3, Gender::girl).ar, u"واو! تلات نجوم! إنتي عبقرية!"_s);
        QCOMPARE(TikoLines::results(3, Gender::boy).ar, u"واو! تلات نجوم! إنت عبقري!"_s);
        QCOMPARE(TikoLines::results(3, Gender::girl).en, TikoLines::results(3).en); // English has one form
        QCOMPARE(TikoLines::results(2, Gender::girl).ar, TikoLines::results(2).ar); // says nothing to the child
        QCOMPARE(TikoLines::rightAnswer(Gender::girl).ar, u"بصّي، دي الإجابة الصح. دوسي عليها!"_s);
        QCOMPARE(TikoLines::welcome(Gender::girl).ar, u"أهلًا بيكي! أنا تيكو، عندي تمن سنين. يلا نتعلم ونلعب مع بعض!"_s);
        // The draw is random, so one call could miss the boy's wording by luck; twenty make that
        // very unlikely.
        for (int i = 0; i < 20; ++i)
            QVERIFY(TikoLines::encourage(Gender::girl).ar != u"جرّب تاني، إنت تقدر!"_s);
        QCOMPARE(TikoLines::resting(Gender::girl).ar, u"تيكو بترتاح دلوقتي. أشوفك بكره يا بطلة، باي باي!"_s);
        QVERIFY(TikoLines::timeUp(Gender::girl).ar != TikoLines::timeUp(Gender::boy).ar);
    }

    void allLinesInOrder()
    {
        const QList<LocalizedText> all = TikoLines::all();
        // The parts checked below add up to this: 5 opening lines, 10 praises, 3 encouragements, 2
        // single lines, 3 results, 1 sticker line and 2 closing lines. A new line shifts the
        // positions after it.
        QCOMPARE(all.size(), 26);
        QCOMPARE(all.first().ar, u"أهلًا بيك! أنا تيكو، عندي تمن سنين. يلا نتعلم ونلعب مع بعض!"_s);
        QCOMPARE(all.first().en, u"Hi! I'm Tiko, I'm 8 years old. Let's learn and play together!"_s);
        QCOMPARE(all.at(4).en, u"Let's go!"_s);
        QCOMPARE(all.mid(5, 10), TikoLines::praiseLines());
        QCOMPARE(all.mid(15, 3), TikoLines::encourageLines());
        QCOMPARE(all.at(18).en, u"Look, this is the right answer. Tap it!"_s);
        QCOMPARE(all.at(19).ar, u"يلا على اللعبة اللي بعدها!"_s);
        // The results run from three stars down to one.
        QCOMPARE(all.mid(20, 3), (QList<LocalizedText>{TikoLines::results(3), TikoLines::results(2), TikoLines::results(1)}));
        QCOMPARE(all.at(23).en, u"You got a new sticker!"_s);
        QCOMPARE(all.mid(24), (QList<LocalizedText>{TikoLines::timeUp(), TikoLines::resting()}));
        QCOMPARE(TikoLines::praiseLines().first().ar, u"برافو عليك! 🎉"_s);
    }
};

QTEST_GUILESS_MAIN(TestTikoLines)
#include "test_tiko_lines.moc"
