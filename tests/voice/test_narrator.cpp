/*
 * Tests the two narrators against a fake speech service, a fake audio player and a virtual clock.
 * TtsNarrator speaks through an engine it gets from a factory; HybridNarrator plays a clip when
 * the library has one for the sentence and otherwise hands the text to a TtsNarrator. The fakes
 * record calls as strings, so many tests compare whole lists in order. Time moves only through
 * scheduler.advance, and a test ends speech or a clip by hand. The last group makes engines hang,
 * to check deadlines, pauses and recovery.
 */
#include "core/narrator.h"
#include "core/voice/clip_id.h"

#include "fake_audio_player.h"
#include "fake_text_to_speech.h"

#include <QtTest>

using namespace tiko;
using namespace tiko::test;
using namespace Qt::StringLiterals;

namespace {

// Leaves gender and quality out of the map when empty, so the entry looks like one from an engine
// that does not report them, not like one with a blank value.
QVariantMap voice(const QString& name, const QString& locale, const QString& gender = {},
                  const QString& quality = {})
{
    QVariantMap v{{"name", name}, {"locale", locale}};
    if (!gender.isEmpty())
        v.insert("gender", gender);
    if (!quality.isEmpty())
        v.insert("quality", quality);
    return v;
}

// The factory of one fake service that can speak Egyptian Arabic and US English.
TtsNarrator::EngineFactory oneFake(FakeTextToSpeech*& made)
{
    // Captures the caller's pointer by reference and fills it when the factory runs, so that
    // pointer must outlive the factory. The narrator owns the service; the raw pointer is good
    // only while that engine lives.
    return [&made] {
        auto service = std::make_unique<FakeTextToSpeech>();
        service->availability = {{"ar-EG", true}, {"en-US", true}};
        made = service.get();
        return service;
    };
}

// A TtsNarrator over such a fake.
struct TtsFixture {
    TtsFixture()
    {
        narrator = std::make_unique<TtsNarrator>(oneFake(tts), scheduler);
        // The engine is made on first use, so without this call tts would still be null on the
        // next line. The set-up calls are not spent here: they wait for the first sentence.
        narrator->stop(); // makes the engine; the fake records nothing for it
        tts->calls.clear();
    }
    // Declared before the narrator and so destroyed after it, since the narrator works with this
    // scheduler for its whole life.
    VirtualScheduler scheduler;
    FakeTextToSpeech* tts = nullptr;
    std::unique_ptr<TtsNarrator> narrator;
};

// A HybridNarrator whose clip library is still loading until `loadLibrary`.
struct HybridFixture {
    HybridFixture()
    {
        auto audio = std::make_unique<FakeAudioPlayer>();
        // Kept before the player moves into the narrator, which owns it from then on.
        player = audio.get();
        narrator = std::make_unique<HybridNarrator>(std::make_unique<TtsNarrator>(oneFake(tts), scheduler),
                                                    library.future(), std::move(audio), scheduler);
        narrator->stop(); // makes the engine
        tts->calls.clear();
        player->calls.clear();
    }
    // The nullopt means no recordings folder, so only the clips passed in can be found. A sentence
    // waiting for the library goes on inside this call, which lets tests check the result right
    // after it.
    void loadLibrary(QHash<QString, QString> assetClips = {})
    {
        library.complete(ClipLibrary(std::move(assetClips), std::nullopt));
    }
    QStringList spoken() const { return tts->argumentsOf("speak"); }

    VirtualScheduler scheduler;
    Promise<ClipLibrary> library;
    FakeTextToSpeech* tts = nullptr;
    FakeAudioPlayer* player;
    std::unique_ptr<HybridNarrator> narrator;
};

// Engines made one after another, each hanging while `hangs` is set, as a
// speech server that accepts and never answers.
struct EngineMaker {
    // The lambda captures this, so the maker must outlive the narrator. The flag is read when an
    // engine is made: changing `hangs` affects later engines, while the current one is changed
    // through its own `hanging`.
    TtsNarrator::EngineFactory factory()
    {
        return [this] {
            auto service = std::make_unique<FakeTextToSpeech>();
            service->availability = {{"ar-EG", true}, {"en-US", true}};
            service->hanging = hangs;
            latest = service.get();
            ++made;
            return service;
        };
    }
    bool hangs = false;
    int made = 0;
    FakeTextToSpeech* latest = nullptr;
};

// A TtsNarrator whose engines hang from the start, as against a speech
// server that accepts and never answers.
struct HangingFixture {
    explicit HangingFixture(bool hangs = true)
    {
        engines.hangs = hangs;
        narrator = std::make_unique<TtsNarrator>(engines.factory(), scheduler);
    }
    // The engines and the scheduler come before the narrator so that both outlive it.
    EngineMaker engines;
    VirtualScheduler scheduler;
    std::unique_ptr<TtsNarrator> narrator;
};

// The warnings written while it lives.
class WarningLog {
public:
    // The instance is set before the handler goes in, and the handler is taken out before the
    // instance is cleared. Warnings caught here are not passed on, so QTest::ignoreMessage does
    // not see them, and the static pointer allows one log at a time.
    WarningLog() { s_current = this; m_previous = qInstallMessageHandler(handle); }
    ~WarningLog()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    QStringList lines;

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg && s_current)
            s_current->lines.append(message);
    }
    static inline WarningLog* s_current = nullptr;
    QtMessageHandler m_previous;
};

} // namespace

class TestNarrator : public QObject {
    Q_OBJECT

private slots:
    // ---- TtsNarrator ----

    void firstSentenceSetsUpTheServiceOnce()
    {
        TtsFixture f;
        f.narrator->speak(u"برافو عليك! 🎉"_s, AppLang::ar);
        // The first three calls are the one-time set-up. Then come the stop before the sentence,
        // the choice of language and voice, and the pitch once more, which belongs to the language
        // step. The second sentence in the same language needs only stop and speak.
        const QStringList first{
            "awaitSpeakCompletion false", "setPitch 1.45", "setSpeechRate 0.42", "stop",
            "isLanguageAvailable ar-EG", "setLanguage ar-EG", "voices", "setPitch 1.45", u"speak برافو عليك!"_s,
        };
        QCOMPARE(f.tts->calls, first);
        f.tts->calls.clear();
        f.narrator->speak(u"جميل أوي!"_s, AppLang::ar);
        QCOMPARE(f.tts->calls, (QStringList{"stop", u"speak جميل أوي!"_s}));
    }

    // Codes are asked in a fixed order until one is answered with true or the number 1; 0 and the
    // string "1" do not count. For {"ar-EG": 0, "ar-SA": "1", "ar": true} all three are asked and
    // "ar" is chosen. A query that fails ends the search with its own code, and when no code is
    // available the first one is used.
    void languageCodeChoice_data()
    {
        QTest::addColumn<QVariantMap>("answers"); // code -> answer; "error" fails the query
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("first available") << QVariantMap{{"ar-EG", true}} << QStringList{"ar-EG"} << "ar-EG";
        QTest::newRow("answer 1 counts") << QVariantMap{{"ar-EG", false}, {"ar-SA", 1}}
                                         << QStringList{"ar-EG", "ar-SA"} << "ar-SA";
        QTest::newRow("other answers do not") << QVariantMap{{"ar-EG", 0}, {"ar-SA", "1"}, {"ar", true}}
                                              << QStringList{"ar-EG", "ar-SA", "ar"} << "ar";
        QTest::newRow("a failed query takes that code") << QVariantMap{{"ar-EG", false}, {"ar-SA", "error"}}
                                                        << QStringList{"ar-EG", "ar-SA"} << "ar-SA";
        QTest::newRow("none: the first") << QVariantMap{}
                                         << QStringList{"ar-EG", "ar-SA", "ar", "ar-AE"} << "ar-EG";
    }
    void languageCodeChoice()
    {
        QFETCH(QVariantMap, answers);
        QFETCH(QStringList, asked);
        QFETCH(QString, chosen);
        TtsFixture f;
        // Drops the fixture's default answers, which would settle on ar-EG at the first question.
        f.tts->availability.clear();
        for (auto it = answers.cbegin(); it != answers.cend(); ++it) {
            // Only the word "error" becomes a failing query; the string "1" goes in as an answer
            // of the wrong type.
            if (it.value().typeId() == QMetaType::QString && it.value().toString() == "error")
                f.tts->failingCodes.insert(it.key());
            else
                f.tts->availability.insert(it.key(), it.value());
        }
        f.narrator->speak("مرحبا", AppLang::ar);
        QCOMPARE(f.tts->argumentsOf("isLanguageAvailable"), asked);
        QCOMPARE(f.tts->argumentsOf("setLanguage"), QStringList{chosen});

        // Remembered for the run: switching away and back asks nothing again.
        f.narrator->speak("Hello", AppLang::en);
        f.tts->calls.clear();
        f.narrator->speak("مرحبا", AppLang::ar);
        QCOMPARE(f.tts->argumentsOf("isLanguageAvailable"), QStringList());
        QCOMPARE(f.tts->argumentsOf("setLanguage"), QStringList{chosen});
    }

    // The sums can be read off the rows: a girl's voice counts 10, a man's -10 and the preferred
    // locale 3, so Hoda in ar-EG gets 10 + 3 = 13. A declared gender outranks the name. "female"
    // has to be recognised before "male", which it contains, and "shakir-f" before "shakir" for
    // the same reason.
    void voiceScores_data()
    {
        QTest::addColumn<QVariantMap>("entry");
        QTest::addColumn<int>("score");
        QTest::newRow("hoda, preferred locale") << voice("Microsoft Hoda", "ar-EG") << 13;
        QTest::newRow("naayf, other locale") << voice("Microsoft Naayf", "ar-SA") << -10;
        QTest::newRow("female gender") << voice("Voice 1", "ar_EG", "female") << 13;
        QTest::newRow("male gender beats a female name") << voice("Hoda", "ar-SA", "male") << -10;
        QTest::newRow("female contains male") << voice("ar-female-1", "ar-SA") << 10;
        QTest::newRow("shakir-f is female") << voice("ar-xa-shakir-f", "ar-SA") << 10;
        QTest::newRow("shakir is male") << voice("ar-xa-shakir", "ar-SA") << -10;
        QTest::newRow("unknown name") << voice("Voice 7", "ar-EG") << 3;
        QTest::newRow("network and enhanced") << voice("Salma network", "ar-EG", {}, "enhanced") << 13;
        QTest::newRow("local") << voice("ar-eg-x-arc-local", "ar-EG") << 14;
    }
    void voiceScores()
    {
        QFETCH(QVariantMap, entry);
        QFETCH(int, score);
        // The preferred locale is given in lower case with a hyphen, so "ar-EG" and "ar_EG" in the
        // entries must both match it.
        QCOMPARE(girlVoiceScore(entry, "ar-eg"), score);
    }

    void girlVoiceIsSet()
    {
        TtsFixture f;
        QVariantMap hoda = voice("Microsoft Hoda", "ar-EG");
        hoda.insert("identifier", 7);
        // The entry that is no map is skipped and Zira is left out for her language. Naayf scores
        // -10 and both Hodas 13, and a tie goes to the one listed first.
        f.tts->voiceList = QVariantList{
            voice("Microsoft Naayf", "ar-SA"), "not a map", voice("Zira", "en-US"), hoda,
            voice("Second Hoda", "ar-EG"), // same score, listed later: not chosen
        };
        f.narrator->speak("مرحبا", AppLang::ar);
        QCOMPARE(f.tts->argumentsOf("setVoice"), QStringList{"identifier=7 locale=ar-EG name=Microsoft Hoda"});
    }

    // The list as Qt's Windows engine reports it: the voices' own names,
    // locales in Qt's form, and the gender each voice declares.
    void windowsVoiceChoice_data()
    {
        QTest::addColumn<QVariantList>("voices");
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("chosen"); // empty: the engine's default stays
        // Language is a filter that comes before the score: a man's voice in the right language is
        // taken though it scores below zero, and a girl's voice in another language is not. The
        // language part must match as a whole, or arn_CL would pass for Arabic and, being female,
        // beat Naayf.
        const QVariantMap hoda = voice("Microsoft Hoda Desktop", "ar_EG", "female");
        const QVariantMap naayf = voice("Microsoft Naayf Desktop", "ar_SA", "male");
        const QVariantMap salma = voice("Microsoft Salma", "ar_SA", "female");
        const QVariantMap zira = voice("Microsoft Zira Desktop", "en_US", "female");
        const QVariantMap david = voice("Microsoft David Desktop", "en_US", "male");
        const QVariantMap hazel = voice("Microsoft Hazel Desktop", "en_GB", "female");
        const QVariantMap mapudungun = voice("Voice arn", "arn_CL", "female");
        QTest::newRow("arabic: the egyptian girl") << QVariantList{naayf, salma, zira, hoda} << int(AppLang::ar)
                                                   << "locale=ar_EG name=Microsoft Hoda Desktop";
        QTest::newRow("arabic: a girl of another country") << QVariantList{naayf, david, salma} << int(AppLang::ar)
                                                           << "locale=ar_SA name=Microsoft Salma";
        QTest::newRow("arabic: only a man") << QVariantList{zira, naayf} << int(AppLang::ar)
                                            << "locale=ar_SA name=Microsoft Naayf Desktop";
        QTest::newRow("arabic: none") << QVariantList{david, zira} << int(AppLang::ar) << QString();
        QTest::newRow("arabic: not a language that starts alike")
            << QVariantList{mapudungun, naayf} << int(AppLang::ar) << "locale=ar_SA name=Microsoft Naayf Desktop";
        QTest::newRow("english: the american girl") << QVariantList{david, hazel, hoda, zira} << int(AppLang::en)
                                                    << "locale=en_US name=Microsoft Zira Desktop";
        QTest::newRow("english: a british girl") << QVariantList{david, hazel} << int(AppLang::en)
                                                 << "locale=en_GB name=Microsoft Hazel Desktop";
        QTest::newRow("english: only a man") << QVariantList{hoda, david} << int(AppLang::en)
                                             << "locale=en_US name=Microsoft David Desktop";
        QTest::newRow("english: none") << QVariantList{hoda, naayf} << int(AppLang::en) << QString();
    }
    void windowsVoiceChoice()
    {
        QFETCH(QVariantList, voices);
        QFETCH(int, lang);
        QFETCH(QString, chosen);
        TtsFixture f;
        f.tts->voiceList = voices;
        f.narrator->speak(QStringLiteral("Hi"), AppLang(lang));
        QCOMPARE(f.tts->argumentsOf("setVoice"), chosen.isEmpty() ? QStringList() : QStringList{chosen});
    }

    // Neither answer may stop the sentence. The second voice calls itself female, but its locale
    // "C" is not Arabic, so the name does not help it.
    void noUsableVoiceKeepsTheDefault_data()
    {
        QTest::addColumn<QVariant>("voices");
        QTest::newRow("not a list") << QVariant("voices");
        QTest::newRow("locales C") << QVariant(QVariantList{voice("espeak-ng female", "C")});
    }
    void noUsableVoiceKeepsTheDefault()
    {
        QFETCH(QVariant, voices);
        TtsFixture f;
        f.tts->voiceList = voices;
        f.narrator->speak("مرحبا", AppLang::ar);
        QCOMPARE(f.tts->argumentsOf("setVoice"), QStringList());
        QCOMPARE(f.tts->argumentsOf("speak"), QStringList{"مرحبا"});
    }

    // A rate set early is only stored, and the set-up then sends 0.6 in place of the usual 0.42.
    // Afterwards an unchanged rate makes no call, and a new one is sent at once.
    void rateBeforeFirstSentenceMakesNoCall()
    {
        TtsFixture f;
        f.narrator->setRate(0.6);
        QCOMPARE(f.tts->calls, QStringList());
        f.narrator->speak("Hi", AppLang::en);
        QCOMPARE(f.tts->argumentsOf("setSpeechRate"), QStringList{"0.6"});
        f.tts->calls.clear();
        f.narrator->setRate(0.6);
        QCOMPARE(f.tts->calls, QStringList());
        f.narrator->setRate(0.3);
        QCOMPARE(f.tts->calls, QStringList{"setSpeechRate 0.3"});
    }

    void disabledNarratorSaysNothing()
    {
        TtsFixture f;
        f.narrator->setEnabled(false);
        QCOMPARE(f.tts->calls, QStringList{"stop"});
        // While turned off, not even the stop that normally comes before a sentence is sent.
        f.narrator->speak("Hi", AppLang::en);
        QCOMPARE(f.tts->calls, QStringList{"stop"});
        f.narrator->setEnabled(true);
        f.narrator->speak("Hi", AppLang::en);
        QCOMPARE(f.tts->argumentsOf("speak"), QStringList{"Hi"});
    }

    void blankTextSaysNothingButEmojiIsNotBlank()
    {
        TtsFixture f;
        f.narrator->speak(" \t\n", AppLang::ar);
        QCOMPARE(f.tts->calls, QStringList());
        // Blankness is judged on the text as given, before emoji are dropped, so this reaches the
        // service as an empty string.
        f.narrator->speak(u"🎉"_s, AppLang::ar);
        QCOMPARE(f.tts->argumentsOf("speak"), QStringList{QString()});
    }

    void failedLanguageSwitchIsRetried()
    {
        TtsFixture f;
        f.tts->failing.insert("setLanguage");
        QTest::ignoreMessage(QtWarningMsg, "TTS setLanguage failed: setLanguage refused");
        f.narrator->speak("مرحبا", AppLang::ar);
        QCOMPARE(f.tts->argumentsOf("speak"), QStringList{"مرحبا"}); // spoken all the same
        f.tts->failing.clear();
        f.tts->calls.clear();
        f.narrator->speak("مرحبا", AppLang::ar);
        // A language that could not be set is not remembered as current, so the whole step runs
        // again, with voices and pitch. The chosen code is remembered, so isLanguageAvailable is
        // not asked a second time.
        QCOMPARE(f.tts->calls, (QStringList{"stop", "setLanguage ar-EG", "voices", "setPitch 1.45", "speak مرحبا"}));
    }

    void failuresAreLoggedNotRetried()
    {
        TtsFixture f;
        // The refused pitch shows up twice, once in the set-up and once in the language step, and
        // each step logs under its own name. The steps after a failure still run.
        f.tts->failing = {"setPitch", "voices", "speak"};
        QTest::ignoreMessage(QtWarningMsg, "TTS init failed: setPitch refused");
        QTest::ignoreMessage(QtWarningMsg, "TTS voice selection failed: voices refused");
        QTest::ignoreMessage(QtWarningMsg, "TTS setLanguage failed: setPitch refused");
        QTest::ignoreMessage(QtWarningMsg, "TTS speak failed: speak refused");
        const Future<void> done = f.narrator->speak("Hi", AppLang::en);
        QVERIFY(done.hasValue()); // nothing reaches the caller
        f.tts->failing.clear();
        f.tts->calls.clear();
        f.narrator->speak("Hi", AppLang::en);
        // The set-up counts as done even though it failed, so it is not repeated for the next
        // sentence.
        QVERIFY(!f.tts->calls.contains("awaitSpeakCompletion false"));
    }

    // ---- HybridNarrator ----

    void onlyTheLatestOfQuickSentencesIsHeard()
    {
        HybridFixture f;
        f.narrator->speak("first", AppLang::en);
        // Each sentence has its own future, so it is taken before the next call replaces it. The
        // first sentence is still waiting for the library here, and once overtaken it must not be
        // spoken when the library arrives.
        const Future<void> firstDone = f.narrator->finished();
        QVERIFY(!firstDone.isDone());
        f.narrator->speak("second", AppLang::en);
        QVERIFY(firstDone.isDone()); // as soon as the second call starts
        f.loadLibrary();
        QCOMPARE(f.spoken(), QStringList{"second"});
        QVERIFY(f.player->plays().isEmpty());
    }

    // A spoken sentence is over when the service says so, not when it has
    // taken the text; or when something cuts it off.
    void spokenSentenceEnds_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("said to its end") << "said";
        QTest::newRow("cut off by the next") << "next";
        QTest::newRow("stopped") << "stop";
        QTest::newRow("turned off") << "off";
        QTest::newRow("refused by the service") << "refused";
    }
    void spokenSentenceEnds()
    {
        QFETCH(QString, end);
        HybridFixture f;
        f.loadLibrary();
        // Has to be arranged before speak, since the refusal comes during that call; the other
        // endings happen while the sentence is being said.
        if (end == "refused") {
            f.tts->failing.insert("speak");
            QTest::ignoreMessage(QtWarningMsg, "TTS speak failed: speak refused");
        }
        const Future<void> call = f.narrator->speak("Hello", AppLang::en);
        QVERIFY(call.hasValue()); // the service has the text
        const Future<void> hello = f.narrator->finished();
        if (end != "refused") {
            f.scheduler.advance(1000);
            QVERIFY(!hello.isDone()); // and is saying it
        }
        if (end == "said")
            f.tts->endSpeech();
        else if (end == "next")
            f.narrator->speak("Bye", AppLang::en);
        else if (end == "stop")
            f.narrator->stop();
        else if (end == "off")
            f.narrator->setEnabled(false);
        // Lets the scheduler run what is already due, without moving the clock, before the future
        // is checked.
        f.scheduler.advance(0);
        QVERIFY(hello.isDone());
    }

    void clipForOneLanguageOnly()
    {
        HybridFixture f;
        // The id is made for Arabic only, so the same letters in English give another id, find no
        // clip and go to speech.
        const QString id = clipId(AppLang::ar, "abc");
        f.loadLibrary({{id, "assets/voice/ar_" + id + ".m4a"}});
        f.narrator->speak("abc", AppLang::ar);
        QCOMPARE(f.player->plays(), QStringList{"play asset:voice/ar_" + id + ".m4a"});
        QCOMPARE(f.spoken(), QStringList());
        QVERIFY(!f.narrator->finished().isDone());
        f.player->endClip();
        QVERIFY(f.narrator->finished().isDone());

        f.narrator->speak("abc", AppLang::en);
        QCOMPARE(f.spoken(), QStringList{"abc"});
        QCOMPARE(f.player->plays().size(), 1);
    }

    void brokenClipFallsBackToSpeech()
    {
        HybridFixture f;
        const QString id = clipId(AppLang::ar, "abc");
        f.loadLibrary({{id, "assets/voice/ar_" + id + ".m4a"}});
        // The play call itself fails, so the fallback to speech happens within speak. The sentence
        // is then over when the speech ends.
        f.player->failPlay = true;
        QTest::ignoreMessage(QtWarningMsg, QString("Voice clip failed, using TTS: cannot play voice/ar_" + id + ".m4a")
                                               .toUtf8()
                                               .constData());
        f.narrator->speak("abc", AppLang::ar);
        QCOMPARE(f.spoken(), QStringList{"abc"});
        f.tts->endSpeech();
        f.scheduler.advance(0);
        QVERIFY(f.narrator->finished().isDone());
    }

    // A player may report a clip as started before it has read it: a file
    // that cannot be decoded, or one that ends silent, breaks only then.
    void clipThatBreaksAfterStartingFallsBackToSpeech()
    {
        HybridFixture f;
        const QString id = clipId(AppLang::ar, "abc");
        f.loadLibrary({{id, "assets/voice/ar_" + id + ".m4a"}});
        f.narrator->speak("abc", AppLang::ar);
        QCOMPARE(f.spoken(), QStringList());
        // Taken before the clip breaks, because this same future must stay open through the change
        // to speech. A caller waiting on it would otherwise go on while the sentence is still
        // being said.
        const Future<void> finished = f.narrator->finished();
        QTest::ignoreMessage(QtWarningMsg, "Voice clip failed, using TTS: The clip ended with nothing played");
        f.player->breakClip("The clip ended with nothing played");
        QCOMPARE(f.spoken(), QStringList{"abc"});
        QVERIFY(!finished.isDone()); // the sentence is being said instead
        f.tts->endSpeech();
        f.scheduler.advance(0);
        QVERIFY(finished.isDone());

        // Once a newer sentence has begun, the old clip's failure says nothing.
        f.narrator->speak("abc", AppLang::ar);
        f.narrator->speak("Hello", AppLang::en);
        f.player->breakClip("decoder error");
        // "abc" is here once, from the first fallback. The second clip broke after "Hello" had
        // begun and must not add another.
        QCOMPARE(f.spoken(), (QStringList{"abc", "Hello"}));
    }

    void turningOffStopsTheClip()
    {
        HybridFixture f;
        const QString id = clipId(AppLang::ar, "abc");
        f.loadLibrary({{id, "assets/voice/ar_" + id + ".m4a"}});
        f.narrator->speak("abc", AppLang::ar);
        // Clears both records, so what follows shows only the calls caused by turning off. Player
        // and speech service are both told to stop.
        f.player->calls.clear();
        f.tts->calls.clear();
        f.narrator->setEnabled(false);
        QVERIFY(f.narrator->finished().isDone());
        QCOMPARE(f.player->calls, QStringList{"stop"});
        QVERIFY(f.tts->calls.contains("stop"));
        f.narrator->speak("abc", AppLang::ar);
        QVERIFY(f.player->plays().isEmpty());
    }

    // The sentence has reached neither player nor service yet, so stop has to end its future and
    // also make sure that the library's arrival does not bring it back.
    void stopWhileWaitingForTheLibrarySilencesTheSentence()
    {
        HybridFixture f;
        f.narrator->speak("Hello", AppLang::en);
        f.narrator->stop();
        QVERIFY(f.narrator->finished().isDone());
        f.loadLibrary();
        QCOMPARE(f.spoken(), QStringList());
    }

    // Blank text is turned away before anything is cut off. The same future is kept, so whoever
    // waits for "Hello" still waits for it.
    void blankTextLeavesEverythingAsItWas()
    {
        HybridFixture f;
        f.loadLibrary();
        f.narrator->speak("Hello", AppLang::en);
        const Future<void> before = f.narrator->finished();
        f.player->calls.clear();
        f.tts->calls.clear();
        f.narrator->speak("   ", AppLang::ar);
        QVERIFY(f.narrator->finished().sameAs(before));
        QCOMPARE(f.tts->calls, QStringList());
        QCOMPARE(f.player->calls, QStringList());
    }

    void failingPlayerStopIsIgnored()
    {
        HybridFixture f;
        f.loadLibrary();
        // Starting a sentence stops the player first, and that failure must neither be logged nor
        // keep the text from being spoken.
        f.player->failStop = true;
        QTest::failOnWarning(QRegularExpression(".*"));
        f.narrator->speak("Hello", AppLang::en);
        QCOMPARE(f.spoken(), QStringList{"Hello"});
    }

    // ---- an engine that stops answering ----

    void lessonGoesOnWhileTheEngineDoesNotAnswer()
    {
        // Built by hand because it needs a HybridNarrator over engines that hang. The engines,
        // scheduler and library are declared first so that they outlive the narrator.
        EngineMaker engines;
        engines.hangs = true;
        VirtualScheduler scheduler;
        Promise<ClipLibrary> library;
        library.complete(ClipLibrary({}, std::nullopt));
        HybridNarrator narrator(std::make_unique<TtsNarrator>(engines.factory(), scheduler), library.future(),
                                std::make_unique<FakeAudioPlayer>(), scheduler);
        WarningLog log;

        narrator.speak("One", AppLang::en);
        const Future<void> first = narrator.finished();
        // One millisecond before the deadline the sentence is still open; the next one ends it,
        // and the zero step lets the end reach the hybrid's future.
        scheduler.advance(TtsNarrator::kCallTimeoutMs - 1);
        QVERIFY(!first.isDone());
        scheduler.advance(1);
        scheduler.advance(0);
        QVERIFY(first.isDone()); // the lesson waits no longer than the deadline
        const QStringList askedFirst = engines.latest->calls;

        // During the outage sentences finish at once and reach no engine.
        narrator.speak("Two", AppLang::en);
        scheduler.advance(0);
        QVERIFY(narrator.finished().isDone());
        // No second engine exists yet, so `latest` is still the hung one, and an unchanged list
        // proves that "Two" never reached it.
        QCOMPARE(engines.latest->calls, askedFirst);
        QCOMPARE(log.lines.filter("TTS engine not answering").size(), 1);
        QCOMPARE(log.lines.size(), 1); // nothing else per sentence

        // A fresh engine after the first pause; it answers, and speech is back.
        engines.hangs = false;
        QCOMPARE(engines.made, 1);
        // The new engine is made by the clock alone, with no sentence to prompt it.
        scheduler.advance(TtsNarrator::kFirstRetryMs);
        QCOMPARE(engines.made, 2);
        narrator.speak("Three", AppLang::en);
        QCOMPARE(engines.latest->argumentsOf("speak"), QStringList{"Three"});
        QCOMPARE(log.lines.size(), 1);
    }

    void pausesBetweenTriesGrow()
    {
        HangingFixture f;
        EngineMaker& engines = f.engines;
        VirtualScheduler& scheduler = f.scheduler;
        TtsNarrator& narrator = *f.narrator;
        WarningLog log;
        narrator.speak("One", AppLang::en);
        scheduler.advance(TtsNarrator::kStartTimeoutMs); // first outage
        QVERIFY(!narrator.isAnswering());
        scheduler.advance(TtsNarrator::kFirstRetryMs); // a second engine, hanging too
        QCOMPARE(engines.made, 2);
        // No sentence is spoken to the second engine: the narrator tries it by itself, and silence
        // for kStartTimeoutMs is enough for the second outage.
        scheduler.advance(TtsNarrator::kStartTimeoutMs); // second outage
        // The pause doubles after the second outage. At 2 * kFirstRetryMs - 1 there are still two
        // engines, and one millisecond later the third is made.
        scheduler.advance(2 * TtsNarrator::kFirstRetryMs - 1);
        QCOMPARE(engines.made, 2);
        engines.hangs = false;
        scheduler.advance(1);
        QCOMPARE(engines.made, 3);
        // The third engine answers when it is tried, so the outage ends without a sentence.
        QVERIFY(narrator.isAnswering());
        QCOMPARE(log.lines.filter("TTS engine not answering").size(), 2); // one line per outage
    }

    // A slow engine (a speech server taking its time to start) that answers
    // after its deadline is used again at once, not replaced.
    void slowStartAnswersAfterItsDeadline()
    {
        HangingFixture f;
        EngineMaker& engines = f.engines;
        VirtualScheduler& scheduler = f.scheduler;
        TtsNarrator& narrator = *f.narrator;
        WarningLog log;
        narrator.speak("One", AppLang::en);
        scheduler.advance(TtsNarrator::kStartTimeoutMs);
        QVERIFY(!narrator.isAnswering());
        // Half the pause, so the late answer comes while the replacement is still waiting for its
        // time.
        scheduler.advance(TtsNarrator::kFirstRetryMs / 2);
        // Turning this off covers new calls only; the call already held has to be answered by
        // hand.
        engines.latest->hanging = false;
        engines.latest->answerHeld(); // the first call, at last
        QVERIFY(narrator.isAnswering());
        // Gives the waiting replacement time to come due, which shows that the late answer called
        // it off.
        scheduler.advance(TtsNarrator::kMaxRetryMs);
        QCOMPARE(engines.made, 1); // kept, not replaced
        engines.latest->calls.clear();
        narrator.speak("Two", AppLang::en);
        // Set up again first: the settings it missed while it was slow.
        QCOMPARE(engines.latest->calls.mid(0, 3),
                 (QStringList{"awaitSpeakCompletion false", "setPitch 1.45", "setSpeechRate 0.42"}));
        QCOMPARE(engines.latest->argumentsOf("speak"), QStringList{"Two"});
        QCOMPARE(log.lines.size(), 1);
    }

    void lateAnswersSpeakNothingOverANewerSentence()
    {
        HangingFixture f;
        EngineMaker& engines = f.engines;
        VirtualScheduler& scheduler = f.scheduler;
        TtsNarrator& narrator = *f.narrator;
        // Both sentences are left hanging in the same engine. When the answers come, the older one
        // must notice that it has been overtaken before it reaches speak.
        narrator.speak("old", AppLang::en);
        narrator.speak("new", AppLang::en);
        // The engine answers late, but within its deadline.
        scheduler.advance(TtsNarrator::kCallTimeoutMs / 2);
        // Turned off before the loop so that calls following from an answer are answered directly;
        // otherwise they would be held too, and the loop would keep feeding itself.
        engines.latest->hanging = false;
        while (engines.latest->heldCount() > 0)
            engines.latest->answerHeld();
        QCOMPARE(engines.latest->argumentsOf("speak"), QStringList{"new"});
        QVERIFY(narrator.isAnswering());
    }

    void stopDoesNotWaitForAHungEngine()
    {
        HangingFixture f(false); // it stops answering after the first sentence
        EngineMaker& engines = f.engines;
        VirtualScheduler& scheduler = f.scheduler;
        TtsNarrator& narrator = *f.narrator;
        narrator.speak("Hello", AppLang::en);
        // Set after a sentence has gone through, so the engine is already set up and it is the
        // stop call that gets no answer.
        engines.latest->hanging = true;
        const Future<void> stopped = narrator.stop();
        QVERIFY(!stopped.isDone());
        scheduler.advance(TtsNarrator::kCallTimeoutMs);
        // The deadline completes the future although the engine never replied, so a caller waiting
        // for silence is not held up for good.
        QVERIFY(stopped.isDone());
        QVERIFY(narrator.stop().isDone()); // during the outage at once
    }
};

// The guiless main creates a QCoreApplication, so the tests need no display. The .moc include
// after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestNarrator)
#include "test_narrator.moc"
