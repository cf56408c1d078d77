/*
 * Tests how activity JSON becomes questions, from an authored pool or from a math generator. Most
 * tests parse an activity, build it with a seeded Random and check rules that hold for whatever
 * was drawn, often over many seeds. The random source is the state that matters: the same seed
 * must give the same questions, and one test pins exact draws. Later tests compare a reused
 * QuestionBuilder with single builds, then check that questions do not repeat within an activity
 * or across the activities of a lesson. For that they reduce each question to what it asks,
 * leaving out shuffled order and distractors.
 */
#include "content/math_generators.h"
#include "content/question_factory.h"
#include "content/question_json.h"
#include "content/random.h"
#include "models/curriculum.h"
#include "models/errors.h"
#include "models/json_read.h"

#include <QJsonDocument>
#include <QSet>
#include <QtTest>

#include <functional>

using namespace tiko;

namespace {

ActivitySpec activity(const QString& json)
{
    return ActivitySpec::fromJson(json::parseDocument(json.toUtf8()).toObject());
}

// Each call starts its own Random, so the result depends on the JSON and the seed alone, not on
// tests that ran before.
QList<Question> build(const QString& json, quint64 seed = 1)
{
    Random random(seed);
    return buildQuestions(activity(json), random);
}

// Gives one string for a whole list, so two runs can be compared at once, including the order of
// options and tiles.
QString jsonText(const QList<Question>& questions)
{
    return QString::fromUtf8(QJsonDocument(questionsToJson(questions)).toJson(QJsonDocument::Compact));
}

// The kind of error and its message, or "none".
QPair<QString, QString> failure(const std::function<void()>& run)
{
    try {
        run();
    } catch (const FormatError& e) {
        return {QStringLiteral("format"), e.message()};
    } catch (const TypeError& e) {
        return {QStringLiteral("type"), e.message()};
    } catch (const RangeError& e) {
        return {QStringLiteral("range"), e.message()};
    } catch (const ArgumentError& e) {
        return {QStringLiteral("argument"), e.message()};
    }
    return {QStringLiteral("none"), {}};
}

// A JSON array as text, its elements in a fixed order.
QString sortedText(const QJsonArray& array)
{
    QStringList elements;
    // Each element is wrapped in its own array because QJsonDocument cannot hold a bare value. The
    // texts are then sorted, so [2,1] and [1,2] both give "[1],[2]".
    for (const QJsonValue& v : array)
        elements.append(QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact)));
    elements.sort();
    return elements.join(',');
}

// What a question asks the child, whatever order its screen shows things in
// and whichever distractors it offers.
QString whatIsAsked(const Question& q)
{
    QJsonObject o = questionToJson(q);
    if (const ChoiceQuestion* c = q.as<ChoiceQuestion>()) {
        o.remove("options");
        o.remove("answerIndex");
        // The index is replaced by the option it points at. With options 1, 2, 3 and index 1 the
        // answer becomes {"number":2}, which stays the same after a shuffle.
        o.insert("answer", optionToJson(c->options.at(c->answerIndex)));
    }
    // Match questions carry "pairs" and sort questions "items". The contains check keeps the key
    // from being added to other kinds.
    for (const char* key : {"pairs", "items"})
        if (o.contains(key))
            o.insert(key, sortedText(o.value(key).toArray()));
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// The first place where a question asks what the one before it asked.
QString firstRepeat(const QList<Question>& run)
{
    for (qsizetype i = 1; i < run.size(); ++i)
        if (whatIsAsked(run.at(i)) == whatIsAsked(run.at(i - 1)))
            return QStringLiteral("question %1 repeats %2").arg(i).arg(whatIsAsked(run.at(i)));
    return {};
}

// Dereferences without a check, so use it only on questions known to be choice questions; as<>
// gives null for the others.
const ChoiceQuestion& choice(const Question& q)
{
    return *q.as<ChoiceQuestion>();
}

// Five words with three asked for, so the seed decides which words come up and in what order.
const char* const kSpellingBee =
    R"({"type":"spellWord","count":3,"pool":[{"word":"cat","emoji":"🐱"},{"word":"dog","emoji":"🐶"},
        {"word":"fish","emoji":"🐟"},{"word":"bird","emoji":"🐦"},{"word":"frog","emoji":"🐸"}]})";

} // namespace

// Helpers above build from JSON text, so each test shows its whole activity where it is used.
class TestQuestions : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a faulty activity, the kind of error as failure() names it, and the exact
    // message where the wording is fixed.
    void buildFailures_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message"); // empty: any message
        QTest::newRow("no pool") << R"({"type":"multipleChoice"})" << "format"
                                 << R"(Activity "multipleChoice" needs a generator or a pool)";
        // An empty pool is treated like a missing one.
        QTest::newRow("no pool, match") << R"({"type":"dragMatch","pool":[]})" << "format"
                                        << R"(Activity "dragMatch" needs a generator or a pool)";
        // The pool has an entry, so this is not the empty pool error: a number line cannot be
        // authored in a pool at all.
        QTest::newRow("number line from a pool") << R"({"type":"numberLine","pool":[{"a":1}]})" << "format"
                                                 << "numberLine needs a generator";
        // The pool item is valid by itself, so this error shows that the generator key is used
        // whenever it is present, with no falling back to the pool.
        QTest::newRow("generator wins over the pool")
            << R"({"type":"multipleChoice","generator":"noSuchKey","pool":[{"options":[1],"answer":0}]})"
            << "format" << R"(Unknown math generator "noSuchKey")";
        // Two options allow the indexes 0 and 1, so 2 is the first one past the end.
        QTest::newRow("answer outside") << R"({"type":"multipleChoice","pool":[{"options":[1,2],"answer":2}]})"
                                        << "range" << "";
        QTest::newRow("negative answer") << R"({"type":"balloonPop","pool":[{"options":[1,2],"answer":-1}]})"
                                         << "range" << "";
        QTest::newRow("options not a list") << R"({"type":"multipleChoice","pool":[{"options":3,"answer":0}]})"
                                            << "type" << "";
        // The text "0" is not read as the number 0.
        QTest::newRow("answer not a number")
            << R"({"type":"multipleChoice","pool":[{"options":[1],"answer":"0"}]})" << "type" << "";
        QTest::newRow("listen word") << R"({"type":"listenAndPick","pool":[{"word":1,"emoji":"🐱"}]})" << "type"
                                     << "";
        // A missing emoji is reported as a type error, the same kind as a value of the wrong type.
        QTest::newRow("spell emoji") << R"({"type":"spellWord","pool":[{"word":"cat"}]})" << "type" << "";
        QTest::newRow("sort group not a number")
            << R"({"type":"sortIntoGroups","groups":[{"label":"a"}],"pool":[{"item":"x","group":"0"}]})" << "type"
            << "";
        // With a single group only index 0 exists.
        QTest::newRow("sort group without a bin")
            << R"({"type":"sortIntoGroups","groups":[{"label":"a"}],"pool":[{"item":"x","group":1}]})" << "range"
            << "";
        // Each group must get an item, which one item cannot do for two groups.
        QTest::newRow("sort items below groups")
            << R"({"type":"sortIntoGroups","params":{"items":1},"groups":[{"label":"a"},{"label":"b"}],
                   "pool":[{"item":"x","group":0},{"item":"y","group":1}]})"
            << "range" << "";
    }

    void buildFailures()
    {
        QFETCH(QString, json);
        QFETCH(QString, kind);
        QFETCH(QString, message);
        // Parsing the activity happens inside the lambda as well, so errors raised while reading
        // the JSON are caught like those from building.
        const auto [gotKind, gotMessage] = failure([&] { build(json); });
        QCOMPARE(gotKind, kind);
        if (!message.isEmpty())
            QCOMPARE(gotMessage, message);
    }

    void generatorRegistry()
    {
        Random random(0);
        QCOMPARE(failure([&] { generateMath(QStringLiteral("sundial"), {}, random); }).second,
                 QStringLiteral("Unknown math generator \"sundial\""));

        // A registry of its own keeps the test key away from the one generateMath looks in.
        MathGeneratorRegistry registry;
        registry.add(QStringLiteral("seven"), [](const QJsonObject&, Random&) -> Question {
            return NumberLineQuestion{LocalizedText::both("p"), 0, 10, 1, 7, std::nullopt};
        });
        QVERIFY(registry.find(QStringLiteral("seven")));
        QVERIFY(!registry.find(QStringLiteral("eight")));
        QCOMPARE(registry.keys(), QStringList{QStringLiteral("seven")});
        QCOMPARE(failure([&] { registry.add(QStringLiteral("seven"), {}); }).first, QStringLiteral("argument"));
    }

    // The count is capped at the size of the pool: 6 asked of 4 items gives 4 questions, not
    // repeats to fill up.
    void choiceSamplesEachItemOnce_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        QTest::newRow("more asked than authored") << 6 << 4;
        QTest::newRow("fewer asked") << 2 << 2;
        QTest::newRow("as many") << 4 << 4;
    }

    // Every item's right option is spelled like its "q", so the test can tell the right answer
    // from the prompt alone. The authored answers sit at four different indexes, 2, 0, 1 and 3.
    void choiceSamplesEachItemOnce()
    {
        QFETCH(int, count);
        QFETCH(int, expected);
        const QString json = QStringLiteral(R"({"type":"multipleChoice","count":%1,"prompt":"p","pool":[
            {"q":"one","options":["a","b","one"],"answer":2},{"q":"two","options":["two","b"],"answer":0},
            {"q":"three","options":[1,"three",3],"answer":1},{"q":"four","options":["x","y","z","four"],"answer":3}]})")
                                 .arg(count);
        for (quint64 seed = 0; seed < 20; ++seed) {
            const QList<Question> questions = build(json, seed);
            QCOMPARE(questions.size(), expected);
            QSet<QString> prompts;
            for (const Question& q : questions) {
                const ChoiceQuestion& c = choice(q);
                prompts.insert(*c.prompt.en);
                // The right option is the one the item names, wherever it moved.
                QCOMPARE(c.options.at(c.answerIndex), ChoiceOption::ofText(LocalizedText::both(*c.prompt.en)));
                // Keys the item does not have leave these unset.
                QVERIFY(!c.word && !c.hint && !c.visual);
            }
            // As many different prompts as questions means no item was used twice.
            QCOMPARE(prompts.size(), expected);
        }
    }

    void choicePromptAndHint()
    {
        // The item has no "q", so it takes the activity's prompt.
        const QList<Question> qs = build(
            R"({"type":"multipleChoice","prompt":{"ar":"اختار","en":"Pick"},"count":1,
                "pool":[{"options":[1,2],"answer":1,"hint":{"en":"Two!"}}]})");
        QCOMPARE(choice(qs.at(0)).prompt, LocalizedText::of("اختار", "Pick"));
        QCOMPARE(choice(qs.at(0)).hint->en, std::optional<QString>("Two!"));
        // "q": null is an empty prompt, not the activity's.
        const QList<Question> blank =
            build(R"({"type":"multipleChoice","prompt":"Pick","pool":[{"q":null,"options":[1],"answer":0}]})");
        QCOMPARE(choice(blank.at(0)).prompt, LocalizedText());
    }

    // A string becomes an emoji picture only when it holds nothing but emoji and spaces. Otherwise
    // it becomes a text picture with the same text in both languages.
    void choiceVisual_data()
    {
        QTest::addColumn<QString>("visual");
        QTest::addColumn<QString>("expected"); // the picture's JSON, or "null"
        // Digits count as text, although they can also be part of emoji sequences.
        QTest::newRow("digits") << R"("12")" << R"({"text":{"ar":"12","en":"12"},"type":"TextVisual"})";
        QTest::newRow("arabic") << R"("قطة")" << R"({"text":{"ar":"قطة","en":"قطة"},"type":"TextVisual"})";
        // One Latin word makes the whole string text, the emoji included.
        QTest::newRow("latin among emoji") << R"("🐱 cat")"
                                           << R"({"text":{"ar":"🐱 cat","en":"🐱 cat"},"type":"TextVisual"})";
        // The spaces are kept as written.
        QTest::newRow("emoji only") << R"("🍎🍎 🍎")" << R"({"emoji":"🍎🍎 🍎","type":"EmojiVisual"})";
        QTest::newRow("object") << R"({"ar":"قطة","en":"cat"})"
                                << R"({"text":{"ar":"قطة","en":"cat"},"type":"TextVisual"})";
        QTest::newRow("number") << "7" << R"({"text":{"ar":"7","en":"7"},"type":"TextVisual"})";
        // A null picture means no picture, not an empty text.
        QTest::newRow("null") << "null" << "null";
    }

    void choiceVisual()
    {
        QFETCH(QString, visual);
        QFETCH(QString, expected);
        const QList<Question> qs = build(
            QStringLiteral(R"({"type":"multipleChoice","pool":[{"options":[1],"answer":0,"visual":%1}]})").arg(visual));
        const std::optional<Visual>& v = choice(qs.at(0)).visual;
        // The picture goes through visualToJson, so a row checks both the type chosen and its
        // content.
        const QString got = v ? QString::fromUtf8(QJsonDocument(visualToJson(*v)).toJson(QJsonDocument::Compact))
                              : QStringLiteral("null");
        QCOMPARE(got, expected);
    }

    // With no count given, every one of the five pool items gets a question. Each offers four
    // pictures: the right one and three taken from the other items.
    void listenOptions()
    {
        const QList<Question> qs = build(
            R"({"type":"listenAndPick","prompt":"Listen","pool":[{"word":"cat","emoji":"🐱"},{"word":"dog","emoji":"🐶"},
                {"word":"fish","emoji":"🐟"},{"word":"bird","emoji":"🐦"},{"word":"frog","emoji":"🐸"}]})");
        const QHash<QString, QString> emojiOf{
            {"cat", "🐱"}, {"dog", "🐶"}, {"fish", "🐟"}, {"bird", "🐦"}, {"frog", "🐸"}};
        QCOMPARE(qs.size(), 5);
        for (const Question& q : qs) {
            const ChoiceQuestion& c = choice(q);
            QCOMPARE(c.options.size(), 4);
            // The set drops equal options, so a size of 4 shows that no picture is offered twice.
            QCOMPARE(QSet<ChoiceOption>(c.options.begin(), c.options.end()).size(), 4);
            // Looks the picture up by the spoken word, which shows that word and answer still
            // belong together after the shuffle.
            QCOMPARE(c.options.at(c.answerIndex).emoji, std::optional<QString>(emojiOf.value(*c.word)));
            QCOMPARE(c.hint->en, std::optional<QString>("Listen again: " + *c.word));
            QCOMPARE(c.hint->ar, std::optional<QString>("اسمع تاني 👂"));
            QCOMPARE(c.hint->arGirl, std::optional<QString>("اسمعي تاني 👂"));
            QVERIFY(!c.visual);
        }
    }

    void listenWithFewPictures()
    {
        // One picture only: a one-option question.
        const QList<Question> single =
            build(R"({"type":"listenAndPick","pool":[{"word":"cat","emoji":"🐱"},{"word":"kitty","emoji":"🐱"}]})");
        QCOMPARE(single.size(), 2);
        for (const Question& q : single) {
            QCOMPARE(choice(q).options.size(), 1);
            QCOMPARE(choice(q).answerIndex, 0);
        }
        // A picture authored twice is offered once.
        const QList<Question> repeated = build(
            R"({"type":"listenAndPick","pool":[{"word":"cat","emoji":"🐱"},{"word":"dog","emoji":"🐶"},{"word":"puppy","emoji":"🐶"}]})");
        for (const Question& q : repeated)
            QCOMPARE(choice(q).options.size(), 2);
    }

    // Decoys are added to the word's own letters: 3 plus 2 makes 5, and 4 plus 3 makes 7. "book"
    // counts both its o's, so it gets 7 as well. A word with all 26 letters leaves none for
    // decoys.
    void spellTiles_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("expectedWord");
        QTest::addColumn<int>("tiles");
        QTest::newRow("three letters") << "cat" << "cat" << 5;
        QTest::newRow("four letters, upper case") << "Fish" << "fish" << 7;
        QTest::newRow("repeated letter") << "book" << "book" << 7;
        QTest::newRow("every letter") << "abcdefghijklmnopqrstuvwxyz" << "abcdefghijklmnopqrstuvwxyz" << 26;
    }

    void spellTiles()
    {
        QFETCH(QString, word);
        QFETCH(QString, expectedWord);
        QFETCH(int, tiles);
        for (quint64 seed = 0; seed < 10; ++seed) {
            const QList<Question> qs = build(
                QStringLiteral(R"({"type":"spellWord","pool":[{"word":"%1","emoji":"🐟"}]})").arg(word), seed);
            const SpellQuestion& s = *qs.at(0).as<SpellQuestion>();
            QCOMPARE(s.word, expectedWord);
            QCOMPARE(s.emoji, QStringLiteral("🐟"));
            QCOMPARE(s.letters.size(), tiles);
            // The word's letters, each as often as it occurs, plus distinct decoys from outside it.
            QStringList rest = s.letters;
            for (const QChar c : expectedWord)
                QVERIFY(rest.removeOne(QString(c)));
            for (const QString& decoy : rest) {
                // A decoy that occurs in the word would give the child a spare right letter.
                QVERIFY(!expectedWord.contains(decoy));
                QCOMPARE(rest.count(decoy), 1);
            }
            // Splitting at an empty separator also yields empty pieces at both ends, which
            // SkipEmptyParts drops. "cat" gives "c-a-t".
            QCOMPARE(s.hint->en, "Say it slowly: " + QStringList(expectedWord.split(QString(), Qt::SkipEmptyParts)).join('-'));
            QCOMPARE(s.hint->ar, std::optional<QString>("اسمع الكلمة كويس"));
        }
    }

    // Unlike choice questions, match questions are not capped by the pool: two pairs still give
    // three questions, each using both.
    void matchReusesThePool()
    {
        const QList<Question> qs = build(R"({"type":"dragMatch","count":3,"prompt":"Match","pool":[
            {"a":"cat","b":{"emoji":"🐱"}},{"a":"dog","b":{"emoji":"🐶"}}]})");
        QCOMPARE(qs.size(), 3);
        for (const Question& q : qs) {
            const MatchQuestion& m = *q.as<MatchQuestion>();
            QCOMPARE(m.prompt, LocalizedText::both("Match"));
            QCOMPARE(m.pairs.size(), 2);
            // Sides may be shown in any order, but a pair must keep its own two halves.
            for (const MatchPair& p : m.pairs)
                QCOMPARE(p.b.emoji, std::optional<QString>(*p.a.text->en == "cat" ? "🐱" : "🐶"));
            QVERIFY(!m.hint);
        }
        // The "pairs" setting limits a question to 2 of the 3 authored pairs.
        const QList<Question> two = build(R"({"type":"dragMatch","count":1,"params":{"pairs":2},"pool":[
            {"a":1,"b":"one"},{"a":2,"b":"two"},{"a":3,"b":"three"}]})");
        QCOMPARE(two.at(0).as<MatchQuestion>()->pairs.size(), 2);
    }

    // Six items are wanted and five exist, so each question takes all five. The group "small" has
    // no items in the pool; that is allowed and the group is still shown.
    void sortAllInOneGroup()
    {
        const QList<Question> qs = build(R"({"type":"sortIntoGroups","count":4,"params":{"items":6},
            "groups":[{"label":"big","emoji":"🐘"},{"label":"small"}],
            "pool":[{"item":"a","group":0},{"item":"b","group":0},{"item":"c","emoji":"🐜","group":0},
                    {"item":"d","group":0},{"item":"e","group":0}]})");
        QCOMPARE(qs.size(), 4);
        for (const Question& q : qs) {
            const SortQuestion& s = *q.as<SortQuestion>();
            QCOMPARE(s.groups.size(), 2);
            QCOMPARE(s.groups.at(0).emoji, QStringLiteral("🐘"));
            // A group without an emoji gets an empty string, while an item without one has its
            // emoji unset.
            QCOMPARE(s.groups.at(1).emoji, QString());
            QCOMPARE(s.items.size(), 5);
            QSet<QString> names;
            for (const SortItem& item : s.items) {
                QCOMPARE(item.group, 0);
                names.insert(*item.option.text->en);
                // Only "c" was authored with an emoji.
                QCOMPARE(item.option.emoji.has_value(), *item.option.text->en == "c");
            }
            QCOMPARE(names.size(), 5);
        }
    }

    // Four of the six items belong to group 0, so a free draw of three would often miss a group.
    // With three items for three groups, the only valid result is one from each.
    void sortTakesOneOfEveryGroup()
    {
        for (quint64 seed = 0; seed < 20; ++seed) {
            const QList<Question> qs = build(R"({"type":"sortIntoGroups","count":1,"params":{"items":3},
                "groups":[{"label":"a"},{"label":"b"},{"label":"c"}],
                "pool":[{"item":"a1","group":0},{"item":"a2","group":0},{"item":"a3","group":0},
                        {"item":"a4","group":0},{"item":"b1","group":1},{"item":"c1","group":2}]})",
                                             seed);
            QSet<int> groups;
            for (const SortItem& item : qs.at(0).as<SortQuestion>()->items)
                groups.insert(item.group);
            QCOMPARE(groups.size(), 3);
        }
    }

    // Tiles worked out by hand from the generator's outputs, following the
    // stated order: decoy shuffle, then tile shuffle.
    void spellDrawOrderIsFixed()
    {
        // Returns the tiles in screen order, since the order itself is what is checked.
        const auto tiles = [](const char* word, quint64 seed) {
            const QList<Question> qs = build(
                QStringLiteral(R"({"type":"spellWord","pool":[{"word":"%1","emoji":"🐟"}]})").arg(word), seed);
            return qs.at(0).as<SpellQuestion>()->letters;
        };
        // Here h and g are the decoys, and in the next line q, b and p. An extra draw or a swapped
        // shuffle changes these lists, and with them what every seed produces.
        QCOMPARE(tiles("cat", 0), (QStringList{"c", "h", "a", "t", "g"}));
        QCOMPARE(tiles("fish", 4), (QStringList{"q", "i", "b", "p", "h", "f", "s"}));
    }

    // One builder for many seeds, as the voice lines use it: each build gives
    // what a single build gives, the same draws, and the same error when a
    // bad item is drawn (the fixtures' bad items are drawn by some seeds only).
    void aBuilderGivesWhatSingleBuildsGive_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("badItem");
        // The fourth item is the bad one: its answer 7 lies outside its two options. Only two of
        // five items are drawn, so some seeds miss it.
        QTest::newRow("choice") << R"({"type":"multipleChoice","count":2,"pool":[
            {"q":{"ar":"كام؟","en":"How many?"},"options":[1,2,3],"answer":1,"visual":"🍎🍎","hint":"عد"},
            {"options":["أ","ب"],"answer":0,"visual":{"ar":"ق","en":"c"}},
            {"options":[{"emoji":"🐱","ar":"قطة","en":"cat"},{"emoji":"🐶"}],"answer":1},
            {"options":[4,5],"answer":7},
            {"options":[6,7,8],"answer":2,"hint":{"ar":"فكر","en":"Think"}}]})" << true;
        // The bad item has the number 3 as its word.
        QTest::newRow("listen") << R"({"type":"listenAndPick","count":2,"pool":[
            {"word":"cat","emoji":"🐱"},{"word":"dog","emoji":"🐶"},{"word":"kitty","emoji":"🐱"},
            {"word":3,"emoji":"🐟"},{"word":"bird","emoji":"🐦"}]})" << true;
        QTest::newRow("spell") << kSpellingBee << false;
        // The bad pair has the number 7 as its English text.
        QTest::newRow("match") << R"({"type":"dragMatch","count":2,"params":{"pairs":3},"pool":[
            {"a":1,"b":"one"},{"a":2,"b":"two"},{"a":{"emoji":"🐱"},"b":"cat"},{"a":3,"b":{"ar":"٣","en":7}},
            {"a":4,"b":"four"}]})" << true;
        // The bad item is "w", whose emoji is a number.
        QTest::newRow("sort") << R"({"type":"sortIntoGroups","count":1,"params":{"items":2},
            "groups":[{"label":"a","emoji":"🅰"},{"label":{"ar":"ب","en":"b"}}],
            "pool":[{"item":"x","group":0},{"item":"y","group":1,"emoji":"🍌"},{"item":"z","group":0},
                    {"item":"w","group":1,"emoji":5},{"item":"v","group":0}]})" << true;
        QTest::newRow("generated") << R"({"type":"multipleChoice","generator":"addition","count":3})" << false;
    }
    void aBuilderGivesWhatSingleBuildsGive()
    {
        QFETCH(QString, json);
        QFETCH(bool, badItem);
        const ActivitySpec spec = activity(json);
        // Made once, outside the loop, so that anything it keeps from one build to the next would
        // show up as a difference from the single builds.
        QuestionBuilder builder(spec);
        QSet<QString> outcomes;
        // Seeds 0 and 3 come again at the end, to show that the builds in between left no trace.
        for (quint64 seed : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 3}) {
            // Two sources with the same seed, one for each way of building, so neither uses up the
            // other's draws.
            Random reused(seed);
            Random single(seed);
            QString fromBuilder;
            QString fromSingle;
            const auto kindOf = [](const QPair<QString, QString>& f) { return f.first + ": " + f.second; };
            // When a build throws, its string is never assigned. Both then stay empty and the
            // comparison below still holds.
            const QString builderError = kindOf(failure([&] { fromBuilder = jsonText(builder.build(reused)); }));
            const QString singleError = kindOf(failure([&] { fromSingle = jsonText(buildQuestions(spec, single)); }));
            QCOMPARE(builderError, singleError);
            QCOMPARE(fromBuilder, fromSingle);
            // An equal next number shows that both ways took the same number of draws. Equal
            // questions alone would not prove it, and whatever is built next from the source
            // depends on it.
            if (builderError.startsWith("none"))
                QCOMPARE(reused.next64(), single.next64());
            outcomes.insert(builderError.section(':', 0, 0));
        }
        // Guards the fixtures themselves: with a bad item the seeds must give both a success and
        // one kind of error, otherwise the comparison would have covered only one of them.
        QCOMPARE(outcomes.size(), badItem ? 2 : 1);
    }

    // Small settings that repeat a question often when drawn freely.
    void noQuestionTwiceInARow_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<int>("count");
        QTest::newRow("number line of nine ticks")
            << R"({"type":"numberLine","generator":"numberLine","count":6,"params":{"step":1,"digits":1}})" << 6;
        QTest::newRow("even or odd up to 3")
            << R"({"type":"multipleChoice","generator":"evenOdd","count":4,"params":{"max":3}})" << 4;
        QTest::newRow("match four of five") << R"({"type":"dragMatch","count":3,"pool":[
            {"a":1,"b":"one"},{"a":2,"b":"two"},{"a":3,"b":"three"},{"a":4,"b":"four"},{"a":5,"b":"five"}]})" << 3;
        // Leaving out one of four items gives only four selections, and each of them still has
        // both groups. Three free draws would soon pick the same one twice running.
        QTest::newRow("sort three of four") << R"({"type":"sortIntoGroups","count":3,"params":{"items":3},
            "groups":[{"label":"a"},{"label":"b"}],
            "pool":[{"item":"a1","group":0},{"item":"a2","group":0},{"item":"b1","group":1},
                    {"item":"b2","group":1}]})" << 3;
    }
    void noQuestionTwiceInARow()
    {
        QFETCH(QString, json);
        QFETCH(int, count);
        // Repeats come by chance, so many seeds are tried, and the message names the seed to run
        // again.
        for (quint64 seed = 0; seed < 200; ++seed) {
            const QList<Question> run = build(json, seed);
            QCOMPARE(run.size(), count);
            const QString repeat = firstRepeat(run);
            QVERIFY2(repeat.isEmpty(), qPrintable(repeat + " (seed " + QString::number(seed) + ")"));
        }
    }

    // Two activities of one lesson counting by 10s up to 60 can show only
    // three patterns; the second must not open with the one the first ended on.
    void noQuestionTwiceInARowAcrossActivities()
    {
        const ActivitySpec counting =
            activity(R"({"type":"multipleChoice","generator":"skipCount","count":2,"params":{"steps":[10],"max":60}})");
        // Gives no questions, so the last question asked must be remembered across an activity
        // that adds nothing.
        const ActivitySpec empty = activity(R"({"type":"multipleChoice","generator":"skipCount","count":0})");
        for (quint64 seed = 0; seed < 200; ++seed) {
            Random random(seed);
            const QList<QList<Question>> lesson = buildLessonQuestions({counting, empty, counting}, random);
            QCOMPARE(lesson.size(), 3);
            QVERIFY(lesson.at(1).isEmpty());
            // Joining the two lists makes the end of one activity and the start of the next
            // neighbours, at indexes 1 and 2. Four questions from three patterns must repeat
            // somewhere, just not side by side.
            const QString repeat = firstRepeat(lesson.at(0) + lesson.at(2));
            QVERIFY2(repeat.isEmpty(), qPrintable(repeat + " (seed " + QString::number(seed) + ")"));
        }
    }

    // A lesson run asks nothing twice while its settings have new questions:
    // the three patterns of counting by 10s up to 60, over two activities.
    void noQuestionTwiceInALessonRun()
    {
        // Two questions here and one in the next activity make three, exactly as many as there are
        // patterns, so each pattern has to come up once.
        const ActivitySpec two =
            activity(R"({"type":"multipleChoice","generator":"skipCount","count":2,"params":{"steps":[10],"max":60}})");
        const ActivitySpec one =
            activity(R"({"type":"multipleChoice","generator":"skipCount","count":1,"params":{"steps":[10],"max":60}})");
        for (quint64 seed = 0; seed < 200; ++seed) {
            Random random(seed);
            const QList<QList<Question>> lesson = buildLessonQuestions({two, one}, random);
            const QList<Question> run = lesson.at(0) + lesson.at(1);
            QCOMPARE(run.size(), 3);
            QSet<QString> asked;
            for (const Question& q : run)
                asked.insert(whatIsAsked(q));
            // Stricter than firstRepeat: A, B, A would pass there, but it leaves only two entries
            // in this set.
            QVERIFY2(asked.size() == 3, qPrintable("seed " + QString::number(seed)));
        }
    }

    // A setting with one possible question still gives every question.
    void redrawingEnds()
    {
        // Avoiding repeats must give way when nothing else can be drawn. Redrawing until a new
        // question appeared would never end here, and giving up on the question would return fewer
        // than three.
        const QList<Question> run =
            build(R"({"type":"multipleChoice","generator":"fraction","count":3,"params":{"maxParts":2}})");
        QCOMPARE(run.size(), 3);
        QCOMPARE(whatIsAsked(run.at(2)), whatIsAsked(run.at(0)));
    }

    void sameSeedSameQuestions()
    {
        QCOMPARE(jsonText(build(kSpellingBee, 7)), jsonText(build(kSpellingBee, 7)));
        // Shows that the seed has an effect. It speaks for this pair of seeds only, as two seeds
        // may happen to give the same questions.
        QVERIFY(jsonText(build(kSpellingBee, 7)) != jsonText(build(kSpellingBee, 8)));
    }
};

// Needs no GUI application, as questions are plain data.
QTEST_GUILESS_MAIN(TestQuestions)
#include "test_questions.moc"
