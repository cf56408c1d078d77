#include "core/sfx.h"
#include "platform/asset_bundle.h"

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
    return AudioSoundEffects([&log] { return std::make_unique<FakeSoundEffectPlayer>(log); });
}

// The facts of a PCM WAV file that matter for playing it as an effect.
struct WavInfo {
    int format = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    double seconds = 0;
    double peak = 0; // of full scale
    QString error;
};

WavInfo readWav(const QString& path)
{
    WavInfo info;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        info.error = "cannot open " + path;
        return info;
    }
    const QByteArray data = f.readAll();
    if (data.size() < 12 || data.left(4) != "RIFF" || data.mid(8, 4) != "WAVE") {
        info.error = "not a RIFF WAVE file";
        return info;
    }
    // Reads past the end give 0, so a cut-off chunk cannot read beyond the file.
    const auto u16 = [&](qsizetype at) {
        return at + 2 <= data.size() ? qFromLittleEndian<quint16>(data.mid(at, 2).constData()) : quint16(0);
    };
    const auto u32 = [&](qsizetype at) {
        return at + 4 <= data.size() ? qFromLittleEndian<quint32>(data.mid(at, 4).constData()) : quint32(0);
    };
    for (qsizetype at = 12; at + 8 <= data.size();) {
        const QByteArray id = data.mid(at, 4);
        const qsizetype size = u32(at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            info.format = u16(body);
            info.channels = u16(body + 2);
            info.sampleRate = int(u32(body + 4));
            info.bits = u16(body + 14);
        } else if (id == "data" && info.bits == 16 && info.channels > 0) {
            const qsizetype samples = std::min<qsizetype>(size, data.size() - body) / 2;
            info.seconds = double(samples) / info.channels / info.sampleRate;
            for (qsizetype i = 0; i < samples; ++i)
                info.peak = std::max(info.peak, std::abs(double(qint16(u16(body + 2 * i)))) / 32768.0);
        }
        at = body + size + (size & 1);
    }
    return info;
}

} // namespace

class TestSfx : public QObject {
    Q_OBJECT

private slots:
    void namesAreFileNames()
    {
        for (Sfx effect : {Sfx::tap, Sfx::correct, Sfx::wrong, Sfx::star})
            QCOMPARE(sfxFromName(name(effect)), effect);
        QCOMPARE(sfxFromName("boom"), std::nullopt);
        QCOMPARE(sourceOf(Sfx::correct), AudioSource::asset("audio/sfx/correct.wav"));
    }

    void soundsOffCreatesNothing()
    {
        SoundEffectLog log;
        AudioSoundEffects effects = effectsOn(log);
        effects.setEnabled(false);
        effects.play(Sfx::tap);
        QCOMPARE(log.calls, QStringList());
    }

    void onePlayerPerEffectRestartedOnRepeat()
    {
        SoundEffectLog log;
        AudioSoundEffects effects = effectsOn(log);
        effects.play(Sfx::tap);
        effects.play(Sfx::tap);
        effects.play(Sfx::correct);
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
        QTest::ignoreMessage(QtWarningMsg, "Sound effect failed: No sound file \"audio/sfx/star.wav\"");
        QTest::ignoreMessage(QtWarningMsg, "Sound effect failed: No sound file \"audio/sfx/star.wav\"");
        effects.play(Sfx::star);
        effects.play(Sfx::star);
    }

    // The shipped files: 16-bit PCM (what the low-latency player decodes),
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
        const WavInfo wav = readWav(assets.filePath("assets/" + sourceOf(*sfxFromName(effect)).path));
        QVERIFY2(wav.error.isEmpty(), qPrintable(wav.error));
        QCOMPARE(wav.format, 1);
        QCOMPARE(wav.bits, 16);
        QCOMPARE(wav.channels, 1);
        QCOMPARE(wav.sampleRate, 44100);
        QVERIFY2(wav.seconds > 0.02 && wav.seconds < maxSeconds, qPrintable(QString::number(wav.seconds)));
        QVERIFY2(wav.peak > 0.5 && wav.peak < 0.99, qPrintable(QString::number(wav.peak)));
    }
};

QTEST_GUILESS_MAIN(TestSfx)
#include "test_sfx.moc"
