#pragma once

#include "core/number_format.h"
#include "models/profile.h"

#include <QWidget>

class QButtonGroup;
class QLabel;

namespace tiko {

class ChoiceChip;
class PrimaryButton;
class ProviderContainer;

// A child's daily play limit on the dashboard: one chip per choice (none,
// 15, 30, 45 or 60 minutes), how much of today is played, and, once the
// day's time is used up, a button that gives the child 15 minutes more.
class PlayLimitRow final : public QWidget {
    Q_OBJECT
public:
    PlayLimitRow(ProviderContainer& container, Profile profile, AppLang lang, NumFmt fmt, QWidget* parent = nullptr);

    ChoiceChip* chip(int minutes) const;
    PrimaryButton* moreTimeButton() const { return m_more; }
    QString todayText() const;

private:
    ProviderContainer& m_container;
    Profile m_profile;
    QButtonGroup* m_choices = nullptr;
    QLabel* m_today = nullptr;
    PrimaryButton* m_more = nullptr;
};

} // namespace tiko
