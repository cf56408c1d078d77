/*
 * Stands between the activity views and the player: calls from a view are passed on, and prompts
 * and answers are also told to a screen reader. For words and answers the player must be called
 * first, because the announcement reads the bubble it leaves behind. Language and formatter are
 * asked of the player every time; the copy kept here serves only to notice a change.
 */
#include "features/lesson/lesson_scope.h"

#include "core/providers/providers.h"
#include "features/lesson/lesson_player.h"
#include "features/lesson/lesson_texts.h"
#include "models/errors.h"
#include "core/animation_providers.h"
#include "widgets/accessibility.h"
#include "widgets/language_watch.h"

namespace tiko {

LessonScope::LessonScope(ProviderContainer& container, LessonPlayer& player, QWidget* parent)
    : QWidget(parent), m_container(container), m_player(player), m_shown(player.fmt())
{
    setObjectName(QStringLiteral("LessonScope"));
    watch();
}

LessonScope& LessonScope::of(const QWidget* widget)
{
    // The search starts at `widget` itself, so a scope finds itself; a null pointer skips the loop
    // and throws.
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (auto* scope = qobject_cast<const LessonScope*>(w))
            return *const_cast<LessonScope*>(scope);
    throw ArgumentError(QStringLiteral("No lesson scope above this view"));
}

void LessonScope::ask(const LocalizedText& prompt)
{
    m_player.ask(prompt);
    announce(this, fmt().text(prompt));
}

void LessonScope::askWord(const QString& word)
{
    m_player.ask(std::nullopt, word);
    // The word itself is heard, not read: telling it would give the answer.
    announce(this, fmt().text(m_player.bubble()));
}

void LessonScope::tellFeedback(bool right)
{
    const LessonTexts texts = lessonTexts(lang());
    announce(this, (right ? texts.right : texts.notRight) + QLatin1Char(' ') + fmt().text(m_player.bubble()));
}

void LessonScope::speakWord(const QString& word)
{
    m_player.speakWord(word);
}

void LessonScope::tap()
{
    m_player.tap();
}

void LessonScope::correct()
{
    m_player.correct();
    tellFeedback(true);
}

void LessonScope::wrong(const std::optional<LocalizedText>& hint)
{
    m_player.wrong(hint);
    tellFeedback(false);
}

void LessonScope::revealAnswer()
{
    m_player.revealAnswer();
    // A revealed answer is announced as not right, like a wrong one.
    tellFeedback(false);
}

AppLang LessonScope::lang() const
{
    return m_player.lang();
}

NumFmt LessonScope::fmt() const
{
    return m_player.fmt();
}

Gender LessonScope::child() const
{
    return m_player.child();
}

bool LessonScope::isCalm() const
{
    return m_container.read(calmMotionProvider()).isCalm();
}

FrameClock& LessonScope::clock() const
{
    return m_container.read(frameClockProvider());
}

Scheduler& LessonScope::scheduler() const
{
    return m_container.read(schedulerProvider());
}

void LessonScope::watchTexts(QObject* receiver, std::function<void()> refresh)
{
    // The receiver is the connection's context, so the callback is dropped when the receiver is
    // destroyed.
    connect(this, &LessonScope::changed, receiver, std::move(refresh));
}

void LessonScope::watch()
{
    // The lesson language follows the interface language (except English
    // lessons), and the formatter follows the digit style.
    const auto recheck = [this] {
        const NumFmt now = fmt();
        // Comparing formatters filters out changes that do not touch this lesson: if an English
        // lesson's formatter stays equal after a switch of interface language, no view redraws.
        if (now == m_shown)
            return;
        m_shown = now;
        emit changed();
    };
    followLanguageAndDigits(m_container, this, recheck);
}

} // namespace tiko
