// The contract between an activity and its host: every activity plays on a
// host that is no lesson, announces once after the first frame, follows the
// host's language, and reports the first try once, ActivityBase::kDoneDelayMs
// after the finishing answer. The question view makes one view per shape.

#include "core/theme.h"
#include "fake_activity_host.h"
#include "features/games/balloon/balloon_pop.h"
#include "features/games/choice/choice_activity.h"
#include "widgets/prompt_text.h"
#include "features/games/common/question_view.h"
#include "features/games/match_sort/match_activity.h"
#include "features/games/match_sort/sort_activity.h"
#include "features/games/number_line/number_line_activity.h"
#include "features/games/spell/spell_activity.h"
#include "platform/asset_bundle.h"

#include <QtTest>

#include <memory>

using namespace tiko;

namespace {

// Arabic comes first and English second, so the host's language decides which of the two a test
// sees: "Pick one" in English, the other after a switch to Arabic.
const LocalizedText kPrompt = LocalizedText::of(QStringLiteral("اختار"), QStringLiteral("Pick one"));
const LocalizedText kHint = LocalizedText::of(QStringLiteral("فكّر"), QStringLiteral("Think"));

// Option index 1, the number 2, is the right one, so tapOption(1) solves the question. The
// optional word is what turns it into a listening question: with "cat" the view announces askWord
// instead of the prompt.
ChoiceQuestion choice(std::optional<QString> word = std::nullopt)
{
    ChoiceQuestion q;
    q.prompt = kPrompt;
    q.options = {ChoiceOption::ofNumber(1), ChoiceOption::ofNumber(2), ChoiceOption::ofNumber(3)};
    q.answerIndex = 1;
    q.word = word;
    q.hint = kHint;
    return q;
}

MatchQuestion match()
{
    MatchQuestion q;
    q.prompt = kPrompt;
    q.pairs = {{ChoiceOption::ofNumber(1), ChoiceOption::ofNumber(10)}};
    return q;
}

// The second value of an item is an index into groups, so with a single group the only valid value
// is 0.
SortQuestion sort()
{
    SortQuestion q;
    q.prompt = kPrompt;
    q.groups = {{LocalizedText::of(QStringLiteral("أ"), QStringLiteral("A")), QString()}};
    q.items = {{ChoiceOption::ofNumber(1), 0}};
    return q;
}

// The letters are stored out of order, "b" then "a", so the word "ab" takes tile 1 first and tile
// 0 second. There is no prompt: the view announces the word itself.
SpellQuestion spell()
{
    SpellQuestion q;
    q.word = QStringLiteral("ab");
    q.emoji = QStringLiteral("🌳");
    q.letters = {QStringLiteral("b"), QStringLiteral("a")};
    return q;
}

// The line runs 0, 1, 2, 3, 4 with the target in the middle, which leaves a wrong value on either
// side for the mistake test.
NumberLineQuestion numberLine()
{
    NumberLineQuestion q;
    q.prompt = kPrompt;
    q.min = 0;
    q.max = 4;
    q.step = 1;
    q.target = 2;
    return q;
}

// The question of each row of the data tables, and its activity type.
Question questionFor(const QString& row)
{
    if (row == QLatin1String("listen"))
        return choice(QStringLiteral("cat"));
    if (row == QLatin1String("match"))
        return match();
    if (row == QLatin1String("sort"))
        return sort();
    if (row == QLatin1String("spell"))
        return spell();
    if (row == QLatin1String("number line"))
        return numberLine();
    // The balloon row ends up here as well as the choice row. Both play the same ChoiceQuestion,
    // and only the type from typeFor() tells their views apart.
    return choice();
}

// Must stay in step with questionFor(): the factory receives the type and the question separately,
// so a new row needs a matching branch in both functions. A row named in neither falls through to
// a plain multiple choice.
ActivityType typeFor(const QString& row)
{
    if (row == QLatin1String("listen"))
        return ActivityType::listenAndPick;
    if (row == QLatin1String("balloon"))
        return ActivityType::balloonPop;
    if (row == QLatin1String("match"))
        return ActivityType::dragMatch;
    if (row == QLatin1String("sort"))
        return ActivityType::sortIntoGroups;
    if (row == QLatin1String("spell"))
        return ActivityType::spellWord;
    if (row == QLatin1String("number line"))
        return ActivityType::numberLine;
    return ActivityType::multipleChoice;
}

// The order of the members matters. They are built from top to bottom and destroyed in reverse, so
// the view goes first, while its host, its question and the list its callback writes to still
// exist.
struct Made {
    test::FakeActivityHost host;
    QList<bool> done;
    Question question; // the view holds it by reference
    std::unique_ptr<ActivityBase> view;

    // The callback captures this, so a Made has to stay at the address where it was built.
    explicit Made(const QString& row)
        : question(questionFor(row)),
          view(createQuestionView(host, typeFor(row), question, [this](bool firstTry) { done.append(firstTry); }))
    {
        view->resize(800, 500);
    }
};

} // namespace

class TestActivityHost : public QObject {
    Q_OBJECT
private slots:
    // The views measure their texts: without a font (Windows offscreen has none) they cannot.
    void initTestCase() { QVERIFY(loadAppFonts(AssetBundle().root() + QStringLiteral("/fonts")) > 0); }
    void everyShapeHasItsView_data();
    void everyShapeHasItsView();
    void announcesOnceAfterTheFirstFrame_data();
    void announcesOnceAfterTheFirstFrame();
    void reportsTheFirstTryAfterTheDoneDelay();
    void aMistakeIsNoFirstTry();
    void aViewGoneBeforeTheDelayReportsNothing();
    void textsFollowTheHostsLanguage();
};

// The row names do double duty: the test reads them back with currentDataTag() and passes them to
// Made, which picks question and type by them. Renaming a row here without changing those
// functions would quietly test a multiple choice.
void TestActivityHost::everyShapeHasItsView_data()
{
    QTest::addColumn<QString>("view");
    QTest::newRow("choice") << "tiko::ChoiceActivity";
    QTest::newRow("listen") << "tiko::ChoiceActivity";
    QTest::newRow("balloon") << "tiko::BalloonPopActivity";
    QTest::newRow("match") << "tiko::MatchActivity";
    QTest::newRow("sort") << "tiko::SortActivity";
    QTest::newRow("spell") << "tiko::SpellActivity";
    QTest::newRow("number line") << "tiko::NumberLineActivity";
}

void TestActivityHost::everyShapeHasItsView()
{
    QFETCH(QString, view);
    Made made(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(made.view);
    // The meta-object gives the class of the object actually made, with its namespace, although
    // the pointer is to ActivityBase.
    QCOMPARE(QString::fromLatin1(made.view->metaObject()->className()), view);
}

void TestActivityHost::announcesOnceAfterTheFirstFrame_data()
{
    QTest::addColumn<QString>("announced");
    QTest::newRow("choice") << "ask: Pick one";
    QTest::newRow("listen") << "askWord: cat";
    QTest::newRow("balloon") << "ask: Pick one";
    QTest::newRow("match") << "ask: Pick one";
    QTest::newRow("sort") << "ask: Pick one";
    QTest::newRow("spell") << "askWord: ab";
    QTest::newRow("number line") << "ask: Pick one";
}

void TestActivityHost::announcesOnceAfterTheFirstFrame()
{
    QFETCH(QString, announced);
    Made made(QString::fromLatin1(QTest::currentDataTag()));
    // Building and sizing the view must not announce anything yet. Advancing by 0 then runs what
    // is due at once, and the further minute shows that no repeat is waiting on a timer.
    QVERIFY(made.host.calls.isEmpty());
    made.host.advance(0);
    QCOMPARE(made.host.calls, QStringList{announced});
    made.host.advance(60'000);
    QCOMPARE(made.host.calls, QStringList{announced});
}

void TestActivityHost::reportsTheFirstTryAfterTheDoneDelay()
{
    // Declared before the view, like the host and the list, so that all three outlive it.
    const ChoiceQuestion q = choice();
    test::FakeActivityHost host;
    QList<bool> done;
    ChoiceActivity view(host, q, [&done](bool firstTry) { done.append(firstTry); });
    host.advance(0);
    // Drops the opening announcement, so the comparison below sees only what the tap causes.
    host.calls.clear();
    view.tapOption(1);
    QCOMPARE(host.calls, QStringList{QStringLiteral("correct")});
    // One millisecond short of the delay nothing may be reported, and the next millisecond brings
    // the report. Together the two steps pin the delay exactly.
    host.advance(ActivityBase::kDoneDelayMs - 1);
    QVERIFY(done.isEmpty());
    host.advance(1);
    QCOMPARE(done, QList<bool>{true});
    // Tapping the right option again after the end must neither report a second time nor count as
    // a mistake, even after twice the delay.
    view.tapOption(1);
    host.advance(ActivityBase::kDoneDelayMs * 2);
    QCOMPARE(done, QList<bool>{true});
    QCOMPARE(view.mistakes(), 0);
}

void TestActivityHost::aMistakeIsNoFirstTry()
{
    const NumberLineQuestion q = numberLine();
    test::FakeActivityHost host;
    QList<bool> done;
    NumberLineActivity view(host, q, [&done](bool firstTry) { done.append(firstTry); });
    host.advance(0);
    host.calls.clear();
    // Both 1 and 3 miss the target 2. The host hears the first miss as wrong and the second as
    // reveal, and the right value still has to be tapped to finish. Two mistakes then make the
    // report false.
    view.tapValue(1);
    view.tapValue(3);
    view.tapValue(2);
    QCOMPARE(host.calls, (QStringList{QStringLiteral("wrong: "), QStringLiteral("reveal"), QStringLiteral("correct")}));
    QCOMPARE(view.mistakes(), 2);
    host.advance(ActivityBase::kDoneDelayMs);
    QCOMPARE(done, QList<bool>{false});
}

void TestActivityHost::aViewGoneBeforeTheDelayReportsNothing()
{
    const SpellQuestion q = spell();
    test::FakeActivityHost host;
    QList<bool> done;
    auto view = std::make_unique<SpellActivity>(host, q, [&done](bool firstTry) { done.append(firstTry); });
    host.advance(0);
    view->tapTile(1);
    view->tapTile(0);
    // Shows that the word was finished and a report was due, since otherwise the empty list at the
    // end would prove nothing.
    QVERIFY(view->isComplete());
    view.reset();
    host.advance(ActivityBase::kDoneDelayMs);
    QVERIFY(done.isEmpty());
}

void TestActivityHost::textsFollowTheHostsLanguage()
{
    const MatchQuestion q = match();
    test::FakeActivityHost host;
    // An empty callback will do here, because no answer is given and so nothing is ever reported.
    auto view = std::make_unique<MatchActivity>(host, q, ActivityBase::OnDone());
    auto* prompt = view->findChild<PromptText*>();
    QVERIFY(prompt);
    QCOMPARE(prompt->text(), QStringLiteral("Pick one"));
    host.setLang(AppLang::ar, true);
    QCOMPARE(prompt->text(), QStringLiteral("اختار"));
    // A view that is gone is not called.
    view.reset();
    host.setLang(AppLang::en, false);
}

QTEST_MAIN(TestActivityHost)
#include "test_activity_host.moc"
