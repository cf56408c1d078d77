/*
 * Checks voice output from the number mapping of speech settings up to the providers that join
 * clips, speech and sound effects. Fakes write what they are asked into logs owned by the test, so
 * these can still be read once the player or engine is gone; such logs are declared ahead of the
 * objects that use them. Two kinds of time are in play: a virtual scheduler that moves when a test
 * advances it, and real worker threads whose answers need the event loop and are awaited with the
 * QTRY macros.
 */
#include "core/providers/providers.h"
#include "core/voice/clip_id.h"
#include "core/voice_providers.h"
#include "platform/media_backend.h"
#include "platform/qt_audio_player.h"
#include "platform/qt_sound_effect_player.h"
#include "platform/qt_text_to_speech.h"
#include "platform/threaded_text_to_speech.h"

#include "fake_audio_player.h"
#include "fake_pcm_output.h"
#include "fake_sound_effect_player.h"
#include "fake_text_to_speech.h"

#include <QMutex>
#include <QRegularExpression>
#include <QSemaphore>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

// The real text-to-speech engine is never built here: with no sound server,
// a speech daemon left behind by an earlier run can block its connection.

using namespace tiko;
using namespace tiko::test;

namespace {

// Writes what it is asked into a log that outlives it.
class LoggingPlayer final : public AudioPlayer {
public:
    // Holds the log by reference, so the log must be declared before whatever owns the player:
    // teardown still appends a "stop".
    explicit LoggingPlayer(QStringList& log) : m_log(log) {}
    Future<void> play(const AudioSource& source) override
    {
        m_log.append("play " + describe(source));
        return Future<void>::ready();
    }
    Future<void> stop() override
    {
        m_log.append("stop");
        return Future<void>::ready();
    }
    // Drops the callback, so a clip played here never reports its end.
    void setOnEnd(OnEnd) override {}

private:
    QStringList& m_log;
};

// What an engine on the speech thread was asked, and where.
struct EngineLog {
    // Held while note() appends to the two containers below and while callsSoFar() copies the
    // calls.
    QMutex mutex;
    QStringList calls;
    // A set, so its size tells how many different threads made calls, however many calls there
    // were.
    QSet<QThread*> threads;
    // Stays null while the engine lives. Atomic because the test polls it from another thread
    // without the mutex.
    std::atomic<QThread*> destroyedOn{nullptr};
    QSemaphore* gate = nullptr; // when set, setPitch waits for it: a server that stopped answering

    // Hands out a copy made under the lock, so a test can compare it while the engine goes on
    // appending.
    QStringList callsSoFar()
    {
        QMutexLocker lock(&mutex);
        return calls;
    }
};

// Plays the engine behind ThreadedTextToSpeech. Calls are noted with their thread and answered at
// once, except that setPitch may wait at the gate and the text "bad" fails. setOnSpeechEnded is
// not noted, which is why the expected call lists lack it.
class EngineOnThread final : public TextToSpeech {
public:
    explicit EngineOnThread(std::shared_ptr<EngineLog> log) : m_log(std::move(log)) {}
    ~EngineOnThread() override { m_log->destroyedOn = QThread::currentThread(); }

    Future<void> awaitSpeakCompletion(bool) override { return note("awaitSpeakCompletion"); }
    Future<void> setPitch(double) override
    {
        // Noted before the wait, so a test can tell that the engine is inside the call. note() has
        // let go of the mutex by then, so callsSoFar() does not block as well.
        note("setPitch");
        if (m_log->gate)
            m_log->gate->acquire();
        return Future<void>::ready();
    }
    Future<void> setSpeechRate(double) override { return note("setSpeechRate"); }
    Future<QVariant> isLanguageAvailable(const QString&) override
    {
        return note("isLanguageAvailable").then([] { return QVariant(true); });
    }
    Future<void> setLanguage(const QString& code) override { return note("setLanguage " + code); }
    Future<QVariant> voices() override
    {
        return note("voices").then([] { return QVariant(QVariantList{QVariantMap{{"name", "Salma"}}}); });
    }
    Future<void> setVoice(const QMap<QString, QString>&) override { return note("setVoice"); }
    Future<void> stop() override { return note("stop"); }
    Future<void> speak(const QString& text) override
    {
        note("speak " + text);
        // Fails after being noted but before the end callback, so a failed sentence never reports
        // an end of speech.
        if (text == "bad")
            return Future<void>::failedWith(ArgumentError("cannot say bad"));
        if (m_ended)
            m_ended(); // said at once
        return Future<void>::ready();
    }
    // The callback later runs on whichever thread calls speak(); bringing it back to the UI thread
    // is left to the wrapper under test.
    void setOnSpeechEnded(std::function<void()> ended) override { m_ended = std::move(ended); }

private:
    std::function<void()> m_ended;

    Future<void> note(const QString& call)
    {
        QMutexLocker lock(&m_log->mutex);
        m_log->calls.append(call);
        m_log->threads.insert(QThread::currentThread());
        return Future<void>::ready();
    }
    std::shared_ptr<EngineLog> m_log;
};

} // namespace

class TestVoicePlatform : public QObject {
    Q_OBJECT

private slots:
    // Test mode moves Qt's standard paths to a separate location, away from the user's own data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void scalesMapOntoQtRanges_data()
    {
        QTest::addColumn<bool>("isRate");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("qt");
        QTest::newRow("rate normal") << true << 0.5 << 0.0;
        QTest::newRow("rate slowest") << true << 0.2 << -1.0;
        QTest::newRow("rate fastest") << true << 0.7 << 1.0;
        // Each side of normal has its own scale. 0.42 lies 0.08 below 0.5 and the slow side is 0.3
        // wide (0.5 down to 0.2), which gives about -0.267.
        QTest::newRow("rate default") << true << 0.42 << -0.08 / 0.3;
        // The fast side is 0.2 wide, so 1.0 would come out as 0.5 / 0.2 = 2.5 if it were not
        // clamped to 1.0.
        QTest::newRow("rate beyond the range") << true << 1.0 << 1.0;
        QTest::newRow("pitch normal") << false << 1.0 << 0.0;
        // Above normal the pitch side is 1.0 wide, so 1.45 gives 0.45; below, it is 0.5 wide, so
        // 0.5 already reaches -1.0.
        QTest::newRow("pitch of the girl's voice") << false << 1.45 << 0.45;
        QTest::newRow("pitch lowest") << false << 0.5 << -1.0;
        QTest::newRow("pitch highest") << false << 2.0 << 1.0;
    }
    void scalesMapOntoQtRanges()
    {
        QFETCH(bool, isRate);
        QFETCH(double, value);
        QFETCH(double, qt);
        const double mapped = isRate ? QtTextToSpeech::toQtRate(value) : QtTextToSpeech::toQtPitch(value);
        // Compared with a tolerance, because quotients such as -0.08 / 0.3 have no exact binary
        // value.
        QVERIFY2(qAbs(mapped - qt) < 1e-9, qPrintable(QString::number(mapped)));
    }

    void missingFilesFailTheirPlay()
    {
        QTemporaryDir assets;
        VirtualScheduler scheduler;
        QtAudioPlayer clips{AssetBundle(assets.path()), scheduler};
        const Future<void> clip = clips.play(AudioSource::asset("voice/ar_0123456789.m4a"));
        // The failure is there as soon as play() returns, with no turn of the event loop and no
        // advance of the scheduler.
        QCOMPARE(clip.errorMessage(), "No audio file \"voice/ar_0123456789.m4a\"");
        QtSoundEffectPlayer effect{AssetBundle(assets.path())};
        const Future<void> tap = effect.play(AudioSource::asset("audio/sfx/tap.wav"));
        QCOMPARE(tap.errorMessage(), "No sound file \"audio/sfx/tap.wav\"");
    }

    void providersWireClipsSpeechAndSounds()
    {
        QTemporaryDir assets;
        const QString id = clipId(AppLang::ar, "abc");
        QDir(assets.path()).mkpath("voice");
        QFile clip(assets.path() + "/voice/ar_" + id + ".m4a");
        // Opening for writing creates an empty file. That is enough here, as the player is a fake
        // that decodes nothing.
        QVERIFY(clip.open(QIODevice::WriteOnly));

        QStringList playerLog;
        FakeTextToSpeech* tts = nullptr;
        SoundEffectLog effects;
        auto scheduler = std::make_shared<VirtualScheduler>();
        auto container = std::make_unique<ProviderContainer>();
        // The overrides come before the first read, so that the narrator and the library are built
        // from the fakes.
        container->overrideWithValue<Scheduler>(schedulerProvider(), scheduler);
        container->overrideWithValue(assetBundleProvider(), std::make_shared<AssetBundle>(assets.path()));
        container->overrideWithValue(voicePlatformProvider(), std::make_shared<VoicePlatform>(VoicePlatform{
            [&tts] {
                auto fake = std::make_unique<FakeTextToSpeech>();
                fake->availability.insert("en-US", true);
                // Borrowed: ownership leaves with the return value, so tts must not be used once
                // the container is reset.
                tts = fake.get();
                return fake;
            },
            [&playerLog] { return std::make_unique<LoggingPlayer>(playerLog); },
            [&effects] { return std::make_unique<FakeSoundEffectPlayer>(effects); },
        }));

        Narrator& narrator = container->read(narratorProvider());
        AsyncValue<ClipLibrary>& library = container->read(clipLibraryProvider());
        QVERIFY(library.isLoading()); // until the next turn of the event loop
        // Asked while the library is still loading; the next sentence replaces this one before
        // either is heard.
        narrator.speak("abc", AppLang::ar);
        narrator.speak("Hello", AppLang::en);
        // Runs what is due now without letting time pass, which finishes the load and lets the
        // waiting sentence out.
        scheduler->advance(0);
        QVERIFY(library.hasValue());
        QCOMPARE(library.value().assetClips().value(id), "assets/voice/ar_" + id + ".m4a");
        // With a clip to play, the media framework is asked for ahead of it.
        QVERIFY(container->read(mediaBackendProvider()).playersWanted());
        QCOMPARE(tts->argumentsOf("speak"), QStringList{"Hello"}); // the later sentence won

        // The library now knows the clip, so the text that lost out before goes to the player, not
        // to speech.
        narrator.speak("abc", AppLang::ar);
        QCOMPARE(playerLog.filter("play"), QStringList{"play asset:voice/ar_" + id + ".m4a"});

        SoundEffects& sounds = container->read(sfxProvider());
        sounds.play(Sfx::tap);
        sounds.setEnabled(false);
        sounds.play(Sfx::star);
        // The first sound makes its player and stops it before playing. The star leaves no entry,
        // as sounds were off by then.
        QCOMPARE(effects.calls, (QStringList{"make 1", "stop 1", "play 1 asset:audio/sfx/tap.wav"}));

        playerLog.clear();
        container.reset();
        QCOMPARE(playerLog, QStringList{"stop"}); // silenced on teardown
    }

    // A sound longer than the output takes at once goes out whole and in
    // order; the same effect again starts over; a file that is no 16-bit
    // PCM fails its play with what is wrong.
    void soundEffectsGoWholeToTheOutput()
    {
        PcmOutputLog output;
        // Caps what the output accepts in one go, so the player has to keep feeding it the rest.
        output.takesAtMost = 4096;
        QTemporaryDir assets;
        QDir(assets.path()).mkpath("audio/sfx");
        QFile::copy(AssetBundle().filePath("assets/audio/sfx/star.wav"), assets.path() + "/audio/sfx/star.wav");
        QFile broken(assets.path() + "/audio/sfx/wrong.wav");
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // RIFF, WAVE, then a format chunk of 32-bit floats.
        broken.write(QByteArray::fromHex("52494646" "1c000000" "57415645" "666d7420" "10000000"
                                         "0300" "0100" "44ac0000" "10b10200" "0400" "2000"));
        broken.close();
        QFile file(assets.path() + "/audio/sfx/star.wav");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const PcmSound star = readWav(file.readAll());
        {
            // The back end is given as ready from the start, so these plays are not passed over in
            // silence.
            QtSoundEffectPlayer effect{AssetBundle(assets.path()), Future<void>::ready(), {},
                                       [&output] { return std::make_unique<FakePcmOutput>(output); }};
            for (int i = 0; i < 2; ++i) {
                const Future<void> played = effect.play(AudioSource::asset("audio/sfx/star.wav"));
                QTRY_VERIFY(played.isDone());
                QVERIFY(played.hasValue());
                QVERIFY(output.waitForWritten(star.samples.size()));
                // The second round also finds a single copy of the samples, so a restart begins
                // afresh and does not append to the first play.
                QCOMPARE(output.snapshot().written, star.samples);
            }
            QCOMPARE(output.snapshot().calls.filter("restart").size(), 2);
            const Future<void> bad = effect.play(AudioSource::asset("audio/sfx/wrong.wav"));
            QTRY_VERIFY(bad.isDone());
            QCOMPARE(bad.errorMessage(), "Cannot decode \"wrong.wav\": WAV is not 16-bit PCM (format 3, 32 bits)");
        }
        // Looked at after the player is destroyed, so calls made during its teardown count too.
        QVERIFY(!output.snapshot().threads.contains(QThread::currentThread()));
    }

    void soundsWaitForNothingBeforeTheMediaBackEnd()
    {
        QTemporaryDir assets;
        QDir(assets.path()).mkpath("audio/sfx");
        QDir(assets.path()).mkpath("voice");
        // Empty files are enough to get past the missing-file failure, which would otherwise hide
        // the wait for the back end.
        for (const char* name : {"audio/sfx/tap.wav", "voice/ar_0123456789.m4a"}) {
            QFile file(assets.path() + "/" + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        MediaBackend backend; // not started: nothing is ever loaded
        QtSoundEffectPlayer effect{AssetBundle(assets.path()), backend.ready()};
        // A tap before sound is up is silent at once, not played late.
        QVERIFY(effect.play(AudioSource::asset("audio/sfx/tap.wav")).hasValue());

        VirtualScheduler scheduler;
        QtAudioPlayer clips{AssetBundle(assets.path()), scheduler, &backend};
        const Future<void> clip = clips.play(AudioSource::asset("voice/ar_0123456789.m4a"));
        QVERIFY(backend.playersWanted()); // a clip asks for the media framework
        QVERIFY(!clip.isDone()); // and waits for it, within its start time-out
        // Moves the virtual clock right to the limit, so the time-out is met without real waiting.
        scheduler.advance(QtAudioPlayer::kStartTimeoutMs);
        QCOMPARE(clip.errorMessage(), "Playback did not start");
    }

    void speechRunsOnItsOwnThreadAndAnswersOnTheUiThread()
    {
        auto log = std::make_shared<EngineLog>();
        {
            ThreadedTextToSpeech tts([log] { return std::make_unique<EngineOnThread>(log); });
            const Future<void> pitch = tts.setPitch(1.45);
            const Future<QVariant> voices = tts.voices();
            const Future<void> bad = tts.speak("bad");
            QThread* endedOn = nullptr;
            tts.setOnSpeechEnded([&endedOn] { endedOn = QThread::currentThread(); });
            tts.speak("good");
            // Not a race: the worker may have finished already, but its answer cannot land until
            // this thread returns to its event loop.
            QVERIFY(!pitch.isDone()); // answers come back through the event loop
            QThread* answeredOn = nullptr;
            voices.onDone([&answeredOn] { answeredOn = QThread::currentThread(); });
            QTRY_VERIFY(bad.isDone());
            QTRY_COMPARE(endedOn, QThread::currentThread()); // the end of speech too
            QVERIFY(pitch.hasValue());
            QCOMPARE(voices.value().toList().value(0).toMap().value("name"), "Salma");
            QCOMPARE(bad.errorMessage(), "cannot say bad");
            QCOMPARE(answeredOn, QThread::currentThread());
            QCOMPARE(log->callsSoFar(), (QStringList{"setPitch", "voices", "speak bad", "speak good"}));
            QCOMPARE(log->threads.size(), 1);
            QVERIFY(!log->threads.contains(QThread::currentThread()));
        }
        // Closed on its own thread, and before the service was gone.
        QVERIFY(log->destroyedOn.load());
        // Checked without QTRY, because destroying the wrapper waits for an engine that still
        // answers.
        QVERIFY(log->destroyedOn.load() != QThread::currentThread());
    }

    void engineThatCannotBeMadeFailsEachCall()
    {
        ThreadedTextToSpeech tts([]() -> std::unique_ptr<TextToSpeech> { throw ArgumentError("no speech here"); });
        const Future<void> first = tts.setPitch(1.0);
        const Future<void> second = tts.speak("Hi");
        // Waiting for the second answer is enough for both, since answers come back in the order
        // of the calls.
        QTRY_VERIFY(second.isDone());
        QCOMPARE(first.errorMessage(), "no speech here");
        QCOMPARE(second.errorMessage(), "no speech here");
    }

    // Under Windows a thread that matched a regular expression crashed as it
    // ended (Qt's per-thread JIT stack), and the process never quit.
    void aThreadThatMatchedAnExpressionEndsCleanly()
    {
        std::atomic<bool> matched{false};
        {
            ServiceThread thread(QStringLiteral("test"));
            thread.post([&matched](const ServiceThread::Reply&) {
                // Qt compiles an expression for its JIT after some uses.
                const QRegularExpression number(QStringLiteral("(\\d+)\\.m4a$"));
                bool all = true;
                for (int i = 0; i < 50; ++i)
                    all = all && number.match(QStringLiteral("line_%1.m4a").arg(i)).captured(1).toInt() == i;
                // One wrong match, such as "line_7.m4a" not giving 7, leaves the flag false, and
                // the wait below then times out.
                matched = all;
            });
            QTRY_VERIFY(matched.load());
        }
        // Zero means that the end of the scope saw the thread finish and did not have to leave it
        // behind.
        QCOMPARE(ServiceThread::abandonedCount(), 0);
    }

    void stuckEngineHoldsNeitherTheUiThreadNorQuitting()
    {
        auto log = std::make_shared<EngineLog>();
        // Starts with no permits, so setPitch blocks in acquire(). It lives on this stack, so the
        // test must not return before the engine has passed it.
        QSemaphore gate;
        log->gate = &gate;
        auto tts = std::make_unique<ThreadedTextToSpeech>([log] { return std::make_unique<EngineOnThread>(log); });
        const Future<void> pitch = tts->setPitch(1.0);
        QTRY_COMPARE(log->callsSoFar(), QStringList{"setPitch"}); // the engine is inside the call now
        QVERIFY(!pitch.isDone());
        tts.reset(); // returns with the engine still stuck
        QCOMPARE(ServiceThread::abandonedCount(), 1);
        QVERIFY(!log->destroyedOn.load());

        gate.release(); // the server answers at last: the worker closes its engine and ends
        // The count is shared by the whole process, so it also has to be back at 0 for other tests
        // that read it.
        QTRY_COMPARE(ServiceThread::abandonedCount(), 0);
        QTRY_VERIFY(log->destroyedOn.load());
        QVERIFY(!pitch.isDone()); // nobody waits for that answer any more
    }
};

// Creates the application object whose event loop delivers the answers. The moc file is included
// below because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(TestVoicePlatform)
#include "test_voice_platform.moc"
