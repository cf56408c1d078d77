#pragma once

#include "core/app_api.h"
#include "core/number_format.h"
#include "features/games/common/activity_host.h"
#include "models/app_lang.h"

#include <QWidget>

namespace tiko {

class FrameClock;
class LessonPlayer;
class ProviderContainer;

// Encloses the whole lesson screen: every activity view finds its host here,
// which passes its reports to the player and gives the lesson language and
// its number formatter. It also tells a screen reader each question as it
// is asked and whether each answer was right. `changed` fires when the language or the digit style
// changes, so the views can redraw their texts.
class TIKO_APP_API LessonScope final : public QWidget, public ActivityHost {
    Q_OBJECT
public:
    LessonScope(ProviderContainer& container, LessonPlayer& player, QWidget* parent = nullptr);

    // The nearest scope above `widget`; a view outside a lesson screen is a
    // programming error (ArgumentError).
    static LessonScope& of(const QWidget* widget);

    LessonPlayer& player() const { return m_player; }
    ProviderContainer& container() const { return m_container; }

    // --- ActivityHost -----------------------------------------------------
    void ask(const LocalizedText& prompt) override;
    void askWord(const QString& word) override;
    void speakWord(const QString& word) override;
    void tap() override;
    void correct() override;
    void wrong(const std::optional<LocalizedText>& hint) override;
    void revealAnswer() override;
    AppLang lang() const override;
    NumFmt fmt() const override;
    Gender child() const override;
    bool isCalm() const override;
    FrameClock& clock() const override;
    Scheduler& scheduler() const override;
    void watchTexts(QObject* receiver, std::function<void()> refresh) override;

signals:
    void changed();

private:
    void watch();
    // Tells a screen reader the answer was right or not, and Tiko's words.
    void tellFeedback(bool right);

    ProviderContainer& m_container;
    LessonPlayer& m_player;
    NumFmt m_shown;
};

} // namespace tiko
