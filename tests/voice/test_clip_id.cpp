/*
 * Pins the text functions behind clip lookup. clipId maps a language and a sentence to ten
 * lower-case hex digits, speakableText gives the text that is spoken, and normalizeSpoken evens
 * out digits and spacing. Literal ids fix the exact output, the table lists spellings that must
 * share an id, and languagesAndWordsDiffer lists differences that must not be lost.
 */
#include "core/voice/clip_id.h"

#include <QtTest>

using namespace tiko;
using namespace Qt::StringLiterals;

class TestClipId : public QObject {
    Q_OBJECT

private slots:
    void knownIds()
    {
        // Written out as literals because clip files carry the id in their names: a change in how
        // text is normalised or hashed would leave existing clips unfound.
        QCOMPARE(clipId(AppLang::ar, "abc"), QStringLiteral("ece91c9d0b"));
        QCOMPARE(clipId(AppLang::en, "abc"), QStringLiteral("6d32a2925f"));
    }

    // Forms of one sentence that must find the same clip.
    void sameSentenceSameId_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("variant");
        QTest::newRow("spaces and emoji") << "abc" << "  abc 🎉 ";
        QTest::newRow("tabs and line breaks") << u"برافو عليك"_s << u"\tبرافو\n\n عليك\r\n"_s;
        QTest::newRow("Arabic-Indic digits") << u"عندي 3 تفاحات و 12 موزة"_s << u"عندي ٣ تفاحات و ١٢ موزة"_s;
        // The digit must survive while the two marks after it go, and so must the joiner, which
        // would otherwise remain once both emoji are dropped.
        QTest::newRow("keycap and joiner") << "Count 5" << u"Count 5\uFE0F\u20E3 👨\u200D👩"_s;
        QTest::newRow("no-break and ideographic spaces") << "a b" << u"\u00A0a\u3000\u2009b\uFEFF"_s;
        QTest::newRow("symbols of the emoji blocks") << "Well done" << u"Well done ☀ ✨ ⭐"_s;
    }
    void sameSentenceSameId()
    {
        QFETCH(QString, plain);
        QFETCH(QString, variant);
        QCOMPARE(clipId(AppLang::ar, variant), clipId(AppLang::ar, plain));
        QCOMPARE(clipId(AppLang::en, variant), clipId(AppLang::en, plain));
    }

    void languagesAndWordsDiffer()
    {
        QVERIFY(clipId(AppLang::ar, "Great job!") != clipId(AppLang::en, "Great job!"));
        QVERIFY(clipId(AppLang::ar, "abc") != clipId(AppLang::ar, "Abc")); // case is kept
        QVERIFY(clipId(AppLang::ar, u"جَميل"_s) != clipId(AppLang::ar, u"جميل"_s)); // diacritics are kept
        const QString id = clipId(AppLang::ar, u"جميل أوي!"_s);
        QCOMPARE(id.size(), 10);
        QVERIFY(QRegularExpression("^[0-9a-f]{10}$").match(id).hasMatch());
    }

    void speakableTextDropsEmojiAndCollapsesSpace()
    {
        QCOMPARE(speakableText(u"برافو عليك! 🎉"_s), u"برافو عليك!"_s);
        // Emoji alone leave an empty string, with no stray space.
        QCOMPARE(speakableText(u"🎉"_s), QString());
        QCOMPARE(speakableText(u"  Great   job!\n"_s), u"Great job!"_s);
        // Digits are left to normalizeSpoken: speech reads either kind.
        QCOMPARE(speakableText(u"٣ + 4"_s), u"٣ + 4"_s);
        // A character outside the emoji blocks survives, surrogate pair and all.
        QCOMPARE(speakableText(u"𝑥 = 2"_s), u"𝑥 = 2"_s);
    }

    void normalizeSpokenKeepsLettersAndDiacritics()
    {
        // Two spaces become one and ٣ becomes 3, while the vowel marks stay.
        QCOMPARE(normalizeSpoken(u"عَدّ  ٣ تُفّاحات"_s), u"عَدّ 3 تُفّاحات"_s);
        QCOMPARE(normalizeSpoken(u"٠١٢٣٤٥٦٧٨٩"_s), u"0123456789"_s);
        QCOMPARE(normalizeSpoken(u" Hello, World! "_s), u"Hello, World!"_s);
        // Emoji are speakableText's business, not this one's.
        QCOMPARE(normalizeSpoken(u"🎉"_s), u"🎉"_s);
    }
};

QTEST_GUILESS_MAIN(TestClipId)
#include "test_clip_id.moc"
