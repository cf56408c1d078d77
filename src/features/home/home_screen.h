#pragma once

#include "models/app_lang.h"

#include <QList>
#include <QWidget>

class QLabel;

namespace tiko {

class ElidedLabel;
class ProviderContainer;
class RestCard;
class RoundIconButton;
class SpeechBubble;
class StarPill;
class SubjectCard;
class TikoCharacter;

// The screen of "/home": who is playing and their stars, the rewards,
// switch-child and parents' buttons, Tiko asking what to learn (said once
// each time the screen appears, and again from the bubble's speaker) and one
// big card per subject. Without an active child the page is empty. Once the
// child's play time for the day is used up, the subjects, the rewards and
// the switch-child button give way to the rest card, and Tiko says goodbye
// instead of asking; a new day, or a parent adding time, brings them back.
class HomeScreen final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumnWidth = 220;
    static constexpr double kMascotShare = 0.6;
    static constexpr double kMascotMin = 90;
    static constexpr double kMascotMax = 190;
    // The longest the greeting waits for a sentence still being said when
    // the screen appears (Tiko's welcome after onboarding).
    static constexpr int kSentenceWaitMs = 10000;

    explicit HomeScreen(ProviderContainer& container, QWidget* parent = nullptr);

    // The mascot's size for the height of the area below the top row.
    static double mascotSizeFor(double availableHeight);

    const QList<SubjectCard*>& cards() const { return m_cards; }
    SpeechBubble* bubble() const { return m_bubble; }
    TikoCharacter* mascot() const { return m_tiko; }
    QString nameText() const;
    QString avatarText() const;
    QString starText() const;
    bool showsProfile() const;
    bool isResting() const { return m_resting; }
    RestCard* restCard() const { return m_rest; }
    RoundIconButton* parentsButton() const { return m_parents; }

    // How often a resting screen looks whether a new day has begun.
    static constexpr int kRestCheckMs = 30000;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildTopRow();
    QWidget* buildBody();
    void refresh();
    void refreshTexts();
    void greetOnceHeard();
    void speakGreeting();
    void switchChild();
    // A new day ends the rest (looked at every kRestCheckMs while resting).
    void scheduleRestCheck();
    // Whether the active child's play time for today is used up.
    bool playTimeIsUp() const;
    // Tiko's line for now: the question, or the goodbye while resting.
    QString lineFor(AppLang lang) const;

    ProviderContainer& m_container;
    QWidget* m_content = nullptr;
    QWidget* m_body = nullptr;
    QLabel* m_avatar = nullptr;
    ElidedLabel* m_name = nullptr;
    StarPill* m_stars = nullptr;
    RoundIconButton* m_rewards = nullptr;
    RoundIconButton* m_switch = nullptr;
    RoundIconButton* m_parents = nullptr;
    SpeechBubble* m_bubble = nullptr;
    TikoCharacter* m_tiko = nullptr;
    QLabel* m_sleepy = nullptr;
    QList<SubjectCard*> m_cards;
    QWidget* m_restHolder = nullptr;
    RestCard* m_rest = nullptr;
    bool m_resting = false;
    bool m_restCheckDue = false;
    bool m_greeted = false;
    int m_greetings = 0; // greetings asked for so far: the speaker may come first
};

} // namespace tiko
