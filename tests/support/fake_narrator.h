#pragma once

#include "core/narrator.h"
#include "core/sfx.h"

#include <QList>
#include <QStringList>

namespace tiko::test {

// A narrator that records each sentence; a sentence ends when the test says
// so (finishCurrent) or when the next one cuts it off.
class FakeNarrator final : public Narrator {
public:
    Future<void> speak(const QString& text, AppLang lang) override
    {
        if (!enabled || text.trimmed().isEmpty())
            return m_current.future();
        m_current.complete(); // cut off
        m_current = Promise<void>();
        spoken.append((lang == AppLang::en ? QStringLiteral("en: ") : QStringLiteral("ar: ")) + text);
        return m_current.future();
    }
    Future<void> stop() override
    {
        ++stops;
        m_current.complete();
        return Future<void>::ready();
    }
    Future<void> finished() const override { return m_current.future(); }
    void setEnabled(bool on) override { enabled = on; }
    void setRate(double r) override { rate = r; }
    void warmUp() override { ++warmUps; }

    void finishCurrent() { m_current.complete(); }
    QString last() const { return spoken.isEmpty() ? QString() : spoken.last(); }

    QStringList spoken;
    int stops = 0;
    int warmUps = 0;
    bool enabled = true;
    double rate = 0.42;

private:
    Promise<void> m_current = [] {
        Promise<void> done;
        done.complete();
        return done;
    }();
};

// Sound effects that record what was played.
class FakeSoundEffects final : public SoundEffects {
public:
    void play(Sfx effect) override { played.append(effect); }
    void setEnabled(bool on) override { enabled = on; }
    QList<Sfx> played;
    bool enabled = true;
};

} // namespace tiko::test
