/*
 * Runs one lesson from intro to results and turns what happens into sounds, Tiko's mood, the
 * bubble text and speech. start() builds the questions, begin() leaves the intro, onQuestionDone()
 * moves through activities and questions, and finish() saves the result before the results stage
 * is shown. Speech and timers end later than the calls that began them, so each callback compares
 * a counter with the value it noted: m_runId for the run, m_askSerial for the question,
 * m_speechSerial for the latest sentence. A callback whose number is out of date does nothing
 * more.
 */
#include "features/lesson/lesson_player.h"

#include "content/question_factory.h"
#include "content/tiko_lines.h"
#include "core/narrator.h"
#include "core/profiles_notifier.h"
#include "core/providers/providers.h"
#include "core/sfx.h"
#include "core/voice_providers.h"
#include "models/scoring.h"
#include "models/errors.h"

#include <QPointer>

#include <algorithm>

namespace tiko {

// m_tally is built from m_scheduler and m_profiles, so the class must declare both before it.
// start() already emits signals here, when nobody can be connected yet: the creator has to read
// the first state itself.
LessonPlayer::LessonPlayer(ProviderContainer& container, Subject subject, Lesson lesson, SubjectContent content,
                           QObject* parent)
    : QObject(parent),
      m_container(container),
      m_scheduler(container.read(schedulerProvider())),
      m_narrator(container.read(narratorProvider())),
      m_sfx(container.read(sfxProvider())),
      m_profiles(container.read(profilesProvider())),
      m_uiLang(container.read(uiLangProvider())),
      m_subject(subject),
      m_lesson(std::move(lesson)),
      m_content(std::move(content)),
      m_tally(m_scheduler, m_profiles.history().clock(), subject)
{
    // Tiko speaks to the child the lesson is played for; texts that speak
    // to the child have a girl's form where Arabic needs one.
    const std::optional<Profile> active = m_profiles.state().active();
    // Fixed for the whole lesson: switching the active child later changes neither the form of
    // address nor whose play time is counted.
    m_child = addressedAs(active);
    m_childId = active ? active->id : QString();
    if (m_child == Gender::girl)
        m_lesson = m_lesson.forGirl();
    start();
}

LessonPlayer::~LessonPlayer()
{
    cancelReprompt();
    // The narrator comes from the container, so without this a sentence could go on after the
    // lesson is left.
    m_narrator.stop();
    // A lesson left before its results still counts its time and answers,
    // unless it is left because its child was removed.
    const QList<Profile>& children = m_profiles.state().profiles;
    if (std::any_of(children.cbegin(), children.cend(), [this](const Profile& p) { return p.id == m_childId; }))
        m_profiles.addPlay(m_childId, m_tally.take());
}

// English lessons are held in English whatever the language of the app.
AppLang LessonPlayer::lang() const
{
    return m_subject == Subject::english ? AppLang::en : m_uiLang.value();
}

NumFmt LessonPlayer::fmt() const
{
    return m_container.read(numFmtProvider(), lang()).value();
}

QString LessonPlayer::fmtText(const LocalizedText& text) const
{
    return fmt().text(text);
}

// The run id makes the key differ after "Play again", even for the same activity and question:
// "2-0-3" is run 2, activity index 0, question index 3.
QString LessonPlayer::questionKey() const
{
    return QStringLiteral("%1-%2-%3").arg(m_runId).arg(m_activityIndex).arg(m_questionIndex);
}

// Counts the questions already left behind, so the current one adds nothing yet. With activities
// of 4, 0 and 5 questions, question index 1 of the last gives (1 + 4 + 0) / 9, about 0.56.
double LessonPlayer::progress() const
{
    switch (m_stage) {
    case Stage::intro: return 0.0;
    case Stage::results: return 1.0;
    case Stage::playing: break;
    }
    int reached = m_questionIndex;
    for (int i = 0; i < m_activityIndex && i < m_questions.size(); ++i)
        reached += int(m_questions[i].size());
    return double(reached) / double(std::max(m_totalQuestions, 1));
}

int LessonPlayer::firstPlayableActivity(int from) const
{
    // An activity that yielded no question is passed over rather than shown
    // as an empty view.
    for (int i = from; i < m_questions.size(); ++i)
        if (!m_questions[i].isEmpty())
            return i;
    return -1;
}

void LessonPlayer::start()
{
    // Each build answers afresh: a failed "Play again" must not keep a later
    // good one from playing.
    m_error.reset();
    m_endsDay = false;
    // Built aside first: if building throws, the questions, stage and position of the run before
    // stay as they were and only the error is new.
    QList<QList<Question>> built;
    try {
        built = buildLessonQuestions(m_lesson.activities, m_random);
        // Authored texts were swapped with the lesson; generated ones are
        // swapped as they come.
        if (m_child == Gender::girl)
            for (QList<Question>& activity : built)
                for (Question& question : activity)
                    question = question.forGirl();
    } catch (const std::exception&) {
        m_error = errorText(std::current_exception());
        emit changed();
        return;
    }
    m_questions = std::move(built);
    m_stage = Stage::intro;
    // With no playable activity the search gives -1; the index must not go negative. The error set
    // below then keeps begin() from starting.
    m_activityIndex = std::max(0, firstPlayableActivity(0));
    m_questionIndex = 0;
    m_firstTryCount = 0;
    m_totalQuestions = 0;
    for (const auto& list : std::as_const(m_questions))
        m_totalQuestions += int(list.size());
    ++m_runId;
    m_lastAsked.reset();
    if (m_totalQuestions == 0)
        m_error = QStringLiteral("The lesson \"%1\" has no questions").arg(m_lesson.id);
    emit changed();
    emit stageChanged(m_stage);
    emit questionChanged();
    if (m_error)
        return;

    // After the screen has drawn its first frame.
    m_scheduler.after(0, this, [this] { sayThen(m_lesson.intro); });
}

// Only works from the intro, so a second tap does nothing. The first prompt is not spoken here;
// that takes a call to ask().
void LessonPlayer::begin()
{
    if (m_stage != Stage::intro || m_error)
        return;
    m_sfx.play(Sfx::tap);
    m_stage = Stage::playing;
    emit changed();
    emit stageChanged(m_stage);
    emit questionChanged();
}

void LessonPlayer::playAgain()
{
    cancelReprompt();
    start();
}

// ---- Speech ----------------------------------------------------------------

Future<void> LessonPlayer::speak(const QString& text, AppLang language)
{
    // Any new sentence makes one still waiting in speakAfterFeedback() give up its turn.
    ++m_speechSerial;
    return m_narrator.speak(text, language);
}

// Used for praise and for the revealed answer: the next prompt waits for m_feedbackDone, so it
// does not cut them off.
void LessonPlayer::speakFeedback(const QString& text)
{
    speak(text, lang());
    // Feedback counts as done when it has been said, or 5 s after it began.
    m_feedbackDone = firstOrTimeout(m_narrator.finished(), m_scheduler, kFeedbackCapMs).then([](bool) {});
}

// The serial is taken now, not when the wait ends, so of several waiting sentences only the latest
// is said. The future completes either way, also for a dropped sentence, so those waiting for it
// are not left hanging.
Future<void> LessonPlayer::speakAfterFeedback(const QString& text)
{
    const int serial = ++m_speechSerial;
    Promise<void> spoken;
    QPointer<LessonPlayer> self(this);
    m_feedbackDone.onDone([self, serial, text, spoken]() mutable {
        if (!self || self->m_speechSerial != serial) {
            spoken.complete();
            return;
        }
        // Straight to the narrator: speak() would raise the serial again, and finish() compares it
        // after this sentence to decide on the goodbye.
        self->m_narrator.speak(text, self->lang());
        self->m_narrator.finished().onDone([spoken]() mutable { spoken.complete(); });
    });
    return spoken.future();
}

// The bubble changes at once while the voice waits for the feedback. The spoken form comes from
// forSpeech() and may differ from the text shown.
Future<void> LessonPlayer::sayThen(const LocalizedText& text)
{
    setMoodAndBubble(TikoMood::talking, text);
    Future<void> spoken = speakAfterFeedback(fmtText(text.forSpeech()));
    settleMood();
    return spoken;
}

// Only a talking Tiko goes idle: a happy or thinking mood set meanwhile stays, and a timer from an
// earlier run is ignored.
void LessonPlayer::settleMood()
{
    const int run = m_runId;
    m_scheduler.after(kMoodSettleMs, this, [this, run] {
        if (m_runId == run && m_mood == TikoMood::talking)
            setMoodAndBubble(TikoMood::idle, std::nullopt);
    });
}

// The word is read in English in every lesson, and the bubble keeps its text.
void LessonPlayer::speakWord(const QString& word)
{
    setMoodAndBubble(TikoMood::talking, std::nullopt);
    speak(word, AppLang::en);
    settleMood();
}

void LessonPlayer::speakBubble()
{
    speak(fmtText(m_bubble), lang());
}

// An empty argument leaves that part as it is; changed() is sent in any case.
void LessonPlayer::setMoodAndBubble(std::optional<TikoMood> mood, std::optional<LocalizedText> bubble)
{
    if (mood)
        m_mood = *mood;
    if (bubble)
        m_bubble = std::move(*bubble);
    emit changed();
}

// ---- Asking ----------------------------------------------------------------

void LessonPlayer::ask(const std::optional<LocalizedText>& prompt, const std::optional<QString>& word)
{
    // From here on, callbacks of the previous question find an old serial and stop. A call with
    // neither prompt nor word therefore just ends the old reminder.
    const int serial = ++m_askSerial;
    cancelReprompt();
    Future<void> waitFor;
    if (!word) {
        if (!prompt)
            return;
        // A prompt repeated from one question to the next is shown but not read again; the
        // reminder then counts from the end of the feedback.
        if (m_lastAsked && *m_lastAsked == *prompt) {
            setMoodAndBubble(TikoMood::idle, *prompt);
            waitFor = m_feedbackDone;
        } else {
            waitFor = sayThen(*prompt);
        }
        m_lastAsked = prompt;
    } else {
        if (prompt)
            setMoodAndBubble(std::nullopt, *prompt);
        speakWord(*word);
        waitFor = m_narrator.finished();
        // After a word, the next prompt is read even if it equals an earlier one.
        m_lastAsked.reset();
    }

    QPointer<LessonPlayer> self(this);
    // The pause before the reminder starts when the prompt has been said, or after kPromptCapMs if
    // that takes longer. The reminder comes once per ask(), as it does not set itself again.
    firstOrTimeout(waitFor, m_scheduler, kPromptCapMs).onDone([self, serial, prompt, word] {
        const auto stillAsking = [self, serial] {
            return self && self->m_askSerial == serial && self->m_stage == Stage::playing;
        };
        if (!stillAsking())
            return;
        self->m_repromptTimer = self->m_scheduler.after(kRepromptMs, self, [self, stillAsking, prompt, word] {
            if (!stillAsking())
                return;
            self->m_repromptTimer.reset();
            if (word)
                self->speakWord(*word);
            else
                self->sayThen(*prompt);
        });
    });
}

// Besides stopping a set reminder, the new serial stops one whose prompt is still being spoken. No
// other follows until ask() is called again.
void LessonPlayer::childTouched()
{
    m_tally.input();
    ++m_askSerial;
    cancelReprompt();
}

void LessonPlayer::cancelReprompt()
{
    if (m_repromptTimer) {
        m_scheduler.cancel(*m_repromptTimer);
        m_repromptTimer.reset();
    }
}

// ---- Feedback --------------------------------------------------------------

void LessonPlayer::tap()
{
    m_sfx.play(Sfx::tap);
}

void LessonPlayer::correct()
{
    m_sfx.play(Sfx::correct);
    const LocalizedText line = TikoLines::praise(m_child);
    setMoodAndBubble(TikoMood::happy, line);
    speakFeedback(fmtText(line));
}

// Uses speak(), not speakFeedback(): m_feedbackDone is left alone, so a later prompt does not wait
// for the hint to end.
void LessonPlayer::wrong(const std::optional<LocalizedText>& hint)
{
    m_sfx.play(Sfx::wrong);
    const LocalizedText line = hint ? *hint : TikoLines::encourage(m_child);
    setMoodAndBubble(TikoMood::encouraging, line);
    speak(fmtText(line.forSpeech()), lang());
}

// Goes through speakFeedback(), so the next question's prompt waits until the line is over.
void LessonPlayer::revealAnswer()
{
    m_sfx.play(Sfx::wrong);
    const LocalizedText line = TikoLines::rightAnswer(m_child);
    setMoodAndBubble(TikoMood::thinking, line);
    speakFeedback(fmtText(line));
}

// ---- Progress --------------------------------------------------------------

void LessonPlayer::onQuestionDone(bool firstTry)
{
    if (m_stage != Stage::playing || m_questions.isEmpty())
        return;
    if (firstTry)
        ++m_firstTryCount;
    m_tally.questionDone(firstTry);
    // With activities of 3, 0 and 2 questions, the one after index 2 of the first is index 0 of
    // the third. After the last of those the search gives -1 and the lesson is finished.
    if (m_questionIndex < m_questions[m_activityIndex].size() - 1) {
        ++m_questionIndex;
    } else if (const int next = firstPlayableActivity(m_activityIndex + 1); next >= 0) {
        // A new activity reads its first prompt even when it is the same text.
        m_lastAsked.reset();
        m_activityIndex = next;
        m_questionIndex = 0;
    } else {
        finish();
        return;
    }
    emit changed();
    emit questionChanged();
}

void LessonPlayer::finish()
{
    // Ends a reminder still pending, which would otherwise speak while the result is being saved.
    childTouched();
    const int stars = scoreStars(m_firstTryCount, m_totalQuestions);
    const std::optional<Profile> active = m_profiles.state().active();
    const int oldTotal = active ? active->totalStars() : 0;
    const int previous = active ? active->starsFor(m_lesson.id) : 0;
    // Only the gain over the child's best counts: with 14 stars in all, going from 1 to 3 here
    // makes 16, while 2 after an earlier 3 leaves 14. Both totals are worked out before
    // recordResult() changes the profile.
    const int newTotal = stars > previous ? oldTotal + (stars - previous) : oldTotal;

    // Has to come before take() in the next statement, so that the stars are part of what is
    // saved.
    m_tally.lessonFinished(stars);
    QPointer<LessonPlayer> self(this);
    m_profiles.recordResult(m_lesson.id, m_firstTryCount, stars, m_totalQuestions, m_tally.take())
        .onDone([self, stars, oldTotal, newTotal] {
            if (!self)
                return; // left while saving: the result stays recorded
            self->m_sfx.play(Sfx::star);
            self->m_stars = stars;
            // A sticker is only announced when the new total unlocks more than the old one did.
            self->m_gotSticker = unlockedStickers(newTotal) > unlockedStickers(oldTotal);
            self->m_stage = Stage::results;
            self->m_endsDay = self->playTimeIsUp();
            const LocalizedText line = TikoLines::results(stars, self->m_child);
            const LocalizedText goodbye = TikoLines::timeUp(self->m_child);
            // On the day's last lesson the bubble already shows the goodbye while the voice still
            // gives the result.
            self->setMoodAndBubble(TikoMood::happy, self->m_endsDay ? goodbye : line);
            emit self->stageChanged(self->m_stage);
            Future<void> said = self->speakAfterFeedback(self->fmtText(line));
            if (!self->m_endsDay)
                return;
            // The stars first, then the goodbye, unless something else was said meanwhile.
            const int serial = self->m_speechSerial;
            said.onDone([self, serial, goodbye] {
                if (self && self->m_speechSerial == serial)
                    self->speak(self->fmtText(goodbye), self->lang());
            });
        });
}

// Looks the child up by id, not as the active one, and adds the seconds not saved yet. A child no
// longer in the list gives false.
bool LessonPlayer::playTimeIsUp() const
{
    for (const Profile& p : m_profiles.state().profiles)
        if (p.id == m_childId)
            return p.limit.isUp(m_profiles.history().today(), m_tally.unsavedSeconds());
    return false;
}

// Follows the order of allLessons(); the last lesson, or one not found there, has no next. The
// lesson comes as authored, and the constructor of its own player puts in the girl's form.
std::optional<Lesson> LessonPlayer::nextLesson() const
{
    const QList<Lesson> all = m_content.allLessons();
    for (int i = 0; i < all.size(); ++i)
        if (all[i].id == m_lesson.id)
            return i + 1 < all.size() ? std::optional<Lesson>(all[i + 1]) : std::nullopt;
    return std::nullopt;
}

} // namespace tiko
