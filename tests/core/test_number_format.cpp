/*
 * Exercises NumFmt, which turns numbers, piaster amounts and whole sentences into display text for
 * one language and one digit setting. Table-driven slots take their rows from the slot of the same
 * name ending in _data, build a NumFmt from the row and compare the finished string, so a row
 * states the exact output wanted. The Arabic-digit flag matters only when the language is Arabic,
 * and the English cases run with it on and off to hold that. The slots share no state.
 */
#include "core/number_format.h"

#include <QtTest>

using namespace tiko;

class TestNumberFormat : public QObject {
    Q_OBJECT

private slots:
    void numbers_data()
    {
        // QtTest checks that a streamed value has its column's type, which is why the rows below
        // cast with int(...) and qint64(...) instead of passing bare enums and literals.
        QTest::addColumn<int>("lang");
        QTest::addColumn<bool>("arabicDigits");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ar digits 2024") << int(AppLang::ar) << true << qint64(2024) << "٢٠٢٤";
        // The sign stays an ASCII minus in front; only the digit is replaced.
        QTest::newRow("ar digits -7") << int(AppLang::ar) << true << qint64(-7) << "-٧";
        QTest::newRow("ar western 2024") << int(AppLang::ar) << false << qint64(2024) << "2024";
        QTest::newRow("en flag on") << int(AppLang::en) << true << qint64(2024) << "2024";
        QTest::newRow("en flag off") << int(AppLang::en) << false << qint64(-7) << "-7";
    }

    void numbers()
    {
        QFETCH(int, lang);
        QFETCH(bool, arabicDigits);
        QFETCH(qint64, value);
        QFETCH(QString, expected);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((NumFmt{AppLang(lang), arabicDigits}.n(value)), expected);
    }

    void money_data()
    {
        QTest::addColumn<qint64>("piasters");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("arabic");
        QTest::addColumn<QString>("arabicWestern");
        QTest::newRow("0") << qint64(0) << "0 piasters" << "٠ قروش" << "0 قروش";
        // One piaster is spelled out with no digit, so both Arabic columns hold the same text.
        QTest::newRow("1") << qint64(1) << "1 piaster" << "قرش واحد" << "قرش واحد";
        QTest::newRow("5") << qint64(5) << "5 piasters" << "٥ قروش" << "5 قروش";
        QTest::newRow("50") << qint64(50) << "50 piasters" << "٥٠ قرش" << "50 قرش";
        QTest::newRow("100") << qint64(100) << "1 pound" << "جنيه واحد" << "جنيه واحد";
        QTest::newRow("150") << qint64(150) << "1 pound 50 piasters" << "جنيه واحد و ٥٠ قرش" << "جنيه واحد و 50 قرش";
        // 250 / 100 gives 2 pounds with 50 left over. The Arabic for two pounds is a single word
        // without a digit, so only the 50 follows the flag.
        QTest::newRow("250") << qint64(250) << "2 pounds 50 piasters" << "جنيهين و ٥٠ قرش" << "جنيهين و 50 قرش";
        QTest::newRow("500") << qint64(500) << "5 pounds" << "٥ جنيه" << "5 جنيه";
        QTest::newRow("2000") << qint64(2000) << "20 pounds" << "٢٠ جنيه" << "20 جنيه";
    }

    void money()
    {
        QFETCH(qint64, piasters);
        QFETCH(QString, english);
        QFETCH(QString, arabic);
        QFETCH(QString, arabicWestern);
        QCOMPARE((NumFmt{AppLang::en, true}.money(piasters)), english);
        QCOMPARE((NumFmt{AppLang::en, false}.money(piasters)), english);
        QCOMPARE((NumFmt{AppLang::ar, true}.money(piasters)), arabic);
        QCOMPARE((NumFmt{AppLang::ar, false}.money(piasters)), arabicWestern);
    }

    // Digits already written into a sentence follow the setting as well, in
    // both directions; Latin words and other languages keep theirs.
    void sentencesFollowTheDigitSetting_data()
    {
        QTest::addColumn<int>("lang");
        QTest::addColumn<bool>("arabicDigits");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const int ar = int(AppLang::ar);
        const int en = int(AppLang::en);
        QTest::newRow("western: Arabic-Indic in a sentence")
            << ar << false << "قرّب الرقم لأقرب ١٠" << "قرّب الرقم لأقرب 10";
        // The 12 is Western already and stays. The emoji takes two UTF-16 units, which must come
        // through unchanged.
        QTest::newRow("western: mixed styles and an emoji")
            << ar << false << "٣ تفاحات 🍎 و12، و١٢٠" << "3 تفاحات 🍎 و12، و120";
        QTest::newRow("arabic: mixed styles") << ar << true << "٣ تفاحات و12" << "٣ تفاحات و١٢";
        // A digit attached to Latin letters belongs to that word, so H2O and mp3 stay and only the
        // lone 3 changes.
        QTest::newRow("arabic: Latin word kept") << ar << true << "H2O و 3 mp3" << "H2O و ٣ mp3";
        QTest::newRow("western: Latin word kept") << ar << false << "A٤ و ٤" << "A٤ و 4";
        QTest::newRow("english keeps Western") << en << false << "Count by 5s: 5, 10" << "Count by 5s: 5, 10";
        QTest::newRow("english keeps Arabic-Indic") << en << true << "٣ قطط" << "٣ قطط";
    }

    void sentencesFollowTheDigitSetting()
    {
        QFETCH(int, lang);
        QFETCH(bool, arabicDigits);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const NumFmt fmt{AppLang(lang), arabicDigits};
        QCOMPARE(fmt.digits(text), expected);
        QCOMPARE(fmt.text(LocalizedText::both(text)), expected);
    }

    void textsChangeOnlyTheirDigits()
    {
        const NumFmt ar{AppLang::ar, true};
        QCOMPARE(ar.digits(QStringLiteral("عندي 3 تفاحات 🍎 و12 موزة ٥")),
                 QStringLiteral("عندي ٣ تفاحات 🍎 و١٢ موزة ٥"));
        // The decimal point is no digit and stays as it is.
        QCOMPARE(ar.digits(QStringLiteral("3.5")), QStringLiteral("٣.٥"));
        // And back, leaving everything else as it is.
        QCOMPARE(NumFmt::westernDigits(QStringLiteral("عندي ٣ تفاحات 🍎 و١٢ موزة 5 ٠٩")),
                 QStringLiteral("عندي 3 تفاحات 🍎 و12 موزة 5 09"));
        // With no Arabic text set, the Arabic formatter falls back to the English one and still
        // converts its digits.
        LocalizedText onlyEn;
        onlyEn.en = QStringLiteral("7 cats");
        QCOMPARE(ar.text(onlyEn), QStringLiteral("٧ cats"));
        QCOMPARE((NumFmt{AppLang::en, true}.text(LocalizedText::of("٣ قطط", "3 cats"))), QStringLiteral("3 cats"));
        QVERIFY((NumFmt{AppLang::ar, true} == NumFmt{AppLang::ar, true}));
        // Equality includes the digit flag, not just the language.
        QVERIFY(!(NumFmt{AppLang::ar, true} == NumFmt{AppLang::ar, false}));
    }
};

QTEST_GUILESS_MAIN(TestNumberFormat)
#include "test_number_format.moc"
