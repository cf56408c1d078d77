/*
 * Checks how curriculum JSON turns into texts, activities, lessons and subjects, and which input
 * is refused. Small helpers parse inline JSON, the models' static fromJson functions build the
 * objects, and the tests compare fields or expect an exception. A value of the wrong JSON type
 * raises TypeError, while a value of the right type that makes no sense raises FormatError. The
 * girl's-form test goes one step further and builds questions from a lesson. The tests share no
 * state, so their order does not matter.
 */
#include "content/question_factory.h"
#include "content/random.h"
#include "models/curriculum.h"
#include "models/errors.h"
#include "models/json_read.h"

#include <QJsonDocument>
#include <QtTest>

using namespace tiko;

namespace {

// Wraps the text in an array and takes the first element, so a bare value such as 12 or null can
// be parsed too: 12 becomes [12] and comes back as the number.
QJsonValue parse(const char* json)
{
    return json::parseDocument(QByteArray("[") + json + "]").toArray().at(0);
}

// For text that is already a whole JSON object. Anything else would come out as an empty object,
// so a mistake in a test's JSON shows up as missing fields.
QJsonObject object(const char* json)
{
    return json::parseDocument(json).toObject();
}

// Spliced into larger JSON by the structure test, to stand for a lesson with nothing optional in
// it.
const char* const kMinimalLesson =
    R"({"id":"l1","activities":[{"type":"multipleChoice","pool":[{"options":[1,2],"answer":0}]}]})";

} // namespace

class TestCurriculum : public QObject {
    Q_OBJECT

private slots:
    // The shown columns hold the text after falling back to the other language, the has columns
    // tell whether the field itself was set. For "only en" both languages show "cat", yet hasAr is
    // false.
    void textFromJson_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("shownAr");
        QTest::addColumn<QString>("shownEn");
        QTest::addColumn<bool>("hasAr");
        QTest::addColumn<bool>("hasEn");
        QTest::newRow("string") << R"("قطة")" << "قطة" << "قطة" << true << true;
        QTest::newRow("digits as string") << R"("12")" << "12" << "12" << true << true;
        QTest::newRow("digits as number") << "12" << "12" << "12" << true << true;
        // Decimals must read as they were typed, with no extra digits from the binary form of the
        // number.
        QTest::newRow("decimal as written") << "0.3" << "0.3" << "0.3" << true << true;
        QTest::newRow("negative decimal") << "-2.75" << "-2.75" << "-2.75" << true << true;
        QTest::newRow("only en") << R"({"en":"cat"})" << "cat" << "cat" << false << true;
        QTest::newRow("only ar") << R"({"ar":"قطة","fr":"chat"})" << "قطة" << "قطة" << true << false;
        QTest::newRow("both") << R"({"ar":"قطة","en":"cat"})" << "قطة" << "cat" << true << true;
        // An empty string is a value, so Arabic shows nothing and does not fall back to "cat". A
        // null field, in the next row, counts as absent and does fall back.
        QTest::newRow("empty ar stays empty") << R"({"ar":"","en":"cat"})" << "" << "cat" << true << true;
        QTest::newRow("null field") << R"({"ar":null,"en":"cat"})" << "cat" << "cat" << false << true;
        QTest::newRow("null") << "null" << "" << "" << false << false;
        QTest::newRow("bool") << "true" << "true" << "true" << true << true;
    }

    void textFromJson()
    {
        QFETCH(QString, json);
        QFETCH(QString, shownAr);
        QFETCH(QString, shownEn);
        QFETCH(bool, hasAr);
        QFETCH(bool, hasEn);
        const LocalizedText t = LocalizedText::fromJson(parse(json.toUtf8().constData()));
        QCOMPARE(t.display(AppLang::ar), shownAr);
        QCOMPARE(t.display(AppLang::en), shownEn);
        QCOMPARE(t.ar.has_value(), hasAr);
        QCOMPARE(t.en.has_value(), hasEn);
    }

    void textEqualityIgnoresSpokenForms()
    {
        // A number and the same digits in quotes give equal texts, so authors may write either.
        QCOMPARE(LocalizedText::fromJson(parse("\"12\"")), LocalizedText::fromJson(parse("12")));
        LocalizedText a = LocalizedText::of("سبعة", "seven");
        LocalizedText b = a;
        b.say = QStringLiteral("سَبعة");
        QCOMPARE(a, b);
        // Equal texts must hash alike, or a hashed container could hold both. A spoken form that
        // went into the hash but not into the comparison would break this.
        QCOMPARE(qHash(a), qHash(b));
        QVERIFY(!(a == LocalizedText::of("سبعة", "Seven")));
        // An absent field is not the empty one.
        QVERIFY(!(LocalizedText{QString(), {}, {}, {}} == LocalizedText{}));
        // JSON null means no text at all, which differs from a text with empty fields.
        QVERIFY(!LocalizedText::maybe(QJsonValue::Null));
        QVERIFY(LocalizedText::maybe(QJsonValue(QStringLiteral("x"))));
    }

    void textToStringAndSpeech()
    {
        // English is preferred, Arabic is used when there is no English, and a text with neither
        // gives an empty string.
        QCOMPARE(LocalizedText::of("قطة", "cat").toString(), QStringLiteral("cat"));
        QCOMPARE((LocalizedText{QStringLiteral("قطة"), {}, {}, {}}).toString(), QStringLiteral("قطة"));
        QCOMPARE(LocalizedText{}.toString(), QString());

        // The spoken form replaces only the language it belongs to, so English keeps "3 + 4". The
        // result carries no spoken forms of its own, as they have already been put in place.
        LocalizedText sayOnly = LocalizedText::of("٣ + ٤", "3 + 4");
        sayOnly.say = QStringLiteral("تلاتة زائد أربعة");
        const LocalizedText spoken = sayOnly.forSpeech();
        QCOMPARE(spoken.ar, std::optional<QString>(QStringLiteral("تلاتة زائد أربعة")));
        QCOMPARE(spoken.en, std::optional<QString>(QStringLiteral("3 + 4")));
        QVERIFY(!spoken.say && !spoken.sayEn);

        LocalizedText sayEnOnly = LocalizedText::of("قطة", "cat");
        sayEnOnly.sayEn = QStringLiteral("a cat");
        QCOMPARE(sayEnOnly.forSpeech().ar, std::optional<QString>(QStringLiteral("قطة")));
        QCOMPARE(sayEnOnly.forSpeech().en, std::optional<QString>(QStringLiteral("a cat")));

        const LocalizedText plain = LocalizedText::of("قطة", "cat");
        QCOMPARE(plain.forSpeech(), plain);
        QVERIFY(!plain.forSpeech().say);
    }

    void textFieldOfWrongTypeFails()
    {
        // A bare number is accepted as a whole text, but inside an object each language has to be
        // a string.
        QVERIFY_THROWS_EXCEPTION(TypeError, LocalizedText::fromJson(parse(R"({"ar":5})")));
    }

    // A girl's form is authored beside the Arabic text; a lesson played for
    // a girl takes it everywhere a text can be (intro, prompt, a pool item's
    // question, hint and options), and keeps the rest as authored.
    void girlsFormOfALesson()
    {
        const LocalizedText t = LocalizedText::fromJson(parse(R"({"ar":"اختار","arGirl":"اختاري","en":"Pick"})"));
        QCOMPARE(t.ar, QStringLiteral("اختار"));
        QCOMPARE(t.arGirl, QStringLiteral("اختاري"));
        QCOMPARE(t.forGirl().display(AppLang::ar), QStringLiteral("اختاري"));
        QCOMPARE(t.forGirl().display(AppLang::en), QStringLiteral("Pick"));
        // The girl's form is left out of the comparison, like the spoken forms, so equality alone
        // can't show that it was read.
        QCOMPARE(t, LocalizedText::fromJson(parse(R"({"ar":"اختار","en":"Pick"})")));
        // A text without a girl's form comes back unchanged.
        QCOMPARE(LocalizedText::both(QStringLiteral("x")).forGirl(), LocalizedText::both(QStringLiteral("x")));
        QVERIFY_THROWS_EXCEPTION(TypeError, LocalizedText::fromJson(parse(R"({"ar":"a","arGirl":3})")));
        // The types are right here, but a girl's form has no Arabic text to stand beside, so this
        // is a FormatError and not a TypeError.
        QVERIFY_THROWS_EXCEPTION(FormatError, LocalizedText::fromJson(parse(R"({"en":"a","arGirl":"b"})")));

        const Lesson lesson = Lesson::fromJson(object(R"({"id":"l1","title":"T",
            "intro":{"ar":"جاهز؟","arGirl":"جاهزة؟","en":"Ready?"},
            "activities":[{"type":"multipleChoice","prompt":{"ar":"اختار","arGirl":"اختاري","en":"Pick"},
              "pool":[{"q":{"ar":"عُدّ","arGirl":"عُدّي","en":"Count"},"answer":0,
                       "options":[{"ar":"إنت","arGirl":"إنتي","en":"you"},"هو"],
                       "hint":{"ar":"بص","arGirl":"بصّي","en":"Look"}}]}]})"));
        // forGirl returns a changed copy. The original still has the boy's intro, as checked
        // below, so one loaded lesson can serve both.
        const Lesson forGirl = lesson.forGirl();
        QCOMPARE(forGirl.intro.ar, QStringLiteral("جاهزة؟"));
        QCOMPARE(forGirl.activities.at(0).prompt.ar, QStringLiteral("اختاري"));
        QCOMPARE(lesson.intro.ar, QStringLiteral("جاهز؟"));
        // Starts from the same seed on every call, so both lessons go through the same random
        // choices and differ only in their wording.
        const auto firstQuestion = [](const Lesson& l) {
            Random random{1};
            return buildQuestions(l.activities.at(0), random).at(0);
        };
        const Question girl = firstQuestion(forGirl);
        const Question boy = firstQuestion(lesson);
        // The pool item's own question takes the place of the activity's prompt, so اختاري is not
        // expected here.
        QCOMPARE(girl.as<ChoiceQuestion>()->prompt.ar, QStringLiteral("عُدّي"));
        QCOMPARE(girl.hint()->ar, QStringLiteral("بصّي"));
        QCOMPARE(girl.hint()->en, QStringLiteral("Look"));
        QCOMPARE(boy.as<ChoiceQuestion>()->prompt.ar, QStringLiteral("عُدّ"));
        QCOMPARE(boy.hint()->ar, QStringLiteral("بص"));
        QStringList girlOptions;
        // Collects the options and looks for the girl's form anywhere among them, so the test does
        // not depend on their order. An option without text adds an empty string.
        for (const ChoiceOption& option : girl.as<ChoiceQuestion>()->options)
            girlOptions.append(option.text ? option.text->display(AppLang::ar) : QString());
        QVERIFY2(girlOptions.contains(QStringLiteral("إنتي")), qPrintable(girlOptions.join(',')));
    }

    void subjects()
    {
        QCOMPARE(subjectFromName("science"), Subject::science);
        // An unknown name falls back to math instead of failing, unlike an unknown activity type.
        QCOMPARE(subjectFromName("art"), Subject::math);
        QCOMPARE(name(Subject::english), QStringLiteral("english"));
        QCOMPARE(emoji(Subject::math), QStringLiteral("🔢"));
        QCOMPARE(color(Subject::english), quint32(0xFFFF8A3D));
        QCOMPARE(label(Subject::science).display(AppLang::ar), QStringLiteral("العلوم"));
    }

    // The first activity gives only a type and a fractional count, the second a type and a prompt,
    // so between them they show what each left-out field becomes.
    void defaultsOfTheSchema()
    {
        const SubjectContent content = SubjectContent::fromJson(object(R"({
            "grade": 1, "subject": "math",
            "units": [{"id": "u1", "lessons": [)" "{\"id\":\"l1\",\"activities\":[{\"type\":\"spellWord\",\"count\":4.9},"
                                                   "{\"type\":\"dragMatch\",\"prompt\":\"match\"}]}" R"(]}]})"));
        const CurriculumUnit& unit = content.units.at(0);
        QCOMPARE(unit.emoji, QStringLiteral("📘"));
        QCOMPARE(unit.title, LocalizedText{});
        const Lesson& lesson = unit.lessons.at(0);
        QCOMPARE(lesson.emoji, QStringLiteral("⭐"));
        QVERIFY(lesson.intro.isEmpty());
        const ActivitySpec& spell = lesson.activities.at(0);
        QCOMPARE(spell.type, ActivityType::spellWord);
        // A fractional count is cut, not rounded: 4.9 gives 4. The second activity has no count
        // and gets 6.
        QCOMPARE(spell.count, 4);
        QVERIFY(!spell.generator);
        QVERIFY(spell.params.isEmpty() && spell.pool.isEmpty() && spell.groups.isEmpty());
        QVERIFY(spell.prompt.isEmpty());
        const ActivitySpec& match = lesson.activities.at(1);
        QCOMPARE(match.count, 6);
        // A prompt given as a plain string serves both languages.
        QCOMPARE(match.prompt.display(AppLang::en), QStringLiteral("match"));
    }

    void activityReadsEveryField()
    {
        const ActivitySpec spec = ActivitySpec::fromJson(object(R"({
            "type":"sortIntoGroups","prompt":{"ar":"رتّب","en":"Sort"},"count":3,"generator":"evenOdd",
            "params":{"max":20,"regroup":true},"pool":[{"item":"cat","group":0}],
            "groups":[{"label":"A"},{"label":"B","emoji":"🐟"}]})"));
        QCOMPARE(spec.type, ActivityType::sortIntoGroups);
        QCOMPARE(spec.prompt.display(AppLang::ar), QStringLiteral("رتّب"));
        QCOMPARE(spec.generator, std::optional<QString>(QStringLiteral("evenOdd")));
        QCOMPARE(spec.params.value("max").toInt(), 20);
        QCOMPARE(spec.pool.size(), 1);
        QCOMPARE(spec.groups.at(1).value("emoji").toString(), QStringLiteral("🐟"));
        // Turning a type into its name and back must give the same type, so a name changed on one
        // side only fails here.
        for (ActivityType t : {ActivityType::multipleChoice, ActivityType::balloonPop, ActivityType::dragMatch,
                               ActivityType::sortIntoGroups, ActivityType::numberLine, ActivityType::spellWord,
                               ActivityType::listenAndPick})
            QCOMPARE(activityTypeFromName(name(t)), t);
    }

    // A row with a message expects a FormatError with exactly that text. An empty message expects
    // a TypeError, whose wording is left open.
    void loadingErrors_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("message"); // empty: any type error
        QTest::newRow("unknown type") << R"({"type":"colouring"})" << R"(Unknown activity type "colouring")";
        QTest::newRow("type case matters") << R"({"type":"MultipleChoice"})" << R"(Unknown activity type "MultipleChoice")";
        QTest::newRow("missing type") << R"({"prompt":"x"})" << "";
        QTest::newRow("count is text") << R"({"type":"spellWord","count":"3"})" << "";
        QTest::newRow("params is a list") << R"({"type":"spellWord","params":[1]})" << "";
        QTest::newRow("pool item not object") << R"({"type":"spellWord","pool":["cat"]})" << "";
        QTest::newRow("generator is number") << R"({"type":"numberLine","generator":3})" << "";
    }

    void loadingErrors()
    {
        QFETCH(QString, json);
        QFETCH(QString, message);
        const QJsonObject o = json::parseDocument(json.toUtf8()).toObject();
        try {
            ActivitySpec::fromJson(o);
            // Reached only when nothing was thrown, so JSON that loads by mistake can't pass.
            QFAIL("loading must fail");
        } catch (const FormatError& e) {
            // Also fails the rows that expect a TypeError, since their empty message won't equal a
            // real one.
            QCOMPARE(e.message(), message);
        } catch (const TypeError& e) {
            QVERIFY2(message.isEmpty(), qPrintable(e.message()));
        }
    }

    void structureErrorsAndTolerances()
    {
        // The subject's name is not checked against the list.
        const QByteArray lesson(kMinimalLesson);
        // "art" loads although subjectFromName knows no such subject, because the content keeps
        // the name as written.
        const SubjectContent odd = SubjectContent::fromJson(
            object(QByteArray(R"({"grade":2,"subject":"art","units":[{"id":"u","lessons":[)" + lesson + "]}]}")));
        QCOMPARE(odd.allLessons().size(), 1);
        // Only types are validated: a bad answer index loads.
        QCOMPARE(odd.units.at(0).lessons.at(0).activities.at(0).pool.size(), 1);

        // Each entry has one fault: a required field missing (grade, units, an id, lessons or
        // activities) or one of the wrong type (grade as text, subject or emoji as a number, a
        // unit that is no object). Keep it to one per entry, or a second fault could hide that the
        // first is no longer noticed.
        const QList<QByteArray> broken{
            R"({"subject":"math","units":[]})",
            R"({"grade":"1","subject":"math","units":[]})",
            R"({"grade":1,"subject":3,"units":[]})",
            R"({"grade":1,"subject":"math"})",
            R"({"grade":1,"subject":"math","units":[{"lessons":[]}]})",
            R"({"grade":1,"subject":"math","units":[{"id":"u"}]})",
            R"({"grade":1,"subject":"math","units":[{"id":"u","lessons":[{"activities":[]}]}]})",
            R"({"grade":1,"subject":"math","units":[{"id":"u","lessons":[{"id":"l"}]}]})",
            R"({"grade":1,"subject":"math","units":[{"id":"u","emoji":5,"lessons":[]}]})",
            R"({"grade":1,"subject":"math","units":[7]})",
        };
        for (const QByteArray& json : broken)
            QVERIFY_THROWS_EXCEPTION(TypeError, SubjectContent::fromJson(object(json)));
    }

    // The id "a" appears in both units on purpose. The full list keeps both in unit order, while a
    // lookup returns the first, so the later one can't be reached by id.
    void lessonLookup()
    {
        const SubjectContent content = SubjectContent::fromJson(object(R"({"grade":1,"subject":"math","units":[
            {"id":"u1","lessons":[{"id":"a","title":"first a","activities":[]},{"id":"b","activities":[]}]},
            {"id":"u2","lessons":[{"id":"a","title":"second a","activities":[]},{"id":"c","activities":[]}]}]})"));
        QStringList ids;
        for (const Lesson& l : content.allLessons())
            ids << l.id;
        QCOMPARE(ids, (QStringList{"a", "b", "a", "c"}));
        QCOMPARE(content.lessonById("a")->title.display(AppLang::en), QStringLiteral("first a"));
        QCOMPARE(content.lessonById("c")->id, QStringLiteral("c"));
        // Ids are compared with their case, so "A" does not find "a". A failed lookup gives an
        // empty result and does not throw.
        QVERIFY(!content.lessonById("A"));
        QVERIFY(!content.lessonById("zzz"));
    }
};

// Nothing here uses widgets, so a main without a GUI application is enough and the test runs
// without a display.
QTEST_GUILESS_MAIN(TestCurriculum)
#include "test_curriculum.moc"
