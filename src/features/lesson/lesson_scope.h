#pragma once

#include "core/app_api.h"
#include "core/number_format.h"
#include "models/app_lang.h"

#include <QWidget>

namespace tiko {

class FrameClock;
class LessonPlayer;
class ProviderContainer;

// Encloses the whole lesson screen: every activity view finds the player, the
// lesson language and its number formatter here. `changed` fires when the
// language or the digit style changes, so the views can redraw their texts.
class TIKO_APP_API LessonScope final : public QWidget {
    Q_OBJECT
public:
    LessonScope(ProviderContainer& container, LessonPlayer& player, QWidget* parent = nullptr);

    // The nearest scope above `widget`; a view outside a lesson screen is a
    // programming error (ArgumentError).
    static LessonScope& of(const QWidget* widget);

    LessonPlayer& player() const { return m_player; }
    AppLang lang() const;
    NumFmt fmt() const;
    ProviderContainer& container() const { return m_container; }
    FrameClock& clock() const;

signals:
    void changed();

private:
    void watch();

    ProviderContainer& m_container;
    LessonPlayer& m_player;
    NumFmt m_shown;
};

} // namespace tiko
