#include "core/voice/clip_id.h"
#include "features/voice/recording_files.h"
#include "features/voice/voice_line_card.h"
#include "features/voice/voice_studio_texts.h"
#include "platform/media_backend.h"
#include "platform/qt_audio_player.h"
#include "platform/qt_audio_recorder.h"
#include "platform/qt_duration_probe.h"
#include "platform/service_thread.h"
#include "private_sound_server.h"
#include "voice_studio_rig.h"
#include "widgets/primary_button.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QMediaDevices>

#include <cmath>

// The real recorder and player on a sound server of the test's own, whose
// microphone hears a tone. The same program runs once more with no sound
// server at all (TIKO_TEST_NO_SOUND_SERVER set), for what the recorder says
// then: Qt Multimedia meets its sound server once per process.

using namespace tiko;
using namespace tiko::test;

Q_DECLARE_METATYPE(tiko::MicrophoneState)
Q_DECLARE_METATYPE(tiko::RecordingNotice)

namespace {

bool withoutServer()
{
    return qEnvironmentVariableIsSet("TIKO_TEST_NO_SOUND_SERVER");
}

// The loudest sample of a file, from 0 to 1, as a decoder reads it; -1 when
// it is not read in time.
double peakOf(const QString& path)
{
    QAudioDecoder decoder;
    double peak = 0;
    bool over = false;
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, [&] {
        while (decoder.bufferAvailable()) {
            const QAudioBuffer buffer = decoder.read();
            const QAudioFormat format = buffer.format();
            const int step = format.bytesPerSample();
            const char* data = buffer.constData<char>();
            for (qsizetype at = 0; step > 0 && at + step <= buffer.byteCount(); at += step)
                peak = std::max(peak, std::abs(double(format.normalizedSampleValue(data + at))));
        }
    });
    QObject::connect(&decoder, &QAudioDecoder::finished, [&] { over = true; });
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), [&] { over = true; });
    decoder.setSource(QUrl::fromLocalFile(path));
    decoder.start();
    return QTest::qWaitFor([&] { return over; }, 20000) ? peak : -1.0;
}

// A 16-bit mono WAV file of `samples` samples of a 440 Hz tone.
QByteArray toneWav(int samples)
{
    QByteArray pcm;
    for (int i = 0; i < samples; ++i) {
        const auto value = qint16(8000 * std::sin(2 * M_PI * 440 * i / 44100.0));
        pcm.append(char(value & 0xFF)).append(char((value >> 8) & 0xFF));
    }
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + pcm.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(44100) << quint32(44100 * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(pcm.size());
    out.writeRawData(pcm.constData(), int(pcm.size()));
    return wav;
}

} // namespace

class TestRealSound : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
#ifndef Q_OS_UNIX
        QSKIP("real recording and playing runs on a PulseAudio server of the test's own, which only Unix has");
#endif
        QStandardPaths::setTestModeEnabled(true);
        if (withoutServer()) {
            qputenv("PULSE_SERVER", QByteArray("unix:") + m_scratch.path().toUtf8() + "/no-sound-server");
        } else if (const QString why = m_server.start(); !why.isEmpty()) {
            QSKIP(qPrintable(why));
        }
        m_backend.start();
        QTRY_VERIFY_WITH_TIMEOUT(m_backend.ready().isDone(), 20000);
    }

    void init()
    {
        const bool needsNoServer = QByteArray(QTest::currentTestFunction()) == "withoutASoundServerTheRecorderSaysSo";
        if (needsNoServer && !withoutServer())
            QSKIP("runs where there is no sound server: test_real_sound_no_server");
        if (!needsNoServer && withoutServer())
            QSKIP("needs the test's own sound server");
    }

    void withoutASoundServerTheRecorderSaysSo()
    {
        VirtualScheduler clock;
        QtAudioRecorder recorder(clock, &m_backend);
        const Future<MicrophoneState> state = recorder.checkMicrophone();
        QTRY_VERIFY_WITH_TIMEOUT(state.isDone(), 20000);
        QCOMPARE(state.value(), MicrophoneState::noSoundSystem);
    }

    void microphoneCheck_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<MicrophoneState>("state");
        QTest::newRow("the virtual microphone") << "plugged" << MicrophoneState::ready;
        QTest::newRow("unplugged") << "unplugged" << MicrophoneState::noMicrophone;
        QTest::newRow("held elsewhere: no answer") << "held" << MicrophoneState::unavailable;
    }
    void microphoneCheck()
    {
        QFETCH(QString, situation);
        QFETCH(MicrophoneState, state);
        VirtualScheduler clock;
        auto recorder = std::make_unique<QtAudioRecorder>(clock, &m_backend);
        if (situation == "unplugged") {
            QVERIFY(m_server.unplugMicrophone());
            QTRY_VERIFY(QMediaDevices::audioInputs().isEmpty());
        } else if (situation == "held") {
            QVERIFY(m_server.holdMicrophone(true));
        }
        const Future<MicrophoneState> checked = recorder->checkMicrophone();
        if (situation == "held") {
            // The UI thread is free while the device is tried; the try runs
            // out of time.
            QTRY_VERIFY(clock.pendingCount() > 0);
            clock.advance(QtAudioRecorder::kMicrophoneTimeoutMs);
        }
        QTRY_VERIFY_WITH_TIMEOUT(checked.isDone(), 20000);
        QCOMPARE(checked.value(), state);

        recorder.reset(); // with a try still stuck in the held device
        if (situation == "unplugged") {
            QVERIFY(m_server.plugMicrophone());
            QTRY_VERIFY(!QMediaDevices::audioInputs().isEmpty());
        } else if (situation == "held") {
            QVERIFY(m_server.holdMicrophone(false));
            QTRY_COMPARE_WITH_TIMEOUT(ServiceThread::abandonedCount(), 0, 20000); // it ends by itself
        }
    }

    void recorderRecordsOverAFileAndTimesOut()
    {
        VirtualScheduler clock;
        QtAudioRecorder recorder(clock, &m_backend);
        const QString path = m_scratch.filePath("take.m4a");
        writeFile(path, "an older take");

        // A start completes once sound is written; the file is replaced.
        const Future<void> started = recorder.start(path, RecordingConfig{});
        QTRY_VERIFY_WITH_TIMEOUT(started.isDone(), 20000);
        QVERIFY2(started.hasValue(), qPrintable(started.errorMessage()));
        QTest::qWait(1000);
        const Future<qint64> stopped = recorder.stop();
        QTRY_VERIFY_WITH_TIMEOUT(stopped.isDone(), 20000);
        QVERIFY2(stopped.hasValue(), qPrintable(stopped.errorMessage()));
        QVERIFY2(stopped.value() >= kShortestRecordingMs, qPrintable(QString::number(stopped.value())));
        QVERIFY(readFile(path) != "an older take");
        QVERIFY(peakOf(path) > 0.05); // the tone, not silence

        // A stop whose file is not finished in time fails.
        const Future<void> again = recorder.start(path, RecordingConfig{});
        QTRY_VERIFY_WITH_TIMEOUT(again.isDone(), 20000);
        const Future<qint64> late = recorder.stop();
        clock.advance(QtAudioRecorder::kStopTimeoutMs);
        QCOMPARE(late.errorMessage(), "The recording did not finish");
        QTRY_VERIFY(recorder.stop().isDone()); // the late end of that file harms nothing

        // A microphone that gives no sound fails the start in time.
        QVERIFY(m_server.holdMicrophone(true));
        const Future<void> silent = recorder.start(path, RecordingConfig{});
        QTRY_VERIFY(clock.pendingCount() > 0);
        clock.advance(QtAudioRecorder::kStartTimeoutMs);
        QCOMPARE(silent.errorMessage(), "No sound came from the microphone");
        QVERIFY(m_server.holdMicrophone(false));
        const Future<qint64> after = recorder.stop();
        QTRY_VERIFY_WITH_TIMEOUT(after.isDone(), 20000);
    }

    // The studio with the real recorder: a sentence replaces the line's
    // earlier recording; a press of Stop at once, or a file that is not
    // finished in time, leaves it as it was and says why.
    void studioRecording_data()
    {
        QTest::addColumn<int>("speakMs");
        QTest::addColumn<bool>("stopTimesOut");
        QTest::addColumn<RecordingNotice>("notice");
        QTest::newRow("a sentence replaces it") << 1000 << false << RecordingNotice::none;
        QTest::newRow("stopped at once keeps it") << 0 << false << RecordingNotice::empty;
        QTest::newRow("unfinished file keeps it") << 0 << true << RecordingNotice::failed;
    }
    void studioRecording()
    {
        QFETCH(int, speakMs);
        QFETCH(bool, stopTimesOut);
        QFETCH(RecordingNotice, notice);
        Rig rig;
        const QString text = QStringLiteral("قول معايا");
        rig.lines_ = QList<VoiceLine>{VoiceLine{clipId(AppLang::ar, text), AppLang::ar, text, "test"}};
        rig.makeRecorder = [this](ProviderContainer& c) {
            return std::make_unique<QtAudioRecorder>(c.read(schedulerProvider()), &m_backend);
        };
        auto screen = rig.screen();
        const VoiceLine line = *screen->currentLine();
        writeFile(rig.recording(line), "old voice");

        screen->card()->recordButton()->click();
        // Polled closely: "at once" must stay well under the shortest recording.
        QVERIFY(QTest::qWaitFor([&] { return screen->isRecording(); }, 20000));
        QTest::qWait(speakMs);
        screen->card()->recordButton()->click();
        if (stopTimesOut)
            rig.clock->advance(QtAudioRecorder::kStopTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!screen->isBusy(), 20000);
        QVERIFY(!screen->isRecording());

        const auto* error = screen->card()->findChild<QLabel*>("errorLabel");
        QCOMPARE(error->text(), VoiceStudioTexts::of(AppLang::ar).notice(notice, true));
        if (notice != RecordingNotice::none) {
            QCOMPARE(readFile(rig.recording(line)), "old voice");
            return;
        }
        QVERIFY(!QFile::exists(rig.temp(line)));
        VirtualScheduler probeClock;
        QtDurationProbe probe(probeClock);
        const Future<qint64> playable = probe.measure(rig.recording(line));
        QTRY_VERIFY_WITH_TIMEOUT(playable.isDone(), 20000);
        QVERIFY2(playable.value() >= kShortestRecordingMs, qPrintable(QString::number(playable.value())));
        QVERIFY(peakOf(rig.recording(line)) > 0.05);
        QCOMPARE(statusOf(*screen), VoiceStudioTexts::of(AppLang::ar).recorded);
    }

    // A clip that breaks once "playing", or ends with nothing played, is
    // reported as failed; a good one ends without an error.
    void playerReportsHowAClipEnded_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("error"); // "" for none, "*" for any
        QTest::newRow("a tone") << toneWav(44100 / 5) << "";
        QTest::newRow("no samples") << toneWav(0) << "The clip ended with nothing played";
        QTest::newRow("not audio at all") << QByteArray(4000, '\x5A') << "*";
    }
    void playerReportsHowAClipEnded()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        const QString path = m_scratch.filePath("clip.wav");
        writeFile(path, content);
        VirtualScheduler clock;
        QtAudioPlayer player(AssetBundle(m_scratch.path()), clock, &m_backend);
        std::optional<std::optional<QString>> ended;
        player.setOnEnd([&ended](const std::optional<QString>& e) { ended = e; });
        const Future<void> started = player.play(AudioSource::file(path));
        QTRY_VERIFY_WITH_TIMEOUT(started.hasError() || ended, 20000);
        const QString reported = started.hasError() ? started.errorMessage() : ended->value_or(QString());
        if (error == "*")
            QVERIFY(!reported.isEmpty());
        else
            QCOMPARE(reported, error);
    }

private:
    QTemporaryDir m_scratch;
    PrivateSoundServer m_server;
    MediaBackend m_backend;
};

QTEST_MAIN(TestRealSound)
#include "test_real_sound.moc"
