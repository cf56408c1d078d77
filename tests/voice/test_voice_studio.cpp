#include "content/tiko_lines.h"
#include "core/providers/providers.h"
#include "core/theme.h"
#include "core/voice/clip_id.h"
#include "core/voice/voice_lines_provider.h"
#include "core/voice_providers.h"
#include "fake_audio_player.h"
#include "fake_audio_recorder.h"
#include "fake_narrator.h"
#include "fake_sound_effect_player.h"
#include "fake_text_to_speech.h"
#include "features/voice/line_text_view.h"
#include "features/voice/studio_progress_bar.h"
#include "features/voice/voice_line_card.h"
#include "features/voice/voice_line_list.h"
#include "features/voice/voice_studio_header.h"
#include "features/voice/voice_studio_platform.h"
#include "features/voice/voice_studio_screen.h"
#include "features/voice/voice_studio_texts.h"
#include "memory_store.h"
#include "screen_rig.h"
#include "platform/animation/animation_providers.h"
#include "platform/animation/frame_clock.h"
#include "widgets/choice_chip.h"
#include "widgets/confirm_dialog.h"
#include "widgets/flat_icon_button.h"
#include "widgets/primary_button.h"
#include "widgets/round_icon_button.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSemaphore>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>

using namespace tiko;
using namespace tiko::test;

namespace {

// One lesson with three lines of its own after the 24 of the phrase book.
const QString kMath = QStringLiteral(R"({"grade":1,"subject":"math","units":[{"id":"u1","lessons":[
  {"id":"l1","title":{"ar":"العد","en":"Counting"},"intro":{"ar":"يلا نعد سوا","en":"Count with me"},
   "activities":[{"type":"multipleChoice","prompt":{"ar":"عد التفاح","en":"Count"},"count":1,
     "pool":[{"options":[1,2],"answer":0,"hint":{"ar":"عد على صوابعك","en":"Use your fingers"}}]}]}]}]})");
constexpr int kLines = 24 + 3;

QString emptyFile(int grade, const char* subject)
{
    return QStringLiteral(R"({"grade":%1,"subject":"%2","units":[]})").arg(grade).arg(QLatin1String(subject));
}

void writeFile(const QString& path, const QByteArray& content = "clip")
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    f.write(content);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Rig {
    // First, so it outlives a recorder still finishing its file in the
    // scheduler when the rig goes.
    RecorderLog recorder;
    QTemporaryDir support;
    QString folder = support.path() + QStringLiteral("/tiko_voice");
    QHash<QString, QString> assetClips; // id -> asset path
    bool hasFolder = true;
    bool realNarrator = false;
    bool browserStarts = true;
    std::optional<QList<VoiceLine>> lines_; // in place of the content's lines

    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
    std::shared_ptr<FakeNarrator> narrator = std::make_shared<FakeNarrator>();
    std::shared_ptr<VirtualScheduler> clock = std::make_shared<VirtualScheduler>();
    QStringList opened;
    QList<FakeAudioPlayer*> players; // every clip player made, in order
    QHash<QString, QString> files;
    std::unique_ptr<ProviderContainer> container = std::make_unique<ProviderContainer>();

    Rig()
    {
        QDir().mkpath(folder);
        for (int grade = 1; grade <= 3; ++grade)
            for (const char* subject : {"math", "science"})
                files.insert(QStringLiteral("assets/content/grade%1/%2.json").arg(grade).arg(QLatin1String(subject)),
                             emptyFile(grade, subject));
        files.insert(QStringLiteral("assets/content/grade1/math.json"), kMath);
    }

    // Binds the fakes; call once the fields above are set.
    ProviderContainer& bind()
    {
        ProviderContainer& c = *container;
        c.overrideWithValue<KeyValueStore>(storeProvider(), store);
        c.overrideWithValue<Scheduler>(schedulerProvider(), clock);
        c.overrideWithValue<SoundEffects>(sfxProvider(), std::make_shared<FakeSoundEffects>());
        if (!realNarrator)
            c.overrideWithValue<Narrator>(narratorProvider(), narrator);
        c.overrideWithValue(voicePlatformProvider(), std::make_shared<VoicePlatform>(VoicePlatform{
            [] { return std::make_unique<FakeTextToSpeech>(); },
            [this] {
                auto player = std::make_unique<FakeAudioPlayer>();
                players.append(player.get());
                return player;
            },
            [] { return std::unique_ptr<SoundEffectPlayer>(); },
        }));
        c.overrideWithValue(voiceStudioPlatformProvider(), std::make_shared<VoiceStudioPlatform>(VoiceStudioPlatform{
            [this] { return std::make_unique<FakeAudioRecorder>(recorder); },
            [this](const QString& f) {
                opened.append(f);
                return browserStarts;
            },
        }));
        serveContent(c, files);
        if (lines_)
            c.overrideWithValue(voiceLinesProvider(), std::make_shared<AsyncValue<QList<VoiceLine>>>(
                                                          Future<QList<VoiceLine>>::ready(*lines_)));
        const ClipLibrary library(assetClips, hasFolder ? std::optional<QString>(folder) : std::nullopt);
        c.overrideWithValue(clipLibraryProvider(),
                            std::make_shared<AsyncValue<ClipLibrary>>(Future<ClipLibrary>::ready(library)));
        c.read(frameClockProvider()).setFinishAll(true);
        return c;
    }

    std::unique_ptr<VoiceStudioScreen> screen(QSize size = {1280, 720})
    {
        auto s = std::make_unique<VoiceStudioScreen>(bind());
        s->resize(size);
        s->show();
        waitForLines();
        clock->advance(0);
        return s;
    }

    // The lines come from a thread of their own, through the event loop.
    void waitForLines()
    {
        if (!QTest::qWaitFor([this] { return !container->read(voiceLinesProvider()).isLoading(); }))
            qFatal("the voice lines did not arrive");
    }

    QList<VoiceLine> lines() { return container->read(voiceLinesProvider()).value(); }
    QString recording(const VoiceLine& line, const char* ext = "m4a") const
    {
        return QDir::toNativeSeparators(folder) + QDir::separator() + "ar_" + line.id + "." + ext;
    }
    void setLang(AppLang lang)
    {
        container->read(settingsProvider()).update([lang](const AppSettings& s) { return s.copyWith(lang); });
    }
};

QString statusOf(VoiceStudioScreen& s)
{
    return s.findChild<QLabel*>("statusLabel")->text();
}

void tap(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// The question open over `screen`, if any; an answered one goes later.
ConfirmDialog* openDialog(QWidget& screen)
{
    for (ConfirmDialog* dialog : screen.findChildren<ConfirmDialog*>())
        if (dialog->isVisible())
            return dialog;
    return nullptr;
}

const VoiceStudioTexts& arabic()
{
    return VoiceStudioTexts::of(AppLang::ar);
}

// The content is read through `loader` in place of the rig's files.
void serveWith(ProviderContainer& c, ContentRepository::Loader loader)
{
    c.overrideWith(contentRepositoryProvider(),
                   [loader](ProviderContainer&) { return std::make_shared<ContentRepository>(loader); });
}

// Waits for a permit another thread gives; a generous bound turns a missing
// permit into a failure instead of a hang.
bool await(QSemaphore& permit)
{
    return permit.tryAcquire(1, 20000);
}

} // namespace

class TestVoiceStudio : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        loadAppFonts(AssetBundle().root() + QStringLiteral("/fonts"));
    }

    void loadingThenTheCollectionsError()
    {
        Rig rig;
        rig.files.remove("assets/content/grade2/science.json");
        auto screen = std::make_unique<VoiceStudioScreen>(rig.bind());
        QCOMPARE(screen->findChild<QLabel*>("loadingLabel")->text(), arabic().preparing);
        QVERIFY(screen->errorText().isEmpty());
        rig.waitForLines();
        QCOMPARE(screen->errorText(), "Unable to load asset: assets/content/grade2/science.json");
        QVERIFY(!screen->card());
    }

    // The first file is held back until the UI thread has had a turn of its
    // event loop, which it only gets if the collection runs elsewhere.
    void linesAreCollectedWhileTheUiThreadRuns()
    {
        Rig rig;
        ProviderContainer& c = rig.bind();
        QSemaphore uiTurned;
        std::atomic<int> loadsOnTheUiThread{0};
        std::atomic<int> loads{0};
        serveWith(c, [&](const QString& path) {
            loadsOnTheUiThread += QThread::currentThread() == qApp->thread();
            if (loads++ == 0 && !await(uiTurned))
                return Future<QString>::failedWith(ArgumentError("the UI thread never had its turn"));
            return Future<QString>::ready(rig.files.value(path));
        });

        AsyncValue<QList<VoiceLine>>& lines = c.read(voiceLinesProvider());
        QVERIFY(lines.isLoading());
        bool stillLoadingAtTheTimer = false;
        QTimer::singleShot(0, [&] {
            stillLoadingAtTheTimer = lines.isLoading();
            uiTurned.release();
        });
        QSignalSpy arrived(&lines, &NotifierBase::changed);
        QVERIFY(arrived.wait(20000));
        QVERIFY(stillLoadingAtTheTimer);
        QCOMPARE(loadsOnTheUiThread.load(), 0);
        QCOMPARE(loads.load(), 6);

        ContentRepository direct([&](const QString& path) { return Future<QString>::ready(rig.files.value(path)); });
        const Future<QList<VoiceLine>> expected = collectVoiceLines(direct);
        QVERIFY(lines.hasValue());
        QCOMPARE(lines.value().size(), kLines);
        QCOMPARE(lines.value(), expected.value());
    }

    // Quitting, or closing a test, while the lines are still collected stops
    // the collection and drops its result: nothing arrives afterwards.
    void destroyingTheContainerMidCollectionIsSafe()
    {
        Rig rig;
        ProviderContainer& c = rig.bind();
        const AssetBundle bundle; // the shipped content: plenty left to do after the first file
        QSemaphore inside;
        QSemaphore goOn;
        std::atomic<int> loads{0};
        serveWith(c, [&](const QString& path) {
            if (loads++ == 0) {
                inside.release();
                await(goOn);
            }
            return bundle.loadString(path);
        });

        const Future<QList<VoiceLine>> pending = c.read(voiceLinesProvider()).future();
        QVERIFY(await(inside));
        goOn.release();
        rig.container.reset(); // waits for the collection's thread
        QCoreApplication::processEvents();
        QVERIFY(!pending.isDone());
    }

    void studioShowsTheLinesProgressAndButtons()
    {
        Rig rig;
        auto screen = rig.screen();
        const QList<VoiceLine> lines = rig.lines();
        QCOMPARE(lines.size(), kLines);
        QCOMPARE(lines.at(24).text, "يلا نعد سوا");
        VoiceStudioHeader* header = screen->header();
        QCOMPARE(header->progressLabel()->text(), "٠ من ٢٧ جملة متسجلة");
        QCOMPARE(header->findChild<QLabel*>("titleLabel")->text(), "استوديو صوت تيكو");
        QVERIFY(header->folderButton()->isVisible());
        QCOMPARE(screen->list()->rows().size(), kLines);
        QCOMPARE(screen->list()->rows().at(24).meta, "25 · Grade 1 · Math · Counting");

        VoiceLineCard* card = screen->card();
        QCOMPARE(card->findChild<LineTextView*>("lineText")->text(), lines.first().text);
        QCOMPARE(card->findChild<QLabel*>("positionLabel")->text(), "\u200F١ / ٢٧ · Tiko"); // read right to left
        QCOMPARE(statusOf(*screen), arabic().notRecorded);
        QVERIFY(!card->previousButton()->isEnabled());
        QVERIFY(card->nextButton()->isEnabled());
        QVERIFY(card->playButton()->isEnabled());
        QVERIFY(!card->deleteButton()->isVisible());

        // A tap on a row selects it; the last one has no Next.
        VoiceLineList* list = screen->list();
        list->scrollToBottom();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->rowRect(kLines - 1).center());
        QCOMPARE(screen->view().current, kLines - 1);
        QVERIFY(!card->nextButton()->isEnabled());
        QVERIFY(card->previousButton()->isEnabled());
        card->previousButton()->click();
        QCOMPARE(screen->currentLine()->text, lines.at(kLines - 2).text);

        rig.setLang(AppLang::en);
        QCOMPARE(header->progressLabel()->text(), "0 of 27 lines recorded");
        QCOMPARE(card->recordButton()->text(), "Record");
        QCOMPARE(screen->layoutDirection(), Qt::LeftToRight);
    }

    void recordingAndStoppingMakesTheLineRecorded()
    {
        Rig rig;
        auto screen = rig.screen();
        const VoiceLine line = *screen->currentLine();
        VoiceLineCard* card = screen->card();
        card->recordButton()->click();
        QVERIFY(screen->isRecording());
        QCOMPARE(rig.recorder.calls, (QStringList{"make", "permission", "start " + rig.recording(line)}));
        QCOMPARE(rig.narrator->stops, 1); // nothing else is heard while recording
        QCOMPARE(rig.players.first()->calls, QStringList{"stop"});
        const RecordingConfig config = rig.recorder.configs.first();
        QCOMPARE(config.encoder, RecordingConfig::Encoder::aacLc);
        QCOMPARE(config.bitRate, 96000);
        QCOMPARE(config.sampleRate, 44100);
        QCOMPARE(config.channels, 1);
        QVERIFY(!config.autoGain && !config.echoCancel && !config.noiseSuppress);

        // While recording only Stop is available.
        QCOMPARE(statusOf(*screen), arabic().recording);
        QCOMPARE(card->recordButton()->text(), arabic().stop);
        QCOMPARE(card->color(), VoiceLineCard::kRecordingColor);
        QVERIFY(!card->previousButton()->isEnabled() && !card->nextButton()->isEnabled());
        QVERIFY(!card->playButton()->isEnabled());
        QVERIFY(!screen->header()->filterChip()->isEnabled());
        screen->select(3);
        QCOMPARE(screen->view().current, 0);

        card->recordButton()->click();
        QVERIFY(!screen->isRecording());
        QCOMPARE(readFile(rig.recording(line)), "started\nfinished\n");
        QCOMPARE(statusOf(*screen), arabic().recorded);
        QVERIFY(screen->list()->rows().first().hasClip);
        QVERIFY(card->deleteButton()->isVisible());
        QCOMPARE(screen->header()->progressLabel()->text(), "١ من ٢٧ جملة متسجلة");

        // Play uses the recording; one that breaks once playing is spoken
        // instead. Delete removes it and the line speaks again.
        card->playButton()->click();
        QCOMPARE(rig.players.first()->plays(), QStringList{"play file:" + rig.recording(line)});
        QVERIFY(rig.narrator->spoken.isEmpty());
        QTest::ignoreMessage(QtWarningMsg, "Voice studio playback failed, using TTS: decoder error");
        rig.players.first()->breakClip("decoder error");
        QCOMPARE(rig.narrator->spoken, QStringList{"ar: " + line.text});
        tap(card->deleteButton());
        openDialog(*screen)->confirmButton()->click();
        QVERIFY(!QFile::exists(rig.recording(line)));
        QCOMPARE(statusOf(*screen), arabic().notRecorded);
        card->playButton()->click();
        QCOMPARE(rig.narrator->last(), "ar: " + line.text);
    }

    void deletingARecordingAsksFirst()
    {
        Rig rig;
        auto screen = rig.screen();
        const VoiceLine line = *screen->currentLine();
        writeFile(rig.recording(line), "a parent's voice");
        screen->select(0); // shows what is on disk now
        tap(screen->card()->deleteButton());
        ConfirmDialog* dialog = openDialog(*screen);
        QVERIFY(dialog);
        QCOMPARE(dialog->findChild<QLabel*>()->text(), arabic().deleteQuestion);
        QCOMPARE(dialog->confirmButton()->text(), arabic().confirmDelete);
        dialog->cancelButton()->click();
        QCOMPARE(readFile(rig.recording(line)), "a parent's voice");
        QCOMPARE(statusOf(*screen), arabic().recorded);

        rig.setLang(AppLang::en);
        tap(screen->card()->deleteButton());
        dialog = openDialog(*screen);
        QCOMPARE(dialog->cancelButton()->text(), "Cancel");
        dialog->confirmButton()->click();
        QVERIFY(!QFile::exists(rig.recording(line)));
        QCOMPARE(statusOf(*screen), "Not recorded yet");
    }

    void filterHidesRecordedLinesAndTheIndexShowsTheNext()
    {
        Rig rig;
        auto screen = rig.screen();
        const QList<VoiceLine> lines = rig.lines();
        tap(screen->header()->filterChip());
        QVERIFY(screen->onlyMissing());
        screen->select(5);
        screen->card()->recordButton()->click();
        // The file is there from the start of the recording; the parent is
        // still reading this line, whatever refreshes the screen meanwhile.
        QVERIFY(QFile::exists(rig.recording(lines.at(5))));
        rig.setLang(AppLang::en);
        QCOMPARE(screen->currentLine()->text, lines.at(5).text);
        QCOMPARE(screen->card()->findChild<LineTextView*>("lineText")->text(), lines.at(5).text);
        QCOMPARE(screen->view().visible.size(), kLines);
        QCOMPARE(statusOf(*screen), VoiceStudioTexts::of(AppLang::en).recording);
        screen->card()->recordButton()->click();
        QCOMPARE(readFile(rig.recording(lines.at(5))), "started\nfinished\n");
        QCOMPARE(screen->view().visible.size(), kLines - 1);
        QCOMPARE(screen->view().current, 5);
        QCOMPARE(screen->currentLine()->text, lines.at(6).text);

        // At the end of the list the index is clamped.
        screen->select(kLines);
        QCOMPARE(screen->currentLine()->text, lines.last().text);
        screen->card()->recordButton()->click();
        screen->card()->recordButton()->click();
        QCOMPARE(screen->currentLine()->text, lines.at(kLines - 2).text);
        QVERIFY(!screen->card()->nextButton()->isEnabled());
    }

    void everythingRecordedShowsTheCelebration()
    {
        Rig rig;
        auto screen = rig.screen();
        for (const VoiceLine& line : rig.lines())
            writeFile(rig.recording(line, "mp3"));
        tap(screen->header()->filterChip());
        QVERIFY(screen->view().isEmpty());
        auto* body = screen->findChild<QStackedWidget*>();
        QCOMPARE(body->currentWidget()->objectName(), "celebration");
        QCOMPARE(static_cast<QLabel*>(body->currentWidget())->text(), "🎉");
        QCOMPARE(screen->header()->progressLabel()->text(), "٢٧ من ٢٧ جملة متسجلة");
        QCOMPARE(screen->header()->progressBar()->fraction(), 1.0);
        screen->toggleRecording(); // nothing to record
        QCOMPARE(rig.recorder.calls, QStringList{"make"});
    }

    void assetOnlyLineIsRecordedWithoutDelete()
    {
        Rig rig;
        const QString id = clipId(AppLang::ar, speakableText(*TikoLines::all().first().ar));
        rig.assetClips.insert(id, "assets/voice/tiko_ar_" + id + ".m4a");
        auto screen = rig.screen();
        QCOMPARE(screen->currentLine()->id, id);
        QCOMPARE(statusOf(*screen), arabic().recorded);
        QVERIFY(screen->list()->rows().first().hasClip);
        QVERIFY(!screen->card()->deleteButton()->isVisible());
        screen->card()->playButton()->click();
        QCOMPARE(rig.players.first()->plays(), QStringList{"play asset:voice/tiko_ar_" + id + ".m4a"});
        QVERIFY(rig.narrator->spoken.isEmpty());
    }

    void onlyClipIdsNameFilesInTheRecordingsFolder()
    {
        // A line whose id is a path would make and delete a file outside the
        // recordings folder ("<folder>/ar_x/../../outside.m4a").
        Rig rig;
        const QString escape = QStringLiteral("x/../../outside");
        rig.lines_ = QList<VoiceLine>{VoiceLine{escape, AppLang::ar, "جملة", "test"}};
        QVERIFY(QDir().mkpath(rig.folder + "/ar_x"));
        const QString outside = rig.support.path() + "/outside.m4a";
        writeFile(outside, "a parent's file");
        const QStringList before = QDir(rig.folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        auto screen = rig.screen();
        QCOMPARE(screen->currentLine()->id, escape);
        QCOMPARE(statusOf(*screen), arabic().notRecorded);
        QVERIFY(!screen->card()->deleteButton()->isVisible());

        screen->deleteCurrent();
        screen->card()->recordButton()->click();
        QVERIFY(!screen->isRecording());
        QVERIFY(rig.recorder.calls.filter("start").isEmpty());
        QCOMPARE(readFile(outside), "a parent's file");
        QCOMPARE(QDir(rig.folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }

    void recordingOverAnOlderRecording_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("kept"); // the old file is still there after recording
        QTest::newRow("wav is removed first") << "wav" << false;
        QTest::newRow("m4a is overwritten") << "m4a" << true;
    }
    void recordingOverAnOlderRecording()
    {
        QFETCH(QString, extension);
        QFETCH(bool, kept);
        Rig rig;
        auto screen = rig.screen();
        const VoiceLine line = *screen->currentLine();
        const QString old = rig.recording(line, qPrintable(extension));
        writeFile(old, "old voice");
        screen->card()->recordButton()->click();
        QCOMPARE(QFile::exists(old), kept);
        QCOMPARE(readFile(rig.recording(line)), "started\n");
        screen->card()->recordButton()->click();
        QCOMPARE(*rig.container->read(clipLibraryProvider()).value().recordedFile(line.id), rig.recording(line));
    }

    void microphoneRefusedShowsTheMessageUntilARecordingStarts()
    {
        Rig rig;
        rig.recorder.granted = false;
        auto screen = rig.screen();
        screen->card()->recordButton()->click();
        QVERIFY(!screen->isRecording());
        auto* error = screen->card()->findChild<QLabel*>("errorLabel");
        QCOMPARE(error->text(), arabic().microphoneRefused);
        QVERIFY(error->isVisible());
        QCOMPARE(rig.recorder.calls, (QStringList{"make", "permission"}));
        rig.setLang(AppLang::en);
        QCOMPARE(error->text(), "Microphone access is off. Allow it in the device settings.");

        rig.recorder.granted = true;
        screen->card()->recordButton()->click();
        QVERIFY(screen->isRecording());
        QVERIFY(!error->isVisible());
    }

    void withoutARecordingsFolderRecordOnlyStopsSpeech()
    {
        Rig rig;
        rig.hasFolder = false;
        auto screen = rig.screen();
        QVERIFY(!screen->header()->folderButton()->isVisible());
        screen->card()->recordButton()->click();
        QCOMPARE(rig.narrator->stops, 1);
        QVERIFY(!screen->isRecording());
        QCOMPARE(rig.recorder.calls, (QStringList{"make", "permission"}));
    }

    void folderButtonOpensTheRecordingsFolder()
    {
        Rig rig;
        auto screen = rig.screen();
        tap(screen->header()->folderButton());
        QCOMPARE(rig.opened, QStringList{rig.folder});
        const FileBrowserCommand command = fileBrowserCommand("/a folder/with 'quotes'");
        QCOMPARE(command.arguments, QStringList{QDir::toNativeSeparators("/a folder/with 'quotes'")});
#ifdef Q_OS_WIN
        QCOMPARE(command.program, "explorer");
#endif
    }

    void folderButtonWithoutAFileBrowserSaysSo()
    {
        Rig rig;
        rig.browserStarts = false;
        auto screen = rig.screen();
        QLabel* notice = screen->header()->noticeLabel();
        QVERIFY(!notice->isVisible());
        tap(screen->header()->folderButton());
        QCOMPARE(rig.opened, QStringList{rig.folder});
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), arabic().folderUnavailable + "\n" + QDir::toNativeSeparators(rig.folder));
        rig.setLang(AppLang::en);
        QVERIFY(notice->text().startsWith("The recordings folder could not be opened"));
        screen->select(1);
        QVERIFY(!notice->isVisible());
    }

    void leavingWhileRecordingFinishesTheFile()
    {
        Rig rig;
        rig.recorder.holdStop = true;
        auto screen = rig.screen();
        const VoiceLine line = *screen->currentLine();
        screen->card()->recordButton()->click();
        QVERIFY(screen->isRecording());
        screen.reset();
        // Stopped, but kept until its file is finished.
        QCOMPARE(rig.recorder.calls.mid(2), (QStringList{"start " + rig.recording(line), "stop"}));
        QCOMPARE(readFile(rig.recording(line)), "started\n");
        rig.recorder.finishStop();
        QCOMPARE(readFile(rig.recording(line)), "started\nfinished\n");
        QVERIFY(!rig.recorder.calls.contains("dispose"));
        rig.clock->advance(0);
        QCOMPARE(rig.recorder.calls.last(), "dispose");
    }

    void leavingWhenIdleDisposesTheRecorderAtOnce()
    {
        Rig rig;
        auto screen = rig.screen();
        screen.reset();
        QCOMPARE(rig.recorder.calls, (QStringList{"make", "dispose"}));
    }

    void theNarratorUsesARecordingAtItsNextSentence()
    {
        Rig rig;
        rig.realNarrator = true;
        auto screen = rig.screen();
        const VoiceLine line = *screen->currentLine();
        Narrator& narrator = rig.container->read(narratorProvider());
        FakeAudioPlayer* narratorPlayer = rig.players.last();
        QVERIFY(narratorPlayer != rig.players.first()); // the studio has a player of its own
        screen->card()->recordButton()->click();
        screen->card()->recordButton()->click();
        narrator.speak(line.text + " 🎉", AppLang::ar);
        QCOMPARE(narratorPlayer->plays(), QStringList{"play file:" + rig.recording(line)});
    }
};

QTEST_MAIN(TestVoiceStudio)
#include "test_voice_studio.moc"
