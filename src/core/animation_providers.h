#pragma once

#include "core/calm_motion.h"
#include "core/providers/provider_container.h"
#include "platform/animation/frame_clock.h"

namespace tiko {

// The one frame clock of the program, on the program's scheduler.
//
// How widgets get it: every animated widget takes the FrameClock& (and any
// other service it needs) as the first arguments of its constructor; a screen
// reads them from its container, `container.read(frameClockProvider())`, and
// hands them down. Widgets never look services up by themselves, so they can
// be built and tested without the application root. The clock outlives every
// screen (the root frees its screens before the container).
const Provider<FrameClock>& frameClockProvider();

// Calm mode on that clock: the settings hand it the parent's choice, the
// host the system's animation setting.
const Provider<CalmMotion>& calmMotionProvider();

} // namespace tiko
