/*
 * Tests sound effects without an audio device: how names map to files, when players are made,
 * stopped and started, and how WAV bytes are read. The playing tests give AudioSoundEffects a
 * factory of fake players that write their calls into one SoundEffectLog, and compare that log
 * with the expected sequence. The file tests go from an effect's name through sourceOf to a
 * bundled file, and from its bytes through readWav to samples or to a FormatError.
 */
#include "core/sfx.h"
#include "models/errors.h"
#include "platform/asset_bundle.h"
#include "platform/pcm_sound.h"

#include "fake_sound_effect_player.h"

#include <QFile>
#include <QtEndian>
#include <QtTest>

#include <cmath>

using namespace tiko;
using namespace tiko::test;

namespace {

AudioSoundEffects effectsOn(SoundEffectLog& log)
{
    // The factory holds the log by reference, so a test must declare its log before the effects
    // and keep it alive as long as they are.
    return AudioSoundEffects([&log] { return std::make_unique<FakeSoundEffectPlayer>(log); });
}

// The loudest sample, of full scale.
double peakOf(const PcmSound& sound)
{
    double peak = 0;
    // A sample is two bytes; the `at + 1` bound leaves out an odd last byte. Dividing by 32768
    // makes -32768 exactly 1.0 and 32767 just under it.
    for (qsizetype at = 0; at + 1 < sound.samples.size(); at += 2)
        peak = std::max(peak, std::abs(double(qFromLittleEndian<qint16>(sound.samples.constData() + at))) / 32768.0);
    return peak;
}

} // namespace

class TestSfx : public QObject {
    Q_OBJECT

private slots:
    void namesAreFileNames()
    {
        for (Sfx effect : {Sfx::tap, Sfx::correct, Sfx::wrong, Sfx::star})
            QCOMPARE(sfxFromName(name(effect)), effect);
        // An unknown name gives no effect instead of an error.
        QCOMPARE(sfxFromName("boom"), std::nullopt);
        QCOMPARE(sourceOf(Sfx::correct), AudioSource::asset("audio/sfx/correct.wav"));
    }

    void soundsOffCreatesNothing()
    {
        SoundEffectLog log;
        AudioSoundEffects effects = effectsOn(log);
        effects.setEnabled(false);
        effects.play(Sfx::tap);
        // Not even a "make" is logged: with sounds off, no player is built.
        QCOMPARE(log.calls, QStringList());
    }

    void onePlayerPerEffectRestartedOnRepeat()
    {
        SoundEffectLog log;
        AudioSoundEffects effects = effectsOn(log);
        effects.play(Sfx::tap);
        effects.play(Sfx::tap);
        effects.play(Sfx::correct);
        // Each play is preceded by a stop, even on a player just made. The second tap reuses
        // player 1; another effect gets player 2.
        const QStringList expected{
            "make 1", "stop 1", "play 1 asset:audio/sfx/tap.wav",   "stop 1",
            "play 1 asset:audio/sfx/tap.wav", "make 2", "stop 2", "play 2 asset:audio/sfx/correct.wav",
        };
        QCOMPARE(log.calls, expected);
    }

    void missingFileLogsEveryAttempt()
    {
        SoundEffectLog log;
        log.missing.insert("audio/sfx/star.wav");
        AudioSoundEffects effects = effectsOn(log);
        // One call covers one message, and QtTest fails the test if that message never comes, so
        // two calls demand two warnings.
        QTest::ignoreMessage(QtWarningMsg, "Sound effect failed: No sound file \"audio/sfx/star.wav\"");
        QTest::ignoreMessage(QtWarningMsg, "Sound effect failed: No sound file \"audio/sfx/star.wav\"");
        effects.play(Sfx::star);
        effects.play(Sfx::star);
    }

    // The shipped files: 16-bit PCM (what the program's reader takes),
    // 44.1 kHz mono, short, normalised without clipping.
    void shippedSounds_data()
    {
        QTest::addColumn<QString>("effect");
        QTest::addColumn<double>("maxSeconds");
        QTest::newRow("tap") << "tap" << 0.08;
        QTest::newRow("correct") << "correct" << 1.2;
        QTest::newRow("wrong") << "wrong" << 1.0;
        QTest::newRow("star") << "star" << 1.6;
    }
    void shippedSounds()
    {
        QFETCH(QString, effect);
        QFETCH(double, maxSeconds);
        const AssetBundle assets;
        // sourceOf gives a path such as "audio/sfx/tap.wav", which lies under "assets/" in the
        // bundle.
        QFile file(assets.filePath("assets/" + sourceOf(*sfxFromName(effect)).path));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const PcmSound wav = readWav(file.readAll());
        QCOMPARE(wav.channels, 1);
        QCOMPARE(wav.sampleRate, 44100);
        QVERIFY2(wav.seconds() > 0.02 && wav.seconds() < maxSeconds, qPrintable(QString::number(wav.seconds())));
        QVERIFY2(peakOf(wav) > 0.5 && peakOf(wav) < 0.99, qPrintable(QString::number(peakOf(wav))));
    }

    void brokenWavFilesSayWhatIsWrong_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("error");
        const QByteArray head = QByteArray::fromHex("52494646" "24000000" "57415645");
        const QByteArray pcm16 = QByteArray::fromHex("666d7420" "10000000" "0100" "0100" "44ac0000" "88580100" "0200" "1000");
        // The rows fail at different points: the signature, a sound chunk that never comes, one
        // that declares more bytes than follow, and one that precedes the format.
        QTest::newRow("not a WAV") << QByteArray("ID3\x03") << "Not a WAV file";
        QTest::newRow("no data") << head + pcm16 << "WAV without sound data";
        QTest::newRow("cut short") << head + pcm16 + QByteArray::fromHex("64617461" "10000000" "0000") << "WAV chunk \"data\" cut short";
        QTest::newRow("data first") << head + QByteArray::fromHex("64617461" "02000000" "0000") << "WAV data before its format";
    }
    void brokenWavFilesSayWhatIsWrong()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, error);
        try {
            readWav(file);
            // Reached only when the reader accepts the broken bytes.
            QFAIL("read");
        } catch (const FormatError& e) {
            QCOMPARE(QString::fromUtf8(e.what()), error);
        }
    }
};

QTEST_GUILESS_MAIN(TestSfx)
#include "test_sfx.moc"
