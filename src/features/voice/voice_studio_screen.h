#pragma once

#include "core/voice/voice_lines.h"
#include "features/voice/line_recording.h"
#include "features/voice/voice_studio_view.h"
#include "platform/audio_player.h"

#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QStackedLayout;
class QStackedWidget;

namespace tiko {

class ClipLibrary;
class ProviderContainer;
class Scheduler;
class VoiceLineCard;
class VoiceLineList;
class VoiceStudioHeader;
struct VoiceStudioTexts;

// The screen of "/voice-studio": a grown-up records Tiko's Arabic lines one
// by one, plays them back and deletes them. Recordings go to the clip
// library's recordings folder, where the narrator finds them at its very
// next sentence. While the lines are being collected it shows a spinner; a
// failed collection shows its error text.
class VoiceStudioScreen final : public QWidget {
    Q_OBJECT
public:
    explicit VoiceStudioScreen(ProviderContainer& container, QWidget* parent = nullptr);
    // Leaving while recording stops the recording and lets its file be
    // finished, and kept or dropped, before the recorder goes.
    ~VoiceStudioScreen() override;

    bool isRecording() const { return m_recording; }
    // Record or Stop was pressed and the recorder has not answered yet.
    bool isBusy() const { return m_busy; }
    bool onlyMissing() const { return m_onlyMissing; }
    // The error text shown instead of the studio, or "".
    QString errorText() const;
    // What the studio shows now; empty until the lines and clips are there.
    const VoiceStudioView& view() const { return m_view; }
    // The line on the card, if any.
    std::optional<VoiceLine> currentLine() const;

    VoiceStudioHeader* header() const { return m_header; }
    VoiceLineCard* card() const { return m_card; }
    VoiceLineList* list() const { return m_list; }

    // Makes the visible line `index` current; ignored while recording.
    void select(int index);
    void setOnlyMissing(bool on);
    // Record when idle, stop when recording.
    void toggleRecording();
    void playCurrent();
    // Asks first; the recording goes only once the parent confirms.
    void deleteCurrent();
    void openFolder();

private:
    QWidget* buildLoadingPage();
    QWidget* buildStudioPage();
    void rebuild();
    void showMessage(const QString& text);
    void showStudio(const QList<VoiceLine>& lines, const ClipLibrary& library, const VoiceStudioTexts& texts);
    const QList<VoiceLine>* lines() const;
    const ClipLibrary* library() const;
    void startRecording();
    void stopRecording();
    void showNotice(RecordingNotice notice, const QString& id);
    void dismissFolderNotice();
    void deleteRecording(const QString& id);
    void playbackEnded(const std::optional<QString>& error);
    void playbackFailed(const QString& line);
    void recordingOver();
    std::optional<int> pinnedLine(const QList<VoiceLine>& lines) const;

    ProviderContainer& m_container;
    Scheduler& m_scheduler;
    LineRecording m_recorder;
    std::unique_ptr<AudioPlayer> m_player;

    QStackedLayout* m_pages;
    QWidget* m_loadingPage = nullptr;
    QLabel* m_loadingLabel = nullptr;
    QLabel* m_message;
    QWidget* m_studioPage = nullptr;
    VoiceStudioHeader* m_header = nullptr;
    QStackedWidget* m_body = nullptr;
    VoiceLineCard* m_card = nullptr;
    VoiceLineList* m_list = nullptr;
    QLabel* m_celebration = nullptr;

    VoiceStudioView m_view;
    // The text of the line whose clip the studio's player is playing.
    std::optional<QString> m_playedLine;
    int m_selected = 0;
    // The line being recorded, from the press of Record until its file is
    // done: it stays on the card, and the file is named after it.
    std::optional<VoiceLine> m_recordingLine;
    bool m_recording = false;
    bool m_onlyMissing = false;
    // Why the last press of Record or Stop gave no recording, until the
    // next recording starts or another line is chosen.
    RecordingNotice m_notice = RecordingNotice::none;
    bool m_noticeKeptEarlier = false; // the line still had its earlier recording
    // The folder button found no file browser to start; said until the
    // parent does something else.
    bool m_folderFailed = false;
    // A start or stop of the recorder is under way; presses wait for it.
    bool m_busy = false;
};

} // namespace tiko
