#pragma once

#include "models/app_lang.h"
#include "models/profile.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <optional>

class QButtonGroup;
class QLabel;
class QScrollArea;
class QSpacerItem;
class QVBoxLayout;

namespace tiko {

class BigCard;
class ChoiceChip;
class GenderChoice;
class PrimaryButton;
class ProviderContainer;
class RoundIconButton;
class SegmentedSelector;
class SpeechBubble;
class TextField;
class TikoCharacter;

// The screen of "/onboarding": Tiko introduces herself and the child (or a
// grown-up) types a name, picks a picture and a grade, and may switch the
// language of the whole program on the spot. Start creates the profile,
// makes it active and goes home. The choices live only here: leaving
// without Start discards them.
class OnboardingScreen final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMascotColumnWidth = 210;
    static constexpr int kGap = 16;
    static constexpr int kBubbleRoom = 68;
    static constexpr int kBackRoom = 52;
    static inline const QStringList kAvatars{
        QStringLiteral("🦁"), QStringLiteral("🐼"), QStringLiteral("🐰"), QStringLiteral("🦊"),
        QStringLiteral("🐯"), QStringLiteral("🐨"), QStringLiteral("🦄"), QStringLiteral("🐸"),
    };

    explicit OnboardingScreen(ProviderContainer& container, QWidget* parent = nullptr);

    QString avatar() const { return m_avatar; }
    int grade() const { return m_grade; }
    // Boy, girl or (the default) not said.
    std::optional<Gender> gender() const;
    QString name() const;
    // Whether Start can be pressed now.
    bool canStart() const;
    // The mascot's width for the mascot column's height, or none when she
    // does not fit; the back button takes room when it is shown.
    static std::optional<double> mascotSizeFor(double columnHeight, bool withBack);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildMascotColumn();
    QWidget* buildForm();
    QWidget* buildPictures();
    QWidget* buildGrades();
    void addGenderChoice(QVBoxLayout* column);
    void refreshTexts();
    void refreshBack();
    void refreshChoices();
    void layoutMascot();
    void placeMascot();
    void chooseLanguage(int index);
    void greet();
    void start();

    ProviderContainer& m_container;
    QString m_avatar = kAvatars.first();
    int m_grade = 3;
    bool m_starting = false;

    QWidget* m_mascotColumn = nullptr;
    RoundIconButton* m_back = nullptr;
    QScrollArea* m_bubbleArea = nullptr;
    SpeechBubble* m_bubble = nullptr;
    TikoCharacter* m_tiko = nullptr;
    QSpacerItem* m_mascotRoom = nullptr;
    QLabel* m_title = nullptr;
    SegmentedSelector* m_language = nullptr;
    TextField* m_name = nullptr;
    QLabel* m_pictureLabel = nullptr;
    QList<BigCard*> m_pictureCards;
    QLabel* m_gradeLabel = nullptr;
    QButtonGroup* m_gradeGroup = nullptr;
    QList<ChoiceChip*> m_gradeChips;
    QLabel* m_genderLabel = nullptr;
    GenderChoice* m_gender = nullptr;
    PrimaryButton* m_startButton = nullptr;
};

} // namespace tiko
