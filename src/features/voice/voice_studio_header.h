#pragma once

#include "core/app_api.h"
#include <QWidget>

class QLabel;

namespace tiko {

class ChoiceChip;
class FrameClock;
class RoundIconButton;
class StudioProgressBar;
struct VoiceStudioTexts;

// The studio's top row, in reading order: the back button, the title, the
// progress text over its bar, the filter chip and, when there is a
// recordings folder, the folder button. Under it, when there is one, a
// notice about the row's buttons (the folder that could not be opened).
class TIKO_APP_API VoiceStudioHeader final : public QWidget {
    Q_OBJECT
public:
    struct Content {
        QString progress;
        double fraction = 0;
        bool onlyMissing = false;
        bool filterEnabled = true;
        bool hasFolder = false;
        QString notice; // under the row, in red; "" for none
    };

    explicit VoiceStudioHeader(FrameClock& clock, QWidget* parent = nullptr);

    void showState(const Content& content, const VoiceStudioTexts& texts);

    RoundIconButton* backButton() const { return m_back; }
    ChoiceChip* filterChip() const { return m_filter; }
    RoundIconButton* folderButton() const { return m_folder; }
    QLabel* progressLabel() const { return m_progress; }
    QLabel* noticeLabel() const { return m_notice; }
    StudioProgressBar* progressBar() const { return m_bar; }

signals:
    void backClicked();
    void filterToggled(bool onlyMissing);
    void folderClicked();

private:
    RoundIconButton* m_back;
    QLabel* m_title;
    QLabel* m_progress;
    StudioProgressBar* m_bar;
    ChoiceChip* m_filter;
    RoundIconButton* m_folder;
    QLabel* m_notice;
};

} // namespace tiko
