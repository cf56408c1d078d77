#pragma once

#include "core/app_api.h"

#include <QObject>

#include <optional>

namespace tiko {

class FrameClock;
class MethodChannelRegistry;

// Whether the program moves. It is calm when a parent chose calm mode, or,
// while nobody has chosen, when the system asks programs for no animations
// (Windows' "Show animations"; a system that cannot tell leaves the program
// moving). Calm turns the frame clock's finish-all switch on: every
// animation stands at its end, and the games stand still.
//
// The switch is touched only when the outcome changes, so a frame clock that
// was already finishing everything (tests set it so) is left as it was.
class TIKO_APP_API CalmMotion final : public QObject {
    Q_OBJECT
public:
    // What the host answers on the window channel: whether the system shows
    // animations. A host that does not know leaves the method unanswered.
    static inline const QString kSystemAnimationsMethod = QStringLiteral("systemAnimations");

    CalmMotion(FrameClock& clock, MethodChannelRegistry& channels, QObject* parent = nullptr);

    // The parent's choice, from the settings; unset follows the system.
    void setChoice(std::optional<bool> calm);
    std::optional<bool> choice() const { return m_choice; }
    // Whether the system shows animations; unset until it has said.
    std::optional<bool> systemAnimations() const { return m_system; }
    bool isCalm() const;

    // Asks the host what the system says now. Done at the start and whenever
    // the program comes back to the front, as the setting may have changed.
    void askSystem();

signals:
    void changed(bool calm);

private:
    void apply();

    FrameClock& m_clock;
    MethodChannelRegistry& m_channels;
    std::optional<bool> m_choice;
    std::optional<bool> m_system;
    bool m_applied = false; // the outcome last put on the clock
};

} // namespace tiko
