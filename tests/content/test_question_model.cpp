/*
 * Pins down the question value types and the exact JSON written for them. The early tests read a
 * ChoiceOption from JSON and check its fields, errors, equality and hash. Middle ones check how a
 * count is split into runs, the shape tables, and how a Question reports its kind and hint. The
 * last ones build visuals and whole questions by hand and compare their compact JSON with literal
 * text, so a renamed, added or dropped key fails here.
 */
#include "content/question_json.h"
#include "models/errors.h"
#include "models/json_read.h"
#include "models/question.h"

#include <QJsonDocument>
#include <QtTest>

using namespace tiko;

namespace {

// QJsonDocument holds only an array or an object at its root, so a bare 7, "cat" or null is
// wrapped in brackets and taken out again as element 0. The parameter does not hide the json
// namespace, because a name before :: is looked up among namespaces and types only.
QJsonValue parse(const QString& json)
{
    return json::parseDocument(("[" + json + "]").toUtf8()).toArray().at(0);
}

// QJsonObject keeps its keys sorted, so the text comes out in alphabetical key order whatever the
// insertion order. Expected strings must be written that way too, for example "ones" before
// "tens".
QString compact(const QJsonObject& o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class TestQuestionModel : public QObject {
    Q_OBJECT

private slots:
    // In the expected key the first two fields are the Arabic and English text, the third the
    // emoji and the fourth the number. A field that is not set reads null.
    void optionFromJson_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("key");
        QTest::newRow("number") << "7" << "null|null|null|7|null|null";
        // The fraction is dropped, not rounded: 7.9 gives 7, not 8.
        QTest::newRow("number cut") << "7.9" << "null|null|null|7|null|null";
        // A plain string fills both languages, while an object fills only the languages it names.
        QTest::newRow("string") << R"("cat")" << "cat|cat|null|null|null|null";
        QTest::newRow("text object") << R"({"ar":"قطة","en":"cat"})" << "قطة|cat|null|null|null|null";
        QTest::newRow("emoji only") << R"({"emoji":"🐱"})" << "null|null|🐱|null|null|null";
        QTest::newRow("emoji with en") << R"({"emoji":"🐱","en":"cat"})" << "null|cat|🐱|null|null|null";
        // JSON null is accepted and gives an option with nothing set; it is not an error.
        QTest::newRow("null") << "null" << "null|null|null|null|null|null";
    }

    void optionFromJson()
    {
        QFETCH(QString, json);
        QFETCH(QString, key);
        const ChoiceOption o = ChoiceOption::fromJson(parse(json));
        QCOMPARE(o.key(), key);
    }

    void optionFieldsAndErrors()
    {
        const ChoiceOption emoji = ChoiceOption::fromJson(parse(R"({"emoji":"🐱"})"));
        // Without "ar" or "en" the text stays unset, rather than becoming a text with two empty
        // languages.
        QVERIFY(emoji.emoji && !emoji.text);
        const ChoiceOption labelled = ChoiceOption::fromJson(parse(R"({"emoji":"🐱","en":"cat"})"));
        QVERIFY(labelled.text && !labelled.text->ar && labelled.text->en == "cat");
        // Values of the wrong JSON type are refused, not converted: the emoji 5 does not become
        // "5".
        QVERIFY_THROWS_EXCEPTION(TypeError, ChoiceOption::fromJson(parse(R"({"emoji":5})")));
        QVERIFY_THROWS_EXCEPTION(TypeError, ChoiceOption::fromJson(parse(R"({"ar":1})")));
    }

    // Equality decides which options count as duplicates, and options that compare equal must also
    // hash alike, or a QSet would keep both.
    void optionEquality()
    {
        const ChoiceOption plain = ChoiceOption::ofEmoji("🐱");
        const ChoiceOption labelled = ChoiceOption::ofEmoji("🐱", LocalizedText::of("قطة", "cat"));
        QVERIFY(!(plain == labelled));

        LocalizedText onlyEn;
        // Only English is set, so this matches the JSON object without "ar". LocalizedText::both
        // would fill Arabic too and the two would differ.
        onlyEn.en = QStringLiteral("cat");
        const ChoiceOption built = ChoiceOption::ofText(onlyEn);
        const ChoiceOption read = ChoiceOption::fromJson(parse(R"({"en":"cat"})"));
        QCOMPARE(read, built);
        QCOMPARE(qHash(read), qHash(built));

        // Spoken forms are not part of an option's identity; the kind of value is.
        LocalizedText spoken = onlyEn;
        spoken.sayEn = QStringLiteral("kitty");
        QCOMPARE(ChoiceOption::ofText(spoken), built);
        QVERIFY(!(ChoiceOption::ofNumber(5) == ChoiceOption::ofMoney(5)));
        // The order of the two numbers counts: 1/2 is not 2/1.
        QVERIFY(!(ChoiceOption::ofFraction(1, 2) == ChoiceOption::ofFraction(2, 1)));
        QVERIFY(!(ChoiceOption::ofNumber(5) == ChoiceOption::ofText(LocalizedText::both("5"))));
    }

    // A count is cut into full groups with the remainder last: 7 by 5 gives 5 and 2. A count of 0
    // gives an empty list, not a list holding 0.
    void countVisualRuns_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("perGroup");
        QTest::addColumn<QList<int>>("runs");
        QTest::newRow("seven by five") << 7 << 5 << QList<int>{5, 2};
        QTest::newRow("exact") << 10 << 5 << QList<int>{5, 5};
        QTest::newRow("pairs") << 5 << 2 << QList<int>{2, 2, 1};
        QTest::newRow("none") << 0 << 5 << QList<int>{};
        // A group size of 0 means no grouping, so all 4 stay in one run.
        QTest::newRow("no group size") << 4 << 0 << QList<int>{4};
    }

    void countVisualRuns()
    {
        QFETCH(int, count);
        QFETCH(int, perGroup);
        QFETCH(QList<int>, runs);
        // The extra parentheses are needed because the preprocessor would otherwise split the
        // macro's arguments at the commas inside the braces.
        QCOMPARE((CountVisual{QStringLiteral("🍎"), count, perGroup, false}.runs()), runs);
    }

    void shapeKinds()
    {
        // Each name must lead back to its own kind, so a new kind needs both directions and a
        // place in this list.
        for (ShapeKind k : {ShapeKind::circle, ShapeKind::triangle, ShapeKind::square, ShapeKind::rectangle,
                            ShapeKind::pentagon, ShapeKind::hexagon, ShapeKind::oval})
            QCOMPARE(shapeKindFromName(name(k)), k);
        QCOMPARE(sides(ShapeKind::hexagon), 6);
        QCOMPARE(sides(ShapeKind::oval), 0);
        QCOMPARE(label(ShapeKind::pentagon).display(AppLang::ar), QStringLiteral("شكل خماسي"));
        QVERIFY_THROWS_EXCEPTION(ArgumentError, shapeKindFromName(QStringLiteral("star")));
    }

    void questionKindAndHint()
    {
        const Question spell = SpellQuestion{"cat", "🐱", {"c", "a", "t"}, LocalizedText::both("hint")};
        QCOMPARE(spell.kind(), QuestionKind::spell);
        // as<T>() gives a null pointer when the question holds another type, so it doubles as a
        // type test.
        QVERIFY(spell.as<SpellQuestion>() && !spell.as<ChoiceQuestion>());
        QCOMPARE(spell.hint()->en, std::optional<QString>("hint"));
        const Question line = NumberLineQuestion{LocalizedText::both("p"), 0, 100, 10, 30, std::nullopt};
        QCOMPARE(line.kind(), QuestionKind::numberLine);
        QVERIFY(!line.hint());
    }

    void visualJson_data()
    {
        // The rows wrap each picture in Visual(...) because << records the type of its argument,
        // which must match the column's type.
        QTest::addColumn<Visual>("visual");
        QTest::addColumn<QString>("json");
        QTest::newRow("emoji") << Visual(EmojiVisual{"🔍"}) << R"({"emoji":"🔍","type":"EmojiVisual"})";
        QTest::newRow("text") << Visual(TextVisual{LocalizedText::of("قطة", "cat")})
                              << R"({"text":{"ar":"قطة","en":"cat"},"type":"TextVisual"})";
        QTest::newRow("count") << Visual(CountVisual{"🧦", 4, 2, true})
                               << R"({"boxed":true,"count":4,"emoji":"🧦","perGroup":2,"type":"CountVisual"})";
        QTest::newRow("shape") << Visual(ShapeVisual{ShapeKind::hexagon}) << R"({"kind":"hexagon","type":"ShapeVisual"})";
        QTest::newRow("base ten") << Visual(BaseTenVisual{4, 2}) << R"({"ones":2,"tens":4,"type":"BaseTenVisual"})";
        QTest::newRow("bars") << Visual(BarChartVisual{{{"🍎", 3}, {"🍌", 5}}})
                              << R"({"bars":[{"emoji":"🍎","value":3},{"emoji":"🍌","value":5}],"type":"BarChartVisual"})";
        // Members are positional, width first: {5, 3} is width 5 and height 3, although the sorted
        // JSON shows height first.
        QTest::newRow("rectangle") << Visual(RectangleVisual{5, 3})
                                   << R"({"height":3,"type":"RectangleVisual","width":5})";
        QTest::newRow("clock") << Visual(ClockVisual{3, 45}) << R"({"hour":3,"minute":45,"type":"ClockVisual"})";
        QTest::newRow("fraction") << Visual(FractionVisual{1, 4})
                                  << R"({"denominator":4,"numerator":1,"type":"FractionVisual"})";
        // Parts of different types share one list, and each keeps its own JSON form: a bare
        // number, a bare string, or an object with both languages.
        QTest::newRow("equation") << Visual(EquationVisual{{3, QStringLiteral("+"), LocalizedText::of("سم", "cm")}})
                                  << R"({"parts":[3,"+",{"ar":"سم","en":"cm"}],"type":"EquationVisual"})";
        QTest::newRow("money") << Visual(MoneyVisual{{50, 100}}) << R"({"pieces":[50,100],"type":"MoneyVisual"})";
        // The fifth member adds "restApart". The socks row above leaves it out and has no such key
        // in its JSON.
        QTest::newRow("count with a rest")
            << Visual(CountVisual{"🍎", 7, 3, true, true})
            << R"({"boxed":true,"count":7,"emoji":"🍎","perGroup":3,"restApart":true,"type":"CountVisual"})";
        QTest::newRow("fraction pair")
            << Visual(FractionPairVisual{{1, 2}, {2, 4}})
            << R"({"first":{"denominator":2,"numerator":1},"second":{"denominator":4,"numerator":2},"type":"FractionPairVisual"})";
        QTest::newRow("area") << Visual(AreaVisual{4, 3, {5, 6}})
                              << R"({"cells":[5,6],"columns":4,"rows":3,"type":"AreaVisual"})";
        QTest::newRow("solid") << Visual(SolidVisual{SolidKind::cylinder}) << R"({"kind":"cylinder","type":"SolidVisual"})";
        QTest::newRow("calendar") << Visual(CalendarVisual{2028, 2, {12}})
                                  << R"({"marked":[12],"month":2,"type":"CalendarVisual","year":2028})";
        // The members are min, max, step, labelEvery and reading, in that order.
        QTest::newRow("thermometer")
            << Visual(ThermometerVisual{0, 50, 2, 10, 26})
            << R"({"labelEvery":10,"max":50,"min":0,"reading":26,"step":2,"type":"ThermometerVisual"})";
    }

    void visualJson()
    {
        QFETCH(Visual, visual);
        QFETCH(QString, json);
        QCOMPARE(compact(visualToJson(visual)), json);
    }

    // Unset hint, visual and word are written as null, and so is a missing language. The spoken
    // form is different: "say" appears in the prompt because it is set, and is absent from the
    // option's text.
    void choiceQuestionJson()
    {
        LocalizedText prompt = LocalizedText::of("كام؟", "How many?");
        prompt.say = QStringLiteral("كام؟!");
        LocalizedText onlyEn;
        onlyEn.en = QStringLiteral("half");
        ChoiceQuestion q;
        q.prompt = prompt;
        q.options = {ChoiceOption::ofNumber(3), ChoiceOption::ofMoney(150), ChoiceOption::ofFraction(1, 2),
                     ChoiceOption::ofEmoji("🐱", onlyEn)};
        // Counted from zero, so 2 points at the fraction.
        q.answerIndex = 2;
        const QJsonObject json = questionToJson(q);
        QCOMPARE(compact(json),
                 QStringLiteral(R"({"answerIndex":2,"hint":null,"kind":"choice","options":[{"number":3},)"
                                R"({"money":150},{"fraction":{"denominator":2,"numerator":1}},)"
                                R"({"emoji":"🐱","text":{"ar":null,"en":"half"}}],)"
                                R"("prompt":{"ar":"كام؟","en":"How many?","say":"كام؟!"},"visual":null,"word":null})"));
    }

    void otherQuestionsJson()
    {
        const MatchQuestion match{LocalizedText::both("m"),
                                  {{ChoiceOption::ofText(LocalizedText::both("cat")), ChoiceOption::ofEmoji("🐱")}},
                                  std::nullopt};
        QCOMPARE(compact(questionToJson(match)),
                 QStringLiteral(R"({"hint":null,"kind":"match","pairs":[{"a":{"text":{"ar":"cat","en":"cat"}},)"
                                R"("b":{"emoji":"🐱"}}],"prompt":{"ar":"m","en":"m"}})"));
        // The 0 in the item is an index into the groups, here the only one, and is written as
        // "group".
        const SortQuestion sort{LocalizedText::both("s"),
                                {{LocalizedText::both("big"), "🐘"}},
                                {{ChoiceOption::ofEmoji("🐘", LocalizedText::both("elephant")), 0}},
                                std::nullopt};
        QCOMPARE(compact(questionToJson(sort)),
                 QStringLiteral(R"({"groups":[{"emoji":"🐘","label":{"ar":"big","en":"big"}}],"hint":null,)"
                                R"("items":[{"group":0,"option":{"emoji":"🐘","text":{"ar":"elephant","en":"elephant"}}}],)"
                                R"("kind":"sort","prompt":{"ar":"s","en":"s"}})"));
        const NumberLineQuestion line{LocalizedText::both("n"), 0, 100, 10, 30, LocalizedText::both("h")};
        QCOMPARE(compact(questionToJson(line)),
                 QStringLiteral(R"({"hint":{"ar":"h","en":"h"},"kind":"numberLine","max":100,"min":0,)"
                                R"("prompt":{"ar":"n","en":"n"},"step":10,"target":30})"));
    }
};

// Runs without a GUI application. The .moc include has to follow the class, since Q_OBJECT in a
// .cpp file needs its generated code compiled in the same file.
QTEST_GUILESS_MAIN(TestQuestionModel)
#include "test_question_model.moc"
