/*
 * Drives the voice studio screen against a rig that stands in for the recorder, the players, the
 * narrator, the clock and the file browser, while recordings are real files on disk. A test
 * usually sets the rig's switches, builds the screen, clicks, and then compares the calls the
 * fakes logged, the files in the folder and the words on the card. The recorder is made together
 * with the screen, so its log begins with "make". The lines are collected on a real thread, which
 * two tests hold back with semaphores to fix the order of events. Screens start in Arabic and are
 * switched to English while open.
 */
#include "content/tiko_lines.h"
#include "core/theme.h"
#include "core/voice/clip_id.h"
#include "features/voice/line_text_view.h"
#include "features/voice/recording_files.h"
#include "features/voice/studio_progress_bar.h"
#include "features/voice/voice_line_card.h"
#include "features/voice/voice_line_list.h"
#include "features/voice/voice_studio_header.h"
#include "features/voice/voice_studio_texts.h"
#include "voice_studio_rig.h"
#include "widgets/choice_chip.h"
#include "widgets/confirm_dialog.h"
#include "widgets/flat_icon_button.h"
#include "widgets/primary_button.h"
#include "widgets/round_icon_button.h"

#include <QSemaphore>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>

#include <atomic>

using namespace tiko;
using namespace tiko::test;

// Lets the enums serve as columns of the data tables below. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(tiko::MicrophoneState)
Q_DECLARE_METATYPE(tiko::RecordingNotice)

namespace {

// Sends a mouse event to the middle of the widget, where click() would call the button directly
// without any event.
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
    // Null when no question is open, so a caller that goes straight on to a button relies on one
    // being there.
    return nullptr;
}

const VoiceStudioTexts& arabic()
{
    return VoiceStudioTexts::of(AppLang::ar);
}

// The content is read through `loader` in place of the rig's files.
void serveWith(ProviderContainer& c, ContentRepository::Loader loader)
{
    // The loader is copied, but what it captured by reference is not: that has to last until the
    // collection has ended. Call this before the lines are first read.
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

// Qt Test runs each private slot as a test and feeds it the rows of its _data partner where it has
// one. Each test builds its own Rig, so no recordings carry over.
class TestVoiceStudio : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Loaded once, before a screen is built, so that labels find the app's fonts.
        loadAppFonts(AssetBundle().root() + QStringLiteral("/fonts"));
    }

    // The line count agrees with its number: plural from 3 to 10, singular
    // again from 11; English "1 line".
    void progressCountsTheLines_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("arabic");
        QTest::addColumn<QString>("english");
        QTest::newRow("one") << 1 << QStringLiteral("٠ من جملة واحدة متسجلة") << QStringLiteral("0 of 1 line recorded");
        QTest::newRow("five") << 5 << QStringLiteral("٠ من ٥ جمل متسجلة") << QStringLiteral("0 of 5 lines recorded");
        QTest::newRow("120") << 120 << QStringLiteral("٠ من ١٢٠ جملة متسجلة") << QStringLiteral("0 of 120 lines recorded");
    }
    void progressCountsTheLines()
    {
        QFETCH(int, lines);
        QFETCH(QString, arabic);
        QFETCH(QString, english);
        // The recorded count is 0 in each row, so the wording changes with the total alone.
        QCOMPARE(VoiceStudioTexts::of(AppLang::ar).progress(NumFmt{AppLang::ar, true}, 0, lines), arabic);
        QCOMPARE(VoiceStudioTexts::of(AppLang::en).progress(NumFmt{AppLang::en, true}, 0, lines), english);
    }

    void loadingThenTheCollectionsError()
    {
        Rig rig;
        // Taken away before the rig is bound, so the collection runs into the missing file.
        rig.files.remove("assets/content/grade2/science.json");
        // Built directly and not with rig.screen(), so that the loading state can be seen before
        // waitForLines() lets the result in.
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
        // Both counters are atomic, as the loader changes them on the collecting thread and the
        // test reads them here.
        std::atomic<int> loadsOnTheUiThread{0};
        std::atomic<int> loads{0};
        serveWith(c, [&](const QString& path) {
            // Adds 1 for a load on the UI thread and 0 for one elsewhere.
            loadsOnTheUiThread += QThread::currentThread() == qApp->thread();
            // Only the first load waits. If the permit never comes, the load fails with a message
            // that shows up in the lines' error.
            if (loads++ == 0 && !await(uiTurned))
                return Future<QString>::failedWith(ArgumentError("the UI thread never had its turn"));
            return Future<QString>::ready(rig.files.value(path));
        });

        AsyncValue<QList<VoiceLine>>& lines = c.read(voiceLinesProvider());
        QVERIFY(lines.isLoading());
        bool stillLoadingAtTheTimer = false;
        // Fires at the first turn of the event loop, inside arrived.wait(). The first load is
        // still blocked then, so the lines must still be loading.
        QTimer::singleShot(0, [&] {
            stillLoadingAtTheTimer = lines.isLoading();
            uiTurned.release();
        });
        // No change can slip by before the spy exists: the collection cannot finish until the
        // timer has given its permit.
        QSignalSpy arrived(&lines, &NotifierBase::changed);
        QVERIFY(arrived.wait(20000));
        QVERIFY(stillLoadingAtTheTimer);
        QCOMPARE(loadsOnTheUiThread.load(), 0);
        QCOMPARE(loads.load(), 6);

        // Collects the same files directly as the yardstick. Comparing the lists checks the order
        // of the lines as well as their content.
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
        // The two semaphores form a handshake: the first load reports that it has begun, then
        // waits to be let go.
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

        // The future is kept on its own, because the value it came from goes away with the
        // container.
        const Future<QList<VoiceLine>> pending = c.read(voiceLinesProvider()).future();
        QVERIFY(await(inside));
        // Released before the reset, because the reset waits for the thread, which would otherwise
        // sit in its own wait for up to 20 seconds.
        goOn.release();
        rig.container.reset(); // waits for the collection's thread
        // Gives a result that was already posted its chance to arrive, so the check below would
        // notice it.
        QCoreApplication::processEvents();
        QVERIFY(!pending.isDone());
    }

    void studioShowsTheLinesProgressAndButtons()
    {
        Rig rig;
        auto screen = rig.screen();
        const QList<VoiceLine> lines = rig.lines();
        QCOMPARE(lines.size(), kLines);
        // Tiko's own lines come first in the list, so index kBookLines is the first line taken
        // from the grades' content.
        QCOMPARE(lines.at(kBookLines).text, "يلا نعد سوا");
        VoiceStudioHeader* header = screen->header();
        QCOMPARE(header->progressLabel()->text(), "٠ من ٤٩ جملة متسجلة");
        QCOMPARE(header->findChild<QLabel*>("titleLabel")->text(), "استوديو صوت تيكو");
        QVERIFY(header->folderButton()->isVisible());
        QCOMPARE(screen->list()->rows().size(), kLines);
        // Rows are numbered from 1, so the row at index kBookLines shows kBookLines + 1.
        QCOMPARE(screen->list()->rows().at(kBookLines).meta, QString::number(kBookLines + 1) + " · Grade 1 · Math · Counting");

        VoiceLineCard* card = screen->card();
        QCOMPARE(card->findChild<LineTextView*>("lineText")->text(), lines.first().text);
        QCOMPARE(card->findChild<QLabel*>("positionLabel")->text(), "\u200F١ / ٤٩ · Tiko"); // read right to left
        QCOMPARE(statusOf(*screen), arabic().notRecorded);
        QVERIFY(!card->previousButton()->isEnabled());
        QVERIFY(card->nextButton()->isEnabled());
        QVERIFY(card->playButton()->isEnabled());
        QVERIFY(!card->deleteButton()->isVisible());

        // A tap on a row selects it; the last one has no Next.
        VoiceLineList* list = screen->list();
        // Scrolled first so that the last row lies inside the viewport; a click outside it would
        // hit nothing.
        list->scrollToBottom();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->rowRect(kLines - 1).center());
        QCOMPARE(screen->view().current, kLines - 1);
        QVERIFY(!card->nextButton()->isEnabled());
        QVERIFY(card->previousButton()->isEnabled());
        // With 49 lines the last index is 48, and Previous leads to 47.
        card->previousButton()->click();
        QCOMPARE(screen->currentLine()->text, lines.at(kLines - 2).text);

        // The widgets fetched above stay in use after the switch, so the texts must change in
        // place.
        rig.setLang(AppLang::en);
        QCOMPARE(header->progressLabel()->text(), "0 of 49 lines recorded");
        QCOMPARE(card->recordButton()->text(), "Record");
        QCOMPARE(screen->layoutDirection(), Qt::LeftToRight);
    }

    void recordingAndStoppingMakesTheLineRecorded()
    {
        Rig rig;
        auto screen = rig.screen();
        // A copy, because the current line can change while the paths of this one are still
        // needed.
        const VoiceLine line = *screen->currentLine();
        VoiceLineCard* card = screen->card();
        card->recordButton()->click();
        QVERIFY(screen->isRecording());
        // The microphone is checked before the start, and the recording goes to a temporary file,
        // not to the line's final name.
        QCOMPARE(rig.recorder.calls, (QStringList{"make", "check", "start " + rig.temp(line)}));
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
        QCOMPARE(card->color(), palette::recordingFill);
        QVERIFY(!card->previousButton()->isEnabled() && !card->nextButton()->isEnabled());
        QVERIFY(!card->playButton()->isEnabled());
        QVERIFY(!screen->header()->filterChip()->isEnabled());
        // Ignored while recording, so the index stays at 0 and the recording keeps its line.
        screen->select(3);
        QCOMPARE(screen->view().current, 0);

        card->recordButton()->click();
        QVERIFY(!screen->isRecording());
        // The fake writes "started" at the start and "finished" at the stop. Both under the final
        // name show that the file was moved there after it was complete.
        QCOMPARE(readFile(rig.recording(line)), "started\nfinished\n");
        QCOMPARE(statusOf(*screen), arabic().recorded);
        QVERIFY(screen->list()->rows().first().hasClip);
        QVERIFY(card->deleteButton()->isVisible());
        QCOMPARE(screen->header()->progressLabel()->text(), "١ من ٤٩ جملة متسجلة");

        // Play uses the recording; one that breaks once playing is spoken
        // instead. Delete removes it and the line speaks again.
        card->playButton()->click();
        QCOMPARE(rig.players.first()->plays(), QStringList{"play file:" + rig.recording(line)});
        QVERIFY(rig.narrator->spoken.isEmpty());
        // Has to be set before the clip breaks. The test also fails if this exact warning never
        // comes.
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
        // Written behind the screen's back, so the card does not know of it until something
        // refreshes it.
        writeFile(rig.recording(line), "a parent's voice");
        screen->select(0); // shows what is on disk now
        tap(screen->card()->deleteButton());
        ConfirmDialog* dialog = openDialog(*screen);
        QVERIFY(dialog);
        QCOMPARE(dialog->findChild<QLabel*>()->text(), arabic().deleteQuestion);
        QCOMPARE(dialog->confirmButton()->text(), arabic().confirmDelete);
        dialog->cancelButton()->click();
        // Cancel leaves both the file and the card's status as they were.
        QCOMPARE(readFile(rig.recording(line)), "a parent's voice");
        QCOMPARE(statusOf(*screen), arabic().recorded);

        rig.setLang(AppLang::en);
        tap(screen->card()->deleteButton());
        // Looked up again, because the earlier pointer belongs to the question that was already
        // answered.
        dialog = openDialog(*screen);
        QCOMPARE(dialog->cancelButton()->text(), "Cancel");
        dialog->confirmButton()->click();
        QVERIFY(!QFile::exists(rig.recording(line)));
        QCOMPARE(statusOf(*screen), "Not recorded yet");
    }

    void whileTheMicrophoneGetsReadyTheCardSaysSo()
    {
        Rig rig;
        // Keeps the start pending until finishStart(), which makes the short time before recording
        // visible.
        rig.recorder.holdStart = true;
        auto screen = rig.screen();
        VoiceLineCard* card = screen->card();
        card->recordButton()->click();
        QVERIFY(!screen->isRecording());
        QCOMPARE(statusOf(*screen), arabic().starting);
        // The casts give the list one common type; the loop could not deduce it from different
        // button classes.
        for (QWidget* button : {static_cast<QWidget*>(card->recordButton()), static_cast<QWidget*>(card->playButton()),
                                static_cast<QWidget*>(card->nextButton())})
            QVERIFY(!button->isEnabled());
        rig.recorder.finishStart();
        QVERIFY(screen->isRecording());
        QCOMPARE(statusOf(*screen), arabic().recording);
        QVERIFY(card->recordButton()->isEnabled());
    }

    void filterHidesRecordedLinesAndTheIndexShowsTheNext()
    {
        Rig rig;
        auto screen = rig.screen();
        const QList<VoiceLine> lines = rig.lines();
        // Nothing is recorded yet, so the filtered list still holds all lines and its indices
        // match those of the full list.
        tap(screen->header()->filterChip());
        QVERIFY(screen->onlyMissing());
        screen->select(5);
        screen->card()->recordButton()->click();
        // The parent is still reading this line, whatever appears on disk
        // and refreshes the screen meanwhile (here the line's own file, which
        // the recorder of an earlier version made at once).
        writeFile(rig.recording(lines.at(5)), "copied in");
        rig.setLang(AppLang::en);
        QCOMPARE(screen->currentLine()->text, lines.at(5).text);
        QCOMPARE(screen->card()->findChild<LineTextView*>("lineText")->text(), lines.at(5).text);
        // The line has a file by now and would drop out of the filter, yet it stays because it is
        // being recorded.
        QCOMPARE(screen->view().visible.size(), kLines);
        QCOMPARE(statusOf(*screen), VoiceStudioTexts::of(AppLang::en).recording);
        screen->card()->recordButton()->click();
        // The finished recording takes the place of the file that was copied in meanwhile.
        QCOMPARE(readFile(rig.recording(lines.at(5))), "started\nfinished\n");
        QCOMPARE(screen->view().visible.size(), kLines - 1);
        QCOMPARE(screen->view().current, 5);
        QCOMPARE(screen->currentLine()->text, lines.at(6).text);

        // At the end of the list the index is clamped.
        screen->select(kLines);
        // 48 lines are visible, so index 49 is brought back to 47, which is the last line.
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
        // Files with the extension mp3 count as recordings too, though the recorder itself makes
        // m4a files.
        for (const VoiceLine& line : rig.lines())
            writeFile(rig.recording(line, "mp3"));
        // The files appeared after the screen was built, so the tap must also bring their state up
        // to date, not just filter what was known.
        tap(screen->header()->filterChip());
        QVERIFY(screen->view().isEmpty());
        auto* body = screen->findChild<QStackedWidget*>();
        QCOMPARE(body->currentWidget()->objectName(), "celebration");
        QCOMPARE(static_cast<QLabel*>(body->currentWidget())->text(), "🎉");
        QCOMPARE(screen->header()->progressLabel()->text(), "٤٩ من ٤٩ جملة متسجلة");
        QCOMPARE(screen->header()->progressBar()->fraction(), 1.0);
        screen->toggleRecording(); // nothing to record
        // With no current line the microphone is not even checked.
        QCOMPARE(rig.recorder.calls, QStringList{"make"});
    }

    void assetOnlyLineIsRecordedWithoutDelete()
    {
        Rig rig;
        // The id is made from the speakable form of the text, the same way as the collected line's
        // id, which is compared below.
        const QString id = clipId(AppLang::ar, speakableText(*TikoLines::all().first().ar));
        rig.assetClips.insert(id, "assets/voice/tiko_ar_" + id + ".m4a");
        auto screen = rig.screen();
        QCOMPARE(screen->currentLine()->id, id);
        QCOMPARE(statusOf(*screen), arabic().recorded);
        QVERIFY(screen->list()->rows().first().hasClip);
        // A clip that comes with the app makes the line recorded, but there is no file of the
        // parent's to delete.
        QVERIFY(!screen->card()->deleteButton()->isVisible());
        screen->card()->playButton()->click();
        // The "assets/" prefix of the library's path is dropped when the clip is played as an
        // asset.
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
        // The folder has to exist for the path to lead anywhere: into ar_x, back to the recordings
        // folder, then up to its parent.
        QVERIFY(QDir().mkpath(rig.folder + "/ar_x"));
        const QString outside = rig.support.path() + "/outside.m4a";
        writeFile(outside, "a parent's file");
        // Listed after ar_x was made and before the screen exists, so a file added or removed
        // later shows up as a difference.
        const QStringList before = QDir(rig.folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        auto screen = rig.screen();
        QCOMPARE(screen->currentLine()->id, escape);
        QCOMPARE(statusOf(*screen), arabic().notRecorded);
        QVERIFY(!screen->card()->deleteButton()->isVisible());

        // Called directly because the button is hidden; the refusal must not rest on the button
        // alone.
        screen->deleteCurrent();
        screen->card()->recordButton()->click();
        QVERIFY(!screen->isRecording());
        // The line is turned down before the recorder is asked to start, so no temporary file is
        // made under such a name either.
        QVERIFY(rig.recorder.calls.filter("start").isEmpty());
        QCOMPARE(readFile(outside), "a parent's file");
        QCOMPARE(QDir(rig.folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }

    // The new recording takes the place of the earlier one only once it
    // plays long enough; otherwise the earlier one stays and the card says why.
    void aRecordingReplacesTheEarlierOneOnlyWithSound_data()
    {
        QTest::addColumn<QString>("earlier"); // the extension of the line's earlier recording, or ""
        QTest::addColumn<qint64>("playableMs");
        QTest::addColumn<bool>("failStop");
        QTest::addColumn<RecordingNotice>("notice");
        QTest::newRow("sound replaces an m4a") << "m4a" << qint64(1500) << false << RecordingNotice::none;
        // The new recording is an m4a, so it does not overwrite the wav; the old file has to be
        // removed separately.
        QTest::newRow("sound replaces a wav") << "wav" << qint64(1500) << false << RecordingNotice::none;
        // Exactly the shortest length is enough, while one millisecond less, as in the next row,
        // counts as too short.
        QTest::newRow("first recording") << "" << qint64(kShortestRecordingMs) << false << RecordingNotice::none;
        QTest::newRow("too short keeps the m4a") << "m4a" << qint64(kShortestRecordingMs - 1) << false
                                                 << RecordingNotice::empty;
        QTest::newRow("nothing playable keeps the wav") << "wav" << qint64(0) << false << RecordingNotice::empty;
        QTest::newRow("too short, nothing before") << "" << qint64(200) << false << RecordingNotice::empty;
        // Long enough to keep, but the stop failed; the failure decides, not the length.
        QTest::newRow("a broken file keeps the m4a") << "m4a" << qint64(1500) << true << RecordingNotice::failed;
    }
    void aRecordingReplacesTheEarlierOneOnlyWithSound()
    {
        QFETCH(QString, earlier);
        QFETCH(qint64, playableMs);
        QFETCH(bool, failStop);
        QFETCH(RecordingNotice, notice);
        Rig rig;
        rig.recorder.playableMs = playableMs;
        rig.recorder.failStop = failStop;
        auto screen = rig.screen();
        const VoiceLine line = *screen->currentLine();
        const QString old = earlier.isEmpty() ? QString() : rig.recording(line, qPrintable(earlier));
        if (!old.isEmpty())
            writeFile(old, "old voice");
        // The first click starts the recording and the second one, below, ends it.
        screen->card()->recordButton()->click();
        if (!old.isEmpty())
            QCOMPARE(readFile(old), "old voice"); // untouched while recording
        screen->card()->recordButton()->click();

        // The temporary file is gone however the recording ended.
        QVERIFY(!QFile::exists(rig.temp(line)));
        const std::optional<QString> recorded = rig.container->read(clipLibraryProvider()).value().recordedFile(line.id);
        auto* error = screen->card()->findChild<QLabel*>("errorLabel");
        if (notice == RecordingNotice::none) {
            QCOMPARE(recorded, rig.recording(line));
            QCOMPARE(readFile(rig.recording(line)), "started\nfinished\n");
            // An m4a had the same name and was replaced in place; a file with another extension
            // must no longer exist.
            QVERIFY(old.isEmpty() || old == rig.recording(line) || !QFile::exists(old));
            QVERIFY(!error->isVisible());
            return;
        }
        // The library gives no file when there was none before, and the earlier one when it was
        // kept.
        QCOMPARE(recorded, old.isEmpty() ? std::nullopt : std::optional<QString>(old));
        if (!old.isEmpty())
            QCOMPARE(readFile(old), "old voice");
        QVERIFY(error->isVisible());
        // The second argument says whether an earlier recording is still there, as the words
        // differ with it.
        QCOMPARE(error->text(), arabic().notice(notice, !old.isEmpty()));
        rig.setLang(AppLang::en);
        QCOMPARE(error->text(), VoiceStudioTexts::of(AppLang::en).notice(notice, !old.isEmpty()));
    }

    // Why no recording began, in words that fit the cause; the next
    // recording that starts clears it.
    void recordingThatCannotStartSaysWhy_data()
    {
        QTest::addColumn<MicrophoneState>("microphone");
        QTest::addColumn<bool>("failStart");
        QTest::addColumn<RecordingNotice>("notice");
        QTest::newRow("no sound system") << MicrophoneState::noSoundSystem << false << RecordingNotice::noSoundSystem;
        QTest::newRow("no microphone") << MicrophoneState::noMicrophone << false << RecordingNotice::noMicrophone;
        QTest::newRow("microphone busy or blocked")
            << MicrophoneState::unavailable << false << RecordingNotice::microphoneUnavailable;
        // The microphone passes its check here and the recorder fails afterwards, so this is the
        // one row that reaches "start".
        QTest::newRow("recorder fails to start") << MicrophoneState::ready << true << RecordingNotice::couldNotStart;
    }
    void recordingThatCannotStartSaysWhy()
    {
        QFETCH(MicrophoneState, microphone);
        QFETCH(bool, failStart);
        QFETCH(RecordingNotice, notice);
        Rig rig;
        rig.recorder.microphone = microphone;
        rig.recorder.failStart = failStart;
        auto screen = rig.screen();
        const VoiceLine line = *screen->currentLine();
        writeFile(rig.recording(line), "old voice");
        screen->card()->recordButton()->click();
        QVERIFY(!screen->isRecording());
        // A microphone that fails its check ends the attempt before the recorder is asked: 0
        // starts in those rows, 1 when the start itself fails.
        QCOMPARE(rig.recorder.calls.filter("start").size(), failStart ? 1 : 0);
        QCOMPARE(readFile(rig.recording(line)), "old voice");
        QVERIFY(!QFile::exists(rig.temp(line)));
        auto* error = screen->card()->findChild<QLabel*>("errorLabel");
        QVERIFY(error->isVisible());
        QCOMPARE(error->text(), arabic().notice(notice, true));
        // A failed attempt shows its reason beside the status and does not change it: the old
        // voice still counts.
        QCOMPARE(statusOf(*screen), arabic().recorded);
        rig.setLang(AppLang::en);
        QCOMPARE(error->text(), VoiceStudioTexts::of(AppLang::en).notice(notice, true));

        // The cause is taken away on the same screen, so the notice has to clear without the
        // screen being rebuilt.
        rig.recorder.microphone = MicrophoneState::ready;
        rig.recorder.failStart = false;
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
        // The microphone is checked, but with no folder to write into the recorder is never
        // started.
        QCOMPARE(rig.recorder.calls, (QStringList{"make", "check"}));
    }

    void folderButtonOpensTheRecordingsFolder()
    {
        Rig rig;
        auto screen = rig.screen();
        tap(screen->header()->folderButton());
        QCOMPARE(rig.opened, QStringList{rig.folder});
        const FileBrowserCommand command = fileBrowserCommand("/a folder/with 'quotes'");
        // The path travels as one argument, so spaces and quotes in it need no escaping.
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
        // The path stands between left-to-right marks, which keep its separators in order inside
        // right-to-left text.
        QCOMPARE(notice->text(), arabic().folderUnavailable + "\n\u200E" + QDir::toNativeSeparators(rig.folder) + "\u200E");
        rig.setLang(AppLang::en);
        QVERIFY(notice->text().startsWith("The recordings folder could not be opened"));
        // The next action on the screen clears the notice.
        screen->playCurrent();
        QVERIFY(!notice->isVisible());
    }

    void leavingWhileRecordingFinishesTheFile()
    {
        Rig rig;
        // Keeps the stop pending until finishStop(), so the screen can be closed while the file is
        // still unfinished.
        rig.recorder.holdStop = true;
        auto screen = rig.screen();
        const VoiceLine line = *screen->currentLine();
        screen->card()->recordButton()->click();
        QVERIFY(screen->isRecording());
        screen.reset();
        // Stopped, but kept until its file is finished.
        QCOMPARE(rig.recorder.calls.mid(2), (QStringList{"start " + rig.temp(line), "stop"}));
        QCOMPARE(readFile(rig.temp(line)), "started\n");
        QVERIFY(!QFile::exists(rig.recording(line)));
        // The screen is gone by now, yet the finished file still has to reach its final name.
        rig.recorder.finishStop();
        QCOMPARE(readFile(rig.recording(line)), "started\nfinished\n");
        QVERIFY(!rig.recorder.calls.contains("dispose"));
        // Disposal is put off to the next turn of the clock, so the recorder is not destroyed
        // while its own stop is still being answered.
        rig.clock->advance(0);
        QCOMPARE(rig.recorder.calls.last(), "dispose");
    }

    void leavingWhenIdleDisposesTheRecorderAtOnce()
    {
        Rig rig;
        auto screen = rig.screen();
        screen.reset();
        // With no recording under way there is nothing to stop, and the recorder goes without the
        // clock having to advance.
        QCOMPARE(rig.recorder.calls, (QStringList{"make", "dispose"}));
    }

    void theNarratorUsesARecordingAtItsNextSentence()
    {
        Rig rig;
        rig.realNarrator = true;
        auto screen = rig.screen();
        const VoiceLine line = *screen->currentLine();
        Narrator& narrator = rig.container->read(narratorProvider());
        // Reading the narrator has just made its player, so that is the last one in the list.
        FakeAudioPlayer* narratorPlayer = rig.players.last();
        QVERIFY(narratorPlayer != rig.players.first()); // the studio has a player of its own
        screen->card()->recordButton()->click();
        screen->card()->recordButton()->click();
        // The emoji is not part of the speakable text, so the sentence still has the same clip id
        // as the line.
        narrator.speak(line.text + " 🎉", AppLang::ar);
        // The narrator was made before the recording existed and finds it without being rebuilt.
        QCOMPARE(narratorPlayer->plays(), QStringList{"play file:" + rig.recording(line)});
    }
};

QTEST_MAIN(TestVoiceStudio)
#include "test_voice_studio.moc"
