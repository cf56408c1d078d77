/*
 * Stands in for the lesson around an activity: each request becomes one line of text in a public
 * list, which a test compares in order. Texts are written in the language set at the time of the
 * call, so a later switch does not change earlier lines. Time comes from a virtual scheduler that
 * the test moves by hand.
 */
#pragma once

#include "features/games/common/activity_host.h"
#include "platform/animation/frame_clock.h"
#include "platform/scheduler.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

namespace tiko::test {

// A host without a lesson: it records what the activity asks for, in order,
// on a virtual clock of its own.
class FakeActivityHost final : public ActivityHost {
public:
    FakeActivityHost() { m_clock.setFinishAll(true); }

    void ask(const LocalizedText& prompt) override { calls.append(QStringLiteral("ask: ") + prompt.display(m_lang)); }
    void askWord(const QString& word) override { calls.append(QStringLiteral("askWord: ") + word); }
    void speakWord(const QString& word) override { calls.append(QStringLiteral("speakWord: ") + word); }
    void tap() override { calls.append(QStringLiteral("tap")); }
    void correct() override { calls.append(QStringLiteral("correct")); }
    void wrong(const std::optional<LocalizedText>& hint) override
    {
        // A missing hint still leaves an entry, "wrong: " with nothing after it.
        calls.append(QStringLiteral("wrong: ") + (hint ? hint->display(m_lang) : QString()));
    }
    void revealAnswer() override { calls.append(QStringLiteral("reveal")); }

    AppLang lang() const override { return m_lang; }
    NumFmt fmt() const override { return NumFmt{m_lang, m_arabicDigits}; }
    Gender child() const override { return Gender::boy; }
    bool isCalm() const override { return calm; }
    FrameClock& clock() const override { return m_clock; }
    Scheduler& scheduler() const override { return m_scheduler; }
    void watchTexts(QObject* receiver, std::function<void()> refresh) override
    {
        m_watchers.append({receiver, std::move(refresh)});
    }

    // Switches the language and tells the live watchers.
    void setLang(AppLang lang, bool arabicDigits)
    {
        // Both values are set before the first watcher runs, so a refresh that asks the host for
        // its language or number format gets the new ones.
        m_lang = lang;
        m_arabicDigits = arabicDigits;
        for (const Watcher& w : std::as_const(m_watchers))
            if (w.receiver)
                w.refresh();
    }
    void advance(qint64 ms) { m_scheduler.advance(ms); }

    QStringList calls;
    bool calm = false;

private:
    struct Watcher {
        // Turns null when the receiver is destroyed, so setLang() skips its callback.
        QPointer<QObject> receiver;
        std::function<void()> refresh;
    };
    AppLang m_lang = AppLang::en;
    bool m_arabicDigits = false;
    mutable VirtualScheduler m_scheduler;
    // Declared after the scheduler it refers to, so it is built later and destroyed earlier.
    mutable FrameClock m_clock{m_scheduler};
    QList<Watcher> m_watchers;
};

} // namespace tiko::test
