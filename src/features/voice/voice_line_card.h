#pragma once

#include "core/app_api.h"
#include "widgets/big_card.h"

#include <QString>

class QLabel;
class QScrollArea;

namespace tiko {

class FlatIconButton;
class LineTextView;
class PrimaryButton;
struct VoiceStudioTexts;

// What the current-line card shows; the screen works it out.
struct VoiceLineCardContent {
    QString position; // "3 / 120 · Grade 1 · Math · Counting"
    QString text;
    QString error;    // "" when there is none
    bool recording = false;
    bool starting = false; // Record was pressed; the microphone is not recording yet
    bool hasClip = false;
    bool canPrevious = false;
    bool canNext = false;
    bool canDelete = false; // a recording file exists and none is running
};

// The card of the line being recorded: the instruction, its position, the
// sentence in large letters, the microphone message, its status, and the
// buttons Previous, Record / Stop, Play, Next and Delete. Light pink while
// recording, white otherwise.
class TIKO_APP_API VoiceLineCard final : public BigCard {
    Q_OBJECT
public:

    explicit VoiceLineCard(FrameClock& clock, QWidget* parent = nullptr);

    void showLine(const VoiceLineCardContent& content, const VoiceStudioTexts& texts);

    PrimaryButton* previousButton() const { return m_previous; }
    PrimaryButton* recordButton() const { return m_record; }
    PrimaryButton* playButton() const { return m_play; }
    PrimaryButton* nextButton() const { return m_next; }
    FlatIconButton* deleteButton() const { return m_delete; }

signals:
    void previousClicked();
    void recordClicked();
    void playClicked();
    void nextClicked();
    void deleteClicked();

private:
    QWidget* buildButtons(FrameClock& clock);

    QLabel* m_instruction;
    QLabel* m_position;
    QScrollArea* m_textScroll;
    LineTextView* m_text;
    QLabel* m_error;
    QLabel* m_status;
    PrimaryButton* m_previous = nullptr;
    PrimaryButton* m_record = nullptr;
    PrimaryButton* m_play = nullptr;
    PrimaryButton* m_next = nullptr;
    FlatIconButton* m_delete = nullptr;
};

} // namespace tiko
