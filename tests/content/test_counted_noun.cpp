/*
 * Checks the phrase that counted() builds from a number and a noun in Arabic and in English, using
 * a table in which each row names a noun, a number and the two expected phrases. Two constant
 * nouns, one of each gender, supply the word forms. A second test passes the finished Arabic
 * phrase through NumFmt::digits, so the choice of digits is tested as a separate step after the
 * wording.
 */
#include "content/counted_noun.h"
#include "core/number_format.h"

#include <QtTest>

using namespace tiko;

namespace {

// The Arabic forms stand in the order one, two, few. The fourth value goes with the word for one:
// واحدة when it is true, واحد when it is false, as the rows for 1 show. The first form also serves
// from 11 up, as in 11 خرزة.
const CountedNoun kBead{QStringLiteral("خرزة"), QStringLiteral("خرزتين"), QStringLiteral("خرزات"), true,
                        QStringLiteral("bead"), QStringLiteral("beads")};
const CountedNoun kLesson{QStringLiteral("درس"), QStringLiteral("درسين"), QStringLiteral("دروس"), false,
                          QStringLiteral("lesson"), QStringLiteral("lessons")};

} // namespace

class TestCountedNoun : public QObject {
    Q_OBJECT

private slots:
    // One, two, 3 to 10, 11 up; past 100 the last two digits choose, so 101
    // and 102 are neither "one" nor the dual, and 103 is plural again.
    void countsAsArabicAndEnglishDo_data()
    {
        QTest::addColumn<bool>("lesson");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("arabic");
        QTest::addColumn<QString>("english");
        const auto row = [](bool lesson, int n, const char* arabic, const char* english) {
            QTest::addRow("%s %d", lesson ? "lesson" : "bead", n)
                << lesson << n << QString::fromUtf8(arabic) << QString::fromUtf8(english);
        };
        row(false, 1, "خرزة واحدة", "1 bead");
        row(false, 2, "خرزتين", "2 beads");
        row(false, 3, "3 خرزات", "3 beads");
        row(false, 10, "10 خرزات", "10 beads");
        row(false, 11, "11 خرزة", "11 beads");
        row(false, 17, "17 خرزة", "17 beads");
        row(false, 100, "100 خرزة", "100 beads");
        row(false, 101, "101 خرزة", "101 beads");
        row(false, 102, "102 خرزة", "102 beads");
        row(false, 103, "103 خرزات", "103 beads");
        row(true, 1, "درس واحد", "1 lesson");
        row(true, 2, "درسين", "2 lessons");
        row(true, 3, "3 دروس", "3 lessons");
        row(true, 10, "10 دروس", "10 lessons");
        row(true, 11, "11 درس", "11 lessons");
        row(true, 17, "17 درس", "17 lessons");
        row(true, 100, "100 درس", "100 lessons");
        row(true, 101, "101 درس", "101 lessons");
        row(true, 102, "102 درس", "102 lessons");
        // Zero takes the few form, as 3 to 10 do, although it lies outside that range.
        row(true, 0, "0 دروس", "0 lessons");
    }
    void countsAsArabicAndEnglishDo()
    {
        QFETCH(bool, lesson);
        QFETCH(int, n);
        QFETCH(QString, arabic);
        QFETCH(QString, english);
        const CountedNoun& noun = lesson ? kLesson : kBead;
        QCOMPARE(counted(noun, n, AppLang::ar), arabic);
        QCOMPARE(counted(noun, n, AppLang::en), english);
    }

    // The number is written with Western digits and follows the child's digit
    // setting once it is shown.
    void digitsFollowTheSetting()
    {
        // The language is Arabic in both formats, so the second value alone decides between ١٧ and
        // 17.
        const NumFmt arabicDigits{AppLang::ar, true};
        const NumFmt westernDigits{AppLang::ar, false};
        QCOMPARE(arabicDigits.digits(counted(kLesson, 17, AppLang::ar)), QStringLiteral("١٧ درس"));
        QCOMPARE(westernDigits.digits(counted(kLesson, 17, AppLang::ar)), QStringLiteral("17 درس"));
    }
};

QTEST_APPLESS_MAIN(TestCountedNoun)
#include "test_counted_noun.moc"
