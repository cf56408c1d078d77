#pragma once

#include "core/app_api.h"
#include "content/random.h"
#include "core/number_format.h"
#include "core/play_tally.h"
#include "models/curriculum.h"
#include "models/profile.h"
#include "models/question.h"
#include "platform/future.h"
#include "platform/scheduler.h"
#include "models/tiko_mood.h"

#include <QObject>

#include <optional>

namespace tiko {

class Narrator;
class ProfilesNotifier;
class ProviderContainer;
class SoundEffects;
template <class T>
class ValueNotifier;

// Runs one lesson: builds its questions, reads the intro, hands each question
// to its activity view, answers the views' reports with sounds, moods, bubble
// texts and speech, counts first-try answers, then scores, records and shows
// the result. Activity views talk to it only; it talks to the services.
//
// Speech follows three rules: a reaction to an answer and a word to listen to
// cut in at once; a prompt or the results line waits for the last praise (at
// most 5 s); a prompt read for the previous question of an activity is shown
// but not read again. After 8 s without a touch a prompt is read once more.
class TIKO_APP_API LessonPlayer final : public QObject {
    Q_OBJECT
public:
    // The child the lesson is played for, as Tiko addresses them.
    Gender child() const { return m_child; }
    enum class Stage { intro, playing, results };

    static constexpr int kFeedbackCapMs = 5000;
    static constexpr int kPromptCapMs = 20000;
    static constexpr int kRepromptMs = 8000;
    static constexpr int kMoodSettleMs = 3000;

    LessonPlayer(ProviderContainer& container, Subject subject, Lesson lesson, SubjectContent content,
                 QObject* parent = nullptr);
    ~LessonPlayer() override;

    // --- What the activity views call ------------------------------------
    // Shows and reads a prompt, or speaks a word; arms the idle re-prompt.
    void ask(const std::optional<LocalizedText>& prompt, const std::optional<QString>& word = std::nullopt);
    void speakWord(const QString& word);
    void tap();
    void correct();
    void wrong(const std::optional<LocalizedText>& hint);
    void revealAnswer();
    // Reported once per question, 1100 ms after the finishing answer.
    void onQuestionDone(bool firstTry);

    // --- What the lesson screen calls ------------------------------------
    // "Let's go!": from the intro to the first question.
    void begin();
    void playAgain();
    // Every pointer-down on the lesson screen.
    void childTouched();
    // Speaks the bubble's text again at once (its speaker button).
    void speakBubble();
    // The lesson after this one in curriculum order, if any.
    std::optional<Lesson> nextLesson() const;
    // What the lesson adds to the child's play history; the screen tells it
    // when it is shown in a window in use, and of every input. What is left
    // when the player goes is saved then.
    PlayTally& tally() { return m_tally; }
    // The child's daily play time is used up, counting this lesson's time
    // not saved yet.
    bool playTimeIsUp() const;
    // The results are the day's last: the play time ran out during the
    // lesson, so Tiko says goodbye and the only way on is home.
    bool endsDay() const { return m_endsDay; }

    // --- State ------------------------------------------------------------
    Subject subject() const { return m_subject; }
    const Lesson& lesson() const { return m_lesson; }
    Stage stage() const { return m_stage; }
    int activityIndex() const { return m_activityIndex; }
    int questionIndex() const { return m_questionIndex; }
    int firstTryCount() const { return m_firstTryCount; }
    int totalQuestions() const { return m_totalQuestions; }
    int stars() const { return m_stars; }
    bool gotSticker() const { return m_gotSticker; }
    int runId() const { return m_runId; }
    TikoMood mood() const { return m_mood; }
    const LocalizedText& bubble() const { return m_bubble; }
    // Why the lesson cannot be played (its questions could not be built).
    const std::optional<QString>& error() const { return m_error; }

    const QList<QList<Question>>& questions() const { return m_questions; }
    const Question& currentQuestion() const { return m_questions[m_activityIndex][m_questionIndex]; }
    ActivityType currentActivityType() const { return m_lesson.activities[m_activityIndex].type; }
    // The key of the current question view: run, activity and question.
    QString questionKey() const;
    // 0 in the intro, 1 in the results, else the share of questions reached.
    double progress() const;

    // English for the English subject, else the interface language.
    AppLang lang() const;
    NumFmt fmt() const;

signals:
    // Any field above changed.
    void changed();
    // A new question, activity or run is to be shown.
    void questionChanged();
    void stageChanged(Stage stage);

private:
    void start();
    void finish();
    int firstPlayableActivity(int from) const;

    Future<void> speak(const QString& text, AppLang lang);
    void speakFeedback(const QString& text);
    Future<void> speakAfterFeedback(const QString& text);
    Future<void> sayThen(const LocalizedText& text);
    void settleMood();
    QString fmtText(const LocalizedText& text) const;
    void setMoodAndBubble(std::optional<TikoMood> mood, std::optional<LocalizedText> bubble);
    void cancelReprompt();

    ProviderContainer& m_container;
    Scheduler& m_scheduler;
    Narrator& m_narrator;
    SoundEffects& m_sfx;
    ProfilesNotifier& m_profiles;
    ValueNotifier<AppLang>& m_uiLang;

    Subject m_subject;
    Lesson m_lesson;
    SubjectContent m_content;
    Gender m_child = Gender::boy;
    QString m_childId;
    Random m_random;
    PlayTally m_tally;

    QList<QList<Question>> m_questions;
    Stage m_stage = Stage::intro;
    int m_activityIndex = 0;
    int m_questionIndex = 0;
    int m_firstTryCount = 0;
    int m_totalQuestions = 0;
    int m_stars = 0;
    bool m_gotSticker = false;
    bool m_endsDay = false;
    int m_runId = 0;
    TikoMood m_mood = TikoMood::talking;
    LocalizedText m_bubble = LocalizedText::of(QString(), QString());
    std::optional<QString> m_error;

    int m_speechSerial = 0;
    Future<void> m_feedbackDone = Future<void>::ready();
    std::optional<LocalizedText> m_lastAsked;
    int m_askSerial = 0;
    std::optional<Scheduler::TaskId> m_repromptTimer;
};

} // namespace tiko
