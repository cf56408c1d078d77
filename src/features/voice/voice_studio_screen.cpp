/*
 * Runs the recording studio with rebuild as the one path from state to widgets: it reads the
 * language, the lines and the clip library, picks the loading, message or studio page, and
 * showStudio derives m_view from them and fills the header, card and list. User actions change
 * members such as m_selected, m_onlyMissing and m_notice and then rebuild. Recording and playback
 * finish later, so the continuations of their futures check a QPointer before they touch the
 * screen. m_busy marks a start or stop still under way, m_recording a microphone that is running.
 */
#include "features/voice/voice_studio_screen.h"

#include "core/providers/providers.h"
#include "core/theme.h"
#include "core/voice/voice_lines_provider.h"
#include "core/voice_providers.h"
#include "features/voice/recording_files.h"
#include "features/voice/voice_line_card.h"
#include "features/voice/voice_line_list.h"
#include "features/voice/voice_studio_header.h"
#include "features/voice/voice_studio_platform.h"
#include "features/voice/voice_studio_texts.h"
#include "core/animation_providers.h"
#include "widgets/confirm_dialog.h"
#include "widgets/emoji.h"
#include "widgets/language_watch.h"
#include "widgets/paint_helpers.h"
#include "widgets/plain_label.h"
#include "widgets/spinner.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tiko {

namespace {

constexpr int kCelebrationPx = 80;
constexpr int kMargin = 24;
constexpr int kSpacing = 16;
const QString kCelebration = QStringLiteral("🎉");
const QString kLeftToRightMark = QStringLiteral("\u200E");

void logFailure(const char* prefix, std::exception_ptr error)
{
    qWarning().noquote() << QString::fromUtf8(prefix) + errorText(error);
}


} // namespace

VoiceStudioScreen::VoiceStudioScreen(ProviderContainer& container, QWidget* parent)
    : QWidget(parent),
      m_container(container),
      m_scheduler(container.read(schedulerProvider())),
      m_recorder(container.read(voiceStudioPlatformProvider()).makeRecorder(), m_scheduler),
      m_player(container.read(voicePlatformProvider()).makeClipPlayer()),
      m_pages(new QStackedLayout(this)),
      m_message(plainLabel(cairoFont(20, 700), palette::ink, {Qt::AlignCenter, true}))
{
    setObjectName(QStringLiteral("VoiceStudioScreen"));
    m_message->setObjectName(QStringLiteral("studioError"));
    m_player->setOnEnd([this](const std::optional<QString>& error) { playbackEnded(error); });
    // The loading and message pages must exist before the rebuild below, which may switch to
    // either. The studio page waits until there is something to show.
    m_loadingPage = buildLoadingPage();
    m_pages->addWidget(m_loadingPage);
    m_pages->addWidget(m_message);
    const auto redraw = [this] { rebuild(); };
    connect(&container.read(voiceLinesProvider()), &NotifierBase::changed, this, redraw);
    connect(&container.read(clipLibraryProvider()), &NotifierBase::changed, this, redraw);
    followLanguageAndDigits(container, this, redraw);
    rebuild();
}

VoiceStudioScreen::~VoiceStudioScreen() = default;

QWidget* VoiceStudioScreen::buildLoadingPage()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->addStretch(1);
    column->addWidget(new Spinner(m_container.read(frameClockProvider())), 0, Qt::AlignCenter);
    m_loadingLabel = plainLabel(cairoFont(18, 700), palette::ink, {Qt::AlignCenter, true});
    m_loadingLabel->setObjectName(QStringLiteral("loadingLabel"));
    column->addWidget(m_loadingLabel);
    column->addStretch(1);
    return page;
}

// Called once, from showStudio. m_header, m_card, m_list and m_body are assigned here, so code
// that uses them must run after it.
QWidget* VoiceStudioScreen::buildStudioPage()
{
    FrameClock& clock = m_container.read(frameClockProvider());
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(kSpacing);

    m_header = new VoiceStudioHeader(clock);
    connect(m_header, &VoiceStudioHeader::backClicked, this, [this] { m_container.read(routerProvider()).pop(); });
    connect(m_header, &VoiceStudioHeader::filterToggled, this, &VoiceStudioScreen::setOnlyMissing);
    connect(m_header, &VoiceStudioHeader::folderClicked, this, &VoiceStudioScreen::openFolder);
    column->addWidget(m_header);

    m_card = new VoiceLineCard(clock);
    // On the first row this would ask for -1; select clamps it, so neither button needs its own
    // bounds check.
    connect(m_card, &VoiceLineCard::previousClicked, this, [this] { select(m_view.current - 1); });
    connect(m_card, &VoiceLineCard::nextClicked, this, [this] { select(m_view.current + 1); });
    connect(m_card, &VoiceLineCard::recordClicked, this, &VoiceStudioScreen::toggleRecording);
    connect(m_card, &VoiceLineCard::playClicked, this, &VoiceStudioScreen::playCurrent);
    connect(m_card, &VoiceLineCard::deleteClicked, this, &VoiceStudioScreen::deleteCurrent);

    m_list = new VoiceLineList;
    connect(m_list, &VoiceLineList::rowTapped, this, &VoiceStudioScreen::select);
    auto* listCard = new BigCard(clock);
    listCard->setObjectName(QStringLiteral("lineListCard"));
    listCard->setColor(Qt::white);
    listCard->setPadding(10);
    listCard->setContent(m_list);

    // Three fifths and two fifths of the width, whatever the contents want.
    auto* cards = new QWidget;
    auto* row = new QHBoxLayout(cards);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kSpacing);
    // Ignored drops the size hints, so the stretch factors alone share the width: of 1016 pixels,
    // 16 go to the spacing, 600 to the line card and 400 to the list.
    for (QWidget* card : {static_cast<QWidget*>(m_card), static_cast<QWidget*>(listCard)})
        card->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    row->addWidget(m_card, 3);
    row->addWidget(listCard, 2);

    m_celebration = plainLabel(kCelebration, emojiFont(kCelebrationPx), palette::ink, {Qt::AlignCenter});
    m_celebration->setObjectName(QStringLiteral("celebration"));

    m_body = new QStackedWidget;
    // The cards must go in first, because showStudio brings them back by index 0.
    m_body->addWidget(cards);
    m_body->addWidget(m_celebration);
    column->addWidget(m_body, 1);
    return page;
}

QString VoiceStudioScreen::errorText() const
{
    // The label keeps its last text after the page changes, so the text counts only while its page
    // is the one shown.
    return m_pages->currentWidget() == m_message ? m_message->text() : QString();
}

// Points into the provider's value and is null while there is none. Fetch it again after anything
// asynchronous instead of keeping it, since the provider may have changed by then.
const QList<VoiceLine>* VoiceStudioScreen::lines() const
{
    const AsyncValue<QList<VoiceLine>>& lines = m_container.read(voiceLinesProvider());
    return lines.hasValue() ? &lines.value() : nullptr;
}

const ClipLibrary* VoiceStudioScreen::library() const
{
    const AsyncValue<ClipLibrary>& library = m_container.read(clipLibraryProvider());
    return library.hasValue() ? &library.value() : nullptr;
}

std::optional<VoiceLine> VoiceStudioScreen::currentLine() const
{
    const QList<VoiceLine>* all = lines();
    // m_view was worked out from an earlier read of the lines, so its index is checked against the
    // list as it is now. The result is a copy that callers may keep across asynchronous steps.
    if (!all || m_view.currentLine() < 0 || m_view.currentLine() >= all->size())
        return std::nullopt;
    return all->at(m_view.currentLine());
}

void VoiceStudioScreen::showMessage(const QString& text)
{
    // Row and line numbers of the earlier view must not outlive the lines they pointed into.
    m_view = {};
    m_message->setText(text);
    m_pages->setCurrentWidget(m_message);
}

void VoiceStudioScreen::rebuild()
{
    const AppLang lang = m_container.read(uiLangProvider()).value();
    const VoiceStudioTexts& texts = VoiceStudioTexts::of(lang);
    // The children inherit this direction, and the list's delegate receives it as
    // option.direction.
    setLayoutDirection(tiko::isRightToLeft(lang) ? Qt::RightToLeft : Qt::LeftToRight);
    const AsyncValue<QList<VoiceLine>>& lines = m_container.read(voiceLinesProvider());
    const AsyncValue<ClipLibrary>& library = m_container.read(clipLibraryProvider());
    // Loading is tested before errors, so a failure of one provider stays unseen until the other
    // has settled. If both failed, the message of the lines is shown. Past these checks both
    // values are present.
    if (lines.isLoading() || library.isLoading()) {
        m_view = {};
        m_loadingLabel->setText(texts.preparing);
        m_pages->setCurrentWidget(m_loadingPage);
        return;
    }
    if (lines.hasError()) {
        showMessage(lines.errorMessage());
        return;
    }
    if (library.hasError()) {
        showMessage(library.errorMessage());
        return;
    }
    showStudio(lines.value(), library.value(), texts);
}

void VoiceStudioScreen::showStudio(const QList<VoiceLine>& lines, const ClipLibrary& library,
                                   const VoiceStudioTexts& texts)
{
    if (!m_studioPage) {
        m_studioPage = buildStudioPage();
        m_pages->addWidget(m_studioPage);
    }
    m_pages->setCurrentWidget(m_studioPage);
    const AppLang lang = m_container.read(uiLangProvider()).value();
    const NumFmt fmt = m_container.read(numFmtProvider(), lang).value();
    // m_selected is the row asked for and m_view.current the row in effect; the rest of this
    // method reads only the latter.
    m_view = voiceStudioView(lines, library, m_onlyMissing, m_selected, pinnedLine(lines));

    // The parent can still reach the folder by hand: its path goes with the
    // message, marked left to right so that an Arabic line keeps it in order.
    const QString folderNotice = m_folderFailed && library.recordingsDir()
        ? texts.folderUnavailable + QLatin1Char('\n') + kLeftToRightMark +
              QDir::toNativeSeparators(*library.recordingsDir()) + kLeftToRightMark
        : QString();
    // Progress is counted over all lines, not just the visible ones. The filter is locked while
    // recording.
    m_header->showState({texts.progress(fmt, m_view.recorded, int(lines.size())), m_view.progress(), m_onlyMissing,
                         !m_recording, library.recordingsDir().has_value(), folderNotice},
                        texts);
    // An empty view has no current line for the code below to read. The header is already filled
    // at this point, so the filter can still be switched off beside the celebration.
    if (m_view.isEmpty()) {
        m_body->setCurrentWidget(m_celebration);
        return;
    }
    m_body->setCurrentIndex(0);

    QList<VoiceLineRow> rows;
    rows.reserve(m_view.visible.size());
    for (qsizetype row = 0; row < m_view.visible.size(); ++row) {
        const int index = m_view.visible.at(row);
        const VoiceLine& line = lines.at(index);
        rows.append({line.text, QString::number(row + 1) + QStringLiteral(" · ") + line.context,
                     m_view.hasClip.at(index)});
    }
    m_list->setRows(rows, m_view.current);

    const VoiceLine& line = lines.at(m_view.currentLine());
    VoiceLineCardContent card;
    card.position = fmt.n(m_view.current + 1) + QStringLiteral(" / ") + fmt.n(m_view.visible.size()) +
                    QStringLiteral(" · ") + line.context;
    card.text = line.text;
    card.error = texts.notice(m_notice, m_noticeKeptEarlier);
    card.recording = m_recording;
    // m_busy is also set while a recording is being stopped, but m_recording is still true then,
    // so only a pending start passes.
    card.starting = m_busy && !m_recording;
    card.hasClip = m_view.hasClip.at(m_view.currentLine());
    card.canPrevious = m_view.current > 0;
    card.canNext = m_view.current < m_view.visible.size() - 1;
    card.canDelete = library.recordedFile(line.id).has_value();
    m_card->showLine(card, texts);
}

// Finds the line being recorded by its id, because the lines may have been replaced since the
// recording began and its old index could name another line. Gives nothing when no recording is
// under way or the id is gone.
std::optional<int> VoiceStudioScreen::pinnedLine(const QList<VoiceLine>& lines) const
{
    if (!m_recordingLine)
        return std::nullopt;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines.at(i).id == m_recordingLine->id)
            return int(i);
    return std::nullopt;
}

// The filter applies again from here: with "Not recorded only" on, the line
// just recorded leaves the list and the same place shows the next one.
void VoiceStudioScreen::recordingOver()
{
    // Released before the rebuild, so that pinnedLine no longer reports it.
    m_recordingLine.reset();
    // Keeps the place, not the line: if row 4 leaves the filtered list, the line that was row 5
    // moves up and becomes current.
    m_selected = m_view.current;
    rebuild();
}

// The index is a row of the visible list, not a place in all lines.
void VoiceStudioScreen::select(int index)
{
    m_folderFailed = false;
    if (m_recording || m_view.isEmpty())
        return;
    m_notice = RecordingNotice::none; // it was about another line
    // With 5 visible rows, -1 becomes 0 and 5 becomes 4. The test for an empty view above also
    // keeps the upper bound from being -1, which std::clamp does not allow with a lower bound of
    // 0.
    m_selected = std::clamp(index, 0, int(m_view.visible.size()) - 1);
    rebuild();
}

void VoiceStudioScreen::setOnlyMissing(bool on)
{
    m_folderFailed = false;
    if (!m_recording) {
        m_onlyMissing = on;
        // Row numbers of the old list mean nothing in the newly filtered one, so the selection
        // starts again at the top.
        m_selected = 0;
        m_notice = RecordingNotice::none;
    }
    // Runs even when the change was refused during a recording: the chip has already toggled
    // itself, and showState puts it back to m_onlyMissing.
    rebuild();
}

void VoiceStudioScreen::dismissFolderNotice()
{
    // For actions that do not otherwise rebuild at once, such as playing; it redraws only if the
    // notice was up.
    if (std::exchange(m_folderFailed, false))
        rebuild();
}

void VoiceStudioScreen::openFolder()
{
    const ClipLibrary* clips = library();
    if (!clips || !clips->recordingsDir())
        return;
    // The flag takes the result of this attempt, so a success also clears the notice of an earlier
    // failure.
    m_folderFailed = !m_container.read(voiceStudioPlatformProvider()).openFolder(*clips->recordingsDir());
    rebuild();
}

void VoiceStudioScreen::toggleRecording()
{
    m_folderFailed = false;
    // A press during a pending start or stop is dropped, so the two cannot overlap. The check for
    // a current line is what lets startRecording dereference it.
    if (m_busy || !currentLine())
        return;
    if (m_recording)
        stopRecording();
    else
        startRecording();
}

void VoiceStudioScreen::stopRecording()
{
    m_busy = true;
    // Copied now, because recordingOver clears m_recordingLine. It is set here: startRecording
    // filled it and it stays until the recording is over.
    const QString id = m_recordingLine->id;
    QPointer<VoiceStudioScreen> self(this);
    m_recorder.stop().then([self, id](RecordingNotice notice) {
        if (!self)
            return;
        // The flags and the notice must be settled before recordingOver, whose rebuild reads them.
        self->m_busy = false;
        self->m_recording = false;
        self->showNotice(notice, id);
        // A kept file now counts: the status and the mark say so.
        self->recordingOver();
    });
}

void VoiceStudioScreen::startRecording()
{
    m_busy = true;
    const VoiceLine line = *currentLine();
    // Set before the rebuild, so that the line is already pinned while the microphone starts.
    m_recordingLine = line;
    m_notice = RecordingNotice::none;
    rebuild(); // the card says the microphone is getting ready
    const ClipLibrary* clips = library();
    // Without a library there are no files; the empty value goes to the recorder, whose notice
    // reports how the start went.
    const std::optional<RecordingFiles> files = clips ? RecordingFiles::of(*clips, line.id) : std::nullopt;
    QPointer<VoiceStudioScreen> self(this);
    // Nothing else may be heard while the microphone listens.
    const auto silence = [self] {
        if (!self)
            return Future<void>::ready();
        // The narrator stops first, then the clip player. An error from stopping the player is
        // swallowed, so it does not fail the future handed to the recorder.
        return self->m_container.read(narratorProvider()).stop().then([self] {
            return self ? self->m_player->stop().onError([](std::exception_ptr) {}) : Future<void>::ready();
        });
    };
    m_recorder.start(files, silence).then([self, id = line.id](RecordingNotice notice) {
        if (!self)
            return;
        self->m_busy = false;
        // A finished start does not mean that recording began, so the recorder is asked. If it is
        // not recording, the attempt is over and the line is released.
        self->m_recording = self->m_recorder.isRecording();
        self->showNotice(notice, id);
        if (self->m_recording)
            self->rebuild();
        else
            self->recordingOver();
    });
}

// Only stores the notice; the caller must rebuild to show it. Whether the line has a recorded file
// is looked up now, by id, and later helps texts.notice choose its wording.
void VoiceStudioScreen::showNotice(RecordingNotice notice, const QString& id)
{
    const ClipLibrary* clips = library();
    m_notice = notice;
    m_noticeKeptEarlier = clips && clips->recordedFile(id).has_value();
}

void VoiceStudioScreen::playCurrent()
{
    dismissFolderNotice();
    const std::optional<VoiceLine> line = currentLine();
    if (m_recording || !line)
        return;
    QPointer<VoiceStudioScreen> self(this);
    // The clip still playing is stopped first, and an error from that is ignored so that the new
    // one gets its turn. The line is captured by value, as the selection may move on in the
    // meantime.
    m_player->stop().onError([](std::exception_ptr) {}).onDone([self, line = *line] {
        if (!self)
            return;
        Narrator& narrator = self->m_container.read(narratorProvider());
        const ClipLibrary* clips = self->library();
        const std::optional<AudioSource> source = clips ? clips->sourceFor(line.id) : std::nullopt;
        if (!source) {
            narrator.speak(line.text, AppLang::ar); // no clip: text-to-speech
            return;
        }
        narrator.stop();
        // Set before play, so that an end reported early already finds the text to fall back on.
        self->m_playedLine = line.text;
        // Failures come by two ways: this future when play itself fails, and playbackEnded when
        // the player reports an error at the end. Both lead to playbackFailed.
        self->m_player->play(*source).onError([self, line](std::exception_ptr e) {
            logFailure("Voice studio playback failed, using TTS: ", e);
            if (self)
                self->playbackFailed(line.text);
        });
    });
}

void VoiceStudioScreen::playbackEnded(const std::optional<QString>& error)
{
    // Taken out at once, so a second end report finds no line and speaks nothing. A normal end
    // just forgets the line.
    const std::optional<QString> line = std::exchange(m_playedLine, std::nullopt);
    if (error && line) {
        qWarning().noquote() << "Voice studio playback failed, using TTS: " + *error;
        playbackFailed(*line);
    }
}

// The line is heard all the same, by text-to-speech.
void VoiceStudioScreen::playbackFailed(const QString& line)
{
    // Cleared first, so that an end report still to come for the same clip does not speak the line
    // again.
    m_playedLine.reset();
    m_container.read(narratorProvider()).speak(line, AppLang::ar);
}

void VoiceStudioScreen::deleteCurrent()
{
    dismissFolderNotice();
    const std::optional<VoiceLine> line = currentLine();
    const ClipLibrary* clips = library();
    if (m_recording || m_busy || !line || !clips || !clips->recordedFile(line->id))
        return;
    const VoiceStudioTexts& texts = VoiceStudioTexts::of(m_container.read(uiLangProvider()).value());
    auto* dialog = new ConfirmDialog(m_container.read(frameClockProvider()), this);
    dialog->setObjectName(QStringLiteral("deleteDialog"));
    dialog->setTitle(texts.deleteQuestion);
    dialog->setMessage(texts.deleteExplanation);
    dialog->setCancelText(texts.cancel);
    dialog->setConfirmText(texts.confirmDelete);
    dialog->setDestructive(true);
    // The id is captured rather than the row, because the selection or the list may change while
    // the dialog is open.
    connect(dialog, &ConfirmDialog::finished, this, [this, id = line->id](bool confirmed) {
        if (confirmed)
            deleteRecording(id);
    });
    dialog->open();
}

void VoiceStudioScreen::deleteRecording(const QString& id)
{
    const ClipLibrary* clips = library();
    // Checked again, since a recording may have started or the library gone back to loading
    // between the question and the answer.
    if (m_recording || m_busy || !clips)
        return;
    // The file is looked up afresh, and one that has already gone is passed over quietly. A failed
    // removal is only logged.
    if (const std::optional<QString> file = clips->recordedFile(id); file && !QFile::remove(*file))
        qWarning().noquote() << "Could not delete the recording: " + *file;
    // The line falls back to its asset clip, if any, else to text-to-speech.
    rebuild();
}

} // namespace tiko
