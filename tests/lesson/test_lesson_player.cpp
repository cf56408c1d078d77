/*
 * Plays lessons through LessonPlayer with no view, checking what the child would see and hear. The
 * tests take the view's part: they call begin(), ask(), correct() or wrong(), and onQuestionDone()
 * in the order a view would. Time passes only when the rig's clock is advanced, and a spoken line
 * ends early only when a test finishes it on the recording narrator. That makes waits, re-prompts
 * and cancelled lines checkable to the millisecond. Results are read from the player's own state,
 * the recorded speech and sounds, and the active profile's stars.
 */
#include "content/tiko_lines.h"
#include "core/providers/providers.h"
#include "core/voice_providers.h"
#include "fake_narrator.h"
#include "features/lesson/lesson_player.h"
#include "models/scoring.h"
#include "memory_store.h"
#include "models/json_read.h"
#include "screen_rig.h"

#include <QtTest>

using namespace tiko;
using namespace Qt::StringLiterals;

namespace {

// Two units; the first lesson has two activities of two questions each,
// all four with the same prompt "Which?".
const char* const kContent = R"({"grade":1,"subject":"math","units":[
  {"id":"u1","lessons":[
    {"id":"l1","intro":{"ar":"يلا نعد","en":"Count with me"},"activities":[
      {"type":"multipleChoice","prompt":{"ar":"أنهي؟","en":"Which?"},"count":2,
       "pool":[{"options":[1,2],"answer":0},{"options":[3,4],"answer":1}]},
      {"type":"multipleChoice","prompt":{"ar":"أنهي؟","en":"Which?"},"count":2,
       "pool":[{"options":[5,6],"answer":0},{"options":[7,8],"answer":1}]}]},
    {"id":"l2","activities":[{"type":"listenAndPick","count":1,"pool":[{"word":"cat","emoji":"🐱"},{"word":"dog","emoji":"🐶"}]}]}]},
  {"id":"u2","lessons":[
    {"id":"l3","activities":[{"type":"multipleChoice","count":0,"pool":[{"options":[1,2],"answer":0}]},
                              {"type":"multipleChoice","prompt":"Last","count":1,"pool":[{"options":[1,2],"answer":0}]}]},
    {"id":"broken","activities":[{"type":"multipleChoice"}]}]}]})";

// Animations run: the player is tested on its own, with no view.
struct Rig : test::ScreenRig {
    // The whole subject is kept, not just one lesson, because the player needs the units around
    // its lesson to find the next one.
    SubjectContent content = SubjectContent::fromJson(json::parseDocument(kContent).toObject());

    Rig() : ScreenRig(Motion::running) { }

    std::unique_ptr<LessonPlayer> player(const QString& lessonId, Subject subject = Subject::math)
    {
        // The lookup result is dereferenced unchecked, so lessonId must be one in kContent. The
        // tests declare the player after the rig, so it is destroyed before the clock and narrator
        // it was built with.
        return std::make_unique<LessonPlayer>(container, subject, *content.lessonById(lessonId), content);
    }
};

// What an activity view does for a question answered right.
void answerRight(Rig& rig, LessonPlayer& player, bool firstTry = true)
{
    // The 1100 ms stand for the pause a view leaves between the praise and the next question.
    // firstTry is the view's word on whether there was a miss before; the star count rests on it.
    player.correct();
    rig.clock->advance(1100);
    player.onQuestionDone(firstTry);
}

// The narrator records each line as its language, a colon and the text, so a comparison checks the
// voice's language as well.
const QString kWhich = QStringLiteral("ar: أنهي؟");

} // namespace

class TestLessonPlayer : public QObject {
    Q_OBJECT

private slots:
    void scoring_data()
    {
        QTest::addColumn<int>("firstTry");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("stars");
        // The rows sit on both sides of the step from one star to two: 6 of 10 earns two, 5 of 10
        // only one. A finished lesson never gets zero stars, and a total of 0 must give one star
        // too instead of failing on the division.
        QTest::newRow("9 of 10") << 9 << 10 << 3;
        QTest::newRow("6 of 10") << 6 << 10 << 2;
        QTest::newRow("5 of 10") << 5 << 10 << 1;
        QTest::newRow("0 of 4") << 0 << 4 << 1;
        QTest::newRow("none") << 0 << 0 << 1;
    }

    void scoring()
    {
        QFETCH(int, firstTry);
        QFETCH(int, total);
        QFETCH(int, stars);
        QCOMPARE(scoreStars(firstTry, total), stars);
    }

    // The child the lesson is played for decides the Arabic Tiko speaks:
    // a girl hears the girl's form of the lesson's texts and of the phrase
    // book; a boy, and a child nobody chose for, the texts as written.
    void aGirlIsSpokenToAsAGirl_data()
    {
        QTest::addColumn<QString>("gender");
        QTest::newRow("not chosen") << QString();
        QTest::newRow("boy") << "boy";
        QTest::newRow("girl") << "girl";
    }
    void aGirlIsSpokenToAsAGirl()
    {
        QFETCH(QString, gender);
        const bool girl = gender == "girl";
        Rig rig;
        // The child is added before the player is built, because the questions checked below
        // already carry the child's form right after construction.
        rig.profiles().add("Salma", "🐱", 1, genderFromName(gender));
        // In g1 the intro, the activity prompt and the question each have a girl's form. g2 has a
        // generator instead of a pool, so its Arabic comes from the program and not from this
        // text.
        const SubjectContent content = SubjectContent::fromJson(json::parseDocument(R"({"grade":1,"subject":"math",
          "units":[{"id":"u1","lessons":[{"id":"g1","intro":{"ar":"جاهز؟","arGirl":"جاهزة؟","en":"Ready?"},
            "activities":[{"type":"multipleChoice","count":1,"prompt":{"ar":"اختار","arGirl":"اختاري","en":"Pick"},
              "pool":[{"options":[1,2],"answer":0,"q":{"ar":"عُدّ","arGirl":"عُدّي","en":"Count"}}]}]},
            {"id":"g2","activities":[{"type":"multipleChoice","count":1,"generator":"addWithin"}]}]}]})")
                                                                    .toObject());
        LessonPlayer player(rig.container, Subject::math, *content.lessonById("g1"), content);
        // The intro is spoken on the first frame, not in the constructor; advancing by 0 runs that
        // frame.
        rig.clock->advance(0);
        QCOMPARE(rig.narrator->spoken, QStringList{girl ? u"ar: جاهزة؟"_s : u"ar: جاهز؟"_s});
        // The question's own "q" text wins over the activity's "prompt".
        QCOMPARE(player.questions().at(0).at(0).as<ChoiceQuestion>()->prompt.ar, girl ? u"عُدّي"_s : u"عُدّ"_s);
        {
            // Generated questions too.
            LessonPlayer generated(rig.container, Subject::math, *content.lessonById("g2"), content);
            QCOMPARE(*generated.questions().at(0).at(0).hint()->ar,
                     girl ? u"ابدأي بالرقم الكبير وعُدّي لقدام."_s : u"ابدأ بالرقم الكبير وعُدّ لقدام."_s);
        }

        // Phrase-book lines come in the child's form; English is one for all.
        const auto saidTo = [girl](const LocalizedText& line) { return girl ? line.forGirl() : line; };
        // The test does not fix which line of the book is picked. The English text is the same in
        // both forms, so it identifies the line, and the Arabic is then compared with the form
        // expected for this child. A line not in the book fails.
        const auto inForm = [&](const QList<LocalizedText>& book, const LocalizedText& shown) {
            for (const LocalizedText& line : book)
                if (line.en == shown.en)
                    return saidTo(line).ar == shown.ar;
            return false;
        };
        player.begin();
        player.wrong(std::nullopt);
        QVERIFY2(inForm(TikoLines::encourageLines(), player.bubble()), qPrintable(*player.bubble().ar));
        player.revealAnswer();
        QCOMPARE(player.bubble().ar, TikoLines::rightAnswer(girl ? Gender::girl : Gender::boy).ar);
        // Compares with the literal words as well, since a book whose two forms were equal would
        // pass the line above. The girl must get exactly this text and the others must not.
        QCOMPARE(player.bubble().ar == u"بصّي، دي الإجابة الصح. دوسي عليها!"_s, girl);
        // g1 has a single question, so this ends the lesson. It is reported as a first try in
        // spite of the wrong() above, which makes it 1 of 1 and three stars.
        answerRight(rig, player);
        QCOMPARE(player.stage(), LessonPlayer::Stage::results);
        QCOMPARE(player.bubble().ar, saidTo(TikoLines::results(3)).ar);
        QCOMPARE(player.bubble().ar == u"واو! تلات نجوم! إنتي عبقرية!"_s, girl);
        // Ten rounds, so that more than one praise line can come up and be checked.
        for (int i = 0; i < 10; ++i) {
            player.correct();
            QVERIFY2(inForm(TikoLines::praiseLines(), player.bubble()), qPrintable(*player.bubble().ar));
        }
    }

    void wholeLessonInOrder()
    {
        Rig rig;
        rig.profiles().add("Salma", "🐱", 1);
        auto player = rig.player("l1");
        QCOMPARE(player->stage(), LessonPlayer::Stage::intro);
        // Two activities with a count of 2 each.
        QCOMPARE(player->totalQuestions(), 4);
        QCOMPARE(player->mood(), TikoMood::talking);
        QVERIFY(rig.narrator->spoken.isEmpty());
        rig.clock->advance(0); // the first frame
        QCOMPARE(rig.narrator->spoken, QStringList{"ar: يلا نعد"});
        QCOMPARE(player->bubble().display(AppLang::en), QStringLiteral("Count with me"));
        // The narrator was not told to finish, so the talking mood must end by time alone.
        rig.clock->advance(3000);
        QCOMPARE(player->mood(), TikoMood::idle);

        player->begin();
        QCOMPARE(rig.sfx->played, QList<Sfx>{Sfx::tap});
        QCOMPARE(player->stage(), LessonPlayer::Stage::playing);
        QCOMPARE(player->progress(), 0.0);
        player->ask(LocalizedText::of("أنهي؟", "Which?"));
        QCOMPARE(rig.narrator->last(), kWhich);

        // The praise is said at once; the next prompt, the same text, is only shown.
        answerRight(rig, *player);
        // Only the language is compared because the praise line can vary; the next check confirms
        // that it comes from the book.
        QCOMPARE(rig.narrator->last().left(3), QStringLiteral("ar:"));
        QVERIFY(TikoLines::praiseLines().contains(player->bubble()));
        QCOMPARE(player->questionIndex(), 1);
        // The count is kept so that the check after the 6 s shows that the repeated prompt was not
        // merely delayed behind the praise.
        const int spokenBefore = int(rig.narrator->spoken.size());
        player->ask(LocalizedText::of("أنهي؟", "Which?"));
        QCOMPARE(player->mood(), TikoMood::idle);
        QCOMPARE(player->bubble().display(AppLang::ar), QStringLiteral("أنهي؟"));
        rig.clock->advance(6000);
        QCOMPARE(rig.narrator->spoken.size(), spokenBefore);

        // A new activity reads its first prompt although the text is the same.
        answerRight(rig, *player, false);
        QCOMPARE(player->activityIndex(), 1);
        // Two of four questions are done. The one missed at first counts towards progress just the
        // same; it only costs stars.
        QCOMPARE(player->progress(), 0.5);
        player->ask(LocalizedText::of("أنهي؟", "Which?"));
        // The praise is still being said, so the new prompt waits. Ending the praise is what lets
        // it be read.
        rig.narrator->finishCurrent(); // the praise ends
        QCOMPARE(rig.narrator->last(), kWhich);
        answerRight(rig, *player);
        player->ask(LocalizedText::of("أنهي؟", "Which?"));
        answerRight(rig, *player);

        // 3 of 4 on the first try: 2 stars, recorded; the results line waits
        // for the praise, at most 5 s.
        QCOMPARE(player->stage(), LessonPlayer::Stage::results);
        QCOMPARE(player->stars(), 2);
        QCOMPARE(player->progress(), 1.0);
        QCOMPARE(rig.sfx->played.last(), Sfx::star);
        QCOMPARE(player->mood(), TikoMood::happy);
        QCOMPARE(player->bubble(), TikoLines::results(2));
        // The result is in the profile as soon as the results stage is reached, before its line
        // has been spoken.
        QCOMPARE(rig.profiles().state().active()->starsFor("l1"), 2);
        QVERIFY(!player->gotSticker()); // 0 -> 2 stars crosses no multiple of 3
        // The bubble already shows the results line while the praise is still heard, so the text
        // and the voice differ at this point.
        QVERIFY(rig.narrator->last() != QStringLiteral("ar: ") + TikoLines::results(2).display(AppLang::ar));
        // No test call ends the praise here, so this runs into the 5 s limit, after which the line
        // is spoken anyway.
        rig.clock->advance(5000);
        QCOMPARE(rig.narrator->last(), QStringLiteral("ar: ") + TikoLines::results(2).display(AppLang::ar));

        // Play again: a fresh run with new keys, read from the intro again.
        const QString oldKey = player->questionKey();
        player->playAgain();
        QCOMPARE(player->stage(), LessonPlayer::Stage::intro);
        QCOMPARE(player->progress(), 0.0);
        QVERIFY(player->questionKey() != oldKey);
        rig.clock->advance(0);
        QCOMPARE(rig.narrator->last(), QStringLiteral("ar: يلا نعد"));
    }

    void stickerAndBetterReplay()
    {
        Rig rig;
        rig.profiles().add("Salma", "🐱", 1);
        // These stars from another lesson bring the total near a multiple of 3: three more take it
        // from 2 to 5 and pass 3, which earns the sticker.
        rig.profiles().recordResult("other", 2, 2, 2); // 2 stars already
        auto player = rig.player("l3");
        player->begin();
        QCOMPARE(player->totalQuestions(), 1); // the empty activity is skipped
        // The index is the activity's place in the content, so the skipped one still counts as 0.
        QCOMPARE(player->activityIndex(), 1);
        answerRight(rig, *player);
        QCOMPARE(player->stars(), 3);
        QVERIFY(player->gotSticker()); // 2 -> 5 stars
        QCOMPARE(rig.profiles().state().active()->totalStars(), 5);

        player->playAgain();
        player->begin();
        // A miss makes it 0 of 1, which is one star. The profile keeps the better 3 and still
        // counts the second play, and the sticker flag from the first run must be gone.
        answerRight(rig, *player, false); // 1 star now: nothing added
        QCOMPARE(player->stars(), 1);
        QVERIFY(!player->gotSticker());
        QCOMPARE(rig.profiles().state().active()->starsFor("l3"), 3);
        QCOMPARE(rig.profiles().state().active()->progress.find("l3")->plays, 2);
    }

    void repromptOnceAndTouchCancels()
    {
        Rig rig;
        auto player = rig.player("l1");
        // Lets the intro begin, so that finishCurrent() below has a line to end.
        rig.clock->advance(10);
        player->begin();
        rig.narrator->finishCurrent();
        player->ask(LocalizedText::of("أنهي؟", "Which?"));
        rig.narrator->finishCurrent(); // read
        // The 8 s wait runs from the end of the reading, not from ask(). Stopping 1 ms short and
        // then adding that millisecond pins the limit exactly.
        rig.clock->advance(7999);
        QCOMPARE(rig.narrator->spoken.count(kWhich), 1);
        rig.clock->advance(1);
        QCOMPARE(rig.narrator->spoken.count(kWhich), 2);
        rig.narrator->finishCurrent();
        // Far longer than another 8 s wait, so a second re-prompt would show up here.
        rig.clock->advance(30000);
        QCOMPARE(rig.narrator->spoken.count(kWhich), 2); // at most once per ask

        // A touch while waiting: no re-prompt for this question.
        answerRight(rig, *player);
        rig.narrator->finishCurrent();
        player->ask(LocalizedText::of("Another", "Another"));
        rig.narrator->finishCurrent();
        // Halfway through the 8 s wait. The touch must cancel it for good and not just restart it,
        // so the 20 s that follow stay silent.
        rig.clock->advance(4000);
        player->childTouched();
        rig.clock->advance(20000);
        QCOMPARE(rig.narrator->spoken.count("ar: Another"), 1);

        // A narrator that never finishes: the re-prompt is armed after 20 s.
        player->ask(LocalizedText::of("Third", "Third"));
        QCOMPARE(rig.narrator->spoken.count("ar: Third"), 1);
        // The first 20 s give up on the unfinished reading, and the usual 8 s wait starts only
        // then.
        rig.clock->advance(20000 + 8000);
        QCOMPARE(rig.narrator->spoken.count("ar: Third"), 2);
    }

    void anAnswerCancelsAWaitingPrompt()
    {
        Rig rig;
        auto player = rig.player("l1");
        rig.clock->advance(10);
        player->begin();
        player->correct(); // praise still being said
        player->ask(LocalizedText::of("Waiting", "Waiting"));
        // The praise has not ended, so the prompt is in the bubble but not yet spoken.
        QCOMPARE(rig.narrator->spoken.count("ar: Waiting"), 0);
        QCOMPARE(player->bubble().display(AppLang::ar), QStringLiteral("Waiting"));
        player->wrong(std::nullopt); // the child answers before it was read
        QVERIFY(TikoLines::encourageLines().contains(player->bubble()));
        QCOMPARE(player->mood(), TikoMood::encouraging);
        // Time enough for the waiting prompt to be read if wrong() had left it in the queue.
        rig.clock->advance(6000);
        QCOMPARE(rig.narrator->spoken.count("ar: Waiting"), 0);

        player->revealAnswer();
        QCOMPARE(player->mood(), TikoMood::thinking);
        // No child was chosen in this test, so the Arabic is the text as written, not the girl's
        // form.
        QCOMPARE(rig.narrator->last(), QStringLiteral("ar: بص، دي الإجابة الصح. دوس عليها!"));
        // The first sound is the tap from begin() and is left out. The rest come from correct(),
        // wrong() and revealAnswer(); the last plays the wrong sound too.
        QCOMPARE(rig.sfx->played.mid(1), (QList<Sfx>{Sfx::correct, Sfx::wrong, Sfx::wrong}));
    }

    void listenWordsCutInAndSpeakEnglish()
    {
        Rig rig;
        auto player = rig.player("l2");
        rig.clock->advance(10);
        player->begin();
        player->correct();
        const LocalizedText praise = player->bubble();
        // A word to listen to comes without a prompt text. It does not wait for the praise as a
        // prompt does, and it is spoken in English although this lesson's own language is Arabic.
        // The bubble keeps the praise, so the word is not given away in writing.
        player->ask(std::nullopt, QStringLiteral("cat"));
        QCOMPARE(rig.narrator->last(), QStringLiteral("en: cat")); // at once
        QCOMPARE(player->bubble(), praise);                         // unchanged
        QCOMPARE(player->mood(), TikoMood::talking);
        rig.narrator->finishCurrent();
        // The re-prompt works for words too: after 8 s without a touch the word is said again.
        rig.clock->advance(8000);
        QCOMPARE(rig.narrator->spoken.count("en: cat"), 2);
    }

    void englishLessonsSpeakEnglish()
    {
        Rig rig;
        // The same lesson as in the math tests; only the subject differs, so it is the subject
        // that chooses the language.
        auto player = rig.player("l1", Subject::english);
        QCOMPARE(player->lang(), AppLang::en);
        rig.clock->advance(0);
        QCOMPARE(rig.narrator->last(), QStringLiteral("en: Count with me"));
        QCOMPARE(rig.player("l1")->lang(), AppLang::ar);
    }

    void leavingStopsAndRecordsNothingEarly()
    {
        Rig rig;
        rig.profiles().add("Salma", "🐱", 1);
        {
            // The inner block destroys the player in the middle of a question, with the praise
            // unfinished and a prompt waiting behind it.
            auto player = rig.player("l3");
            player->begin();
            player->correct();
            player->ask(LocalizedText::of("x", "x"));
        } // left during the 1100 ms
        QCOMPARE(rig.narrator->stops, 1);
        // l3 has one question and it was answered right, but onQuestionDone() was never called, so
        // the lesson is not finished and earns nothing.
        QCOMPARE(rig.profiles().state().active()->starsFor("l3"), 0);
        rig.clock->advance(60000); // nothing left to run against a gone player
        // The destructor must also have cancelled its timers, for one left behind would call into
        // a destroyed player.
        QCOMPARE(rig.clock->pendingCount(), 0);
    }

    void nextLessonAndBrokenLessons()
    {
        Rig rig;
        QCOMPARE(rig.player("l2")->nextLesson()->id, QStringLiteral("l3")); // into the next unit
        // The last lesson of the last unit, so there is nothing to go on to.
        auto last = rig.player("broken");
        QVERIFY(!last->nextLesson());
        // An activity with neither generator nor pool: the error, no crash.
        QVERIFY(last->error().has_value());
        QVERIFY(!last->error()->isEmpty());
        // With an error set, begin() must not start playing, since there are no questions to show.
        last->begin();
        QCOMPARE(last->stage(), LessonPlayer::Stage::intro);
    }
};

// No widgets are used, so a core application is enough and the test needs no display.
QTEST_GUILESS_MAIN(TestLessonPlayer)
#include "test_lesson_player.moc"
