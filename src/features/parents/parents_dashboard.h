#pragma once

#include "models/app_lang.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;
class QScrollArea;
class QStackedLayout;
class QVBoxLayout;

namespace tiko {

class BigCard;
class ProfileProgressCard;
class ProviderContainer;
class SettingsCard;

// What grown-ups see behind the gate: each child's progress on the left;
// the voice studio and the settings on the right, or below the progress in
// one column when the window is too narrow for two. Changes apply at once
// and are saved by the notifiers.
class ParentsDashboard final : public QWidget {
    Q_OBJECT
public:
    // `dialogHost` is what the delete question covers (the whole screen).
    ParentsDashboard(ProviderContainer& container, QWidget* dialogHost, QWidget* parent = nullptr);

    QList<ProfileProgressCard*> profileCards() const;
    ProfileProgressCard* cardFor(const QString& profileId) const;
    SettingsCard* settingsCard() const { return m_settings; }
    BigCard* voiceStudioEntry() const { return m_voiceEntry; }
    bool showsNoProfilesText() const;
    bool showsOneColumn() const { return m_oneColumn; }

    // Below this width the two columns are stacked.
    static constexpr int kTwoColumnsMinWidth = 1000;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(bool oneColumn);
    QWidget* buildProgressColumn();
    QWidget* buildSettingsColumn();
    BigCard* buildVoiceStudioEntry();
    void rebuildCards();
    void retranslate();
    void followNumberFormat();
    AppLang lang() const;

    ProviderContainer& m_container;
    QWidget* m_dialogHost;
    QLabel* m_progressHeading = nullptr;
    QLabel* m_noProfiles = nullptr;
    QVBoxLayout* m_cards = nullptr;
    QList<QPointer<ProfileProgressCard>> m_cardList;
    BigCard* m_voiceEntry = nullptr;
    QLabel* m_voiceTitle = nullptr;
    QLabel* m_voiceSubtitle = nullptr;
    QLabel* m_settingsHeading = nullptr;
    SettingsCard* m_settings = nullptr;
    QWidget* m_progressBody = nullptr;
    QWidget* m_settingsBody = nullptr;
    QStackedLayout* m_pages = nullptr;
    QScrollArea* m_progressScroll = nullptr;
    QScrollArea* m_settingsScroll = nullptr;
    QScrollArea* m_singleScroll = nullptr;
    bool m_oneColumn = false;
};

} // namespace tiko
