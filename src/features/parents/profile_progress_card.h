#pragma once

#include "core/number_format.h"
#include "models/profile.h"
#include "models/subject.h"
#include "widgets/big_card.h"

#include <QList>

class QButtonGroup;
class QLabel;

namespace tiko {

class ChoiceChip;
class FlatIconButton;
class GenderChoice;
class PrimaryButton;
class ProviderContainer;
class SubjectBar;

// One child on the dashboard: avatar, name and stars, the grade choice, the
// delete button, boy or girl, the daily play limit, the way to their progress
// page, and a line per subject with the lessons done and how well.
// A grade change keeps every record; delete asks first, over `dialogHost`.
class ProfileProgressCard final : public BigCard {
    Q_OBJECT
public:
    ProfileProgressCard(ProviderContainer& container, Profile profile, AppLang lang, NumFmt fmt, QWidget* dialogHost,
                        QWidget* parent = nullptr);

    const Profile& profile() const { return m_profile; }
    ChoiceChip* gradeChip(int grade) const;
    FlatIconButton* deleteButton() const { return m_delete; }
    GenderChoice* genderChoice() const { return m_gender; }
    // Opens the child's progress page.
    PrimaryButton* progressButton() const { return m_progressButton; }
    // The text of a subject's line, "" while its lessons load.
    QString subjectLineText(Subject subject) const;
    SubjectBar* subjectBar(Subject subject) const;

    void askToDelete();

private:
    struct SubjectRow {
        Subject subject;
        SubjectBar* bar;
        QLabel* text;
    };

    QWidget* buildHeader();
    QWidget* buildGenderRow();
    QWidget* buildSubjectRow(Subject subject);
    void refreshRow(SubjectRow& row);
    void chooseGrade(int grade);

    ProviderContainer& m_container;
    Profile m_profile;
    AppLang m_lang;
    NumFmt m_fmt;
    QWidget* m_dialogHost;
    QButtonGroup* m_grades = nullptr;
    FlatIconButton* m_delete = nullptr;
    GenderChoice* m_gender = nullptr;
    PrimaryButton* m_progressButton = nullptr;
    QList<SubjectRow> m_rows;
};

} // namespace tiko
