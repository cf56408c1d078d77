#pragma once

#include "core/providers/notifier.h"
#include "core/providers/provider_container.h"
#include "core/voice/voice_lines.h"

namespace tiko {

// The voice-lines catalogue of the program's content: collected on a thread
// of its own from the first use on (when the voice studio first opens), while
// the screen keeps turning, and kept for the run. It arrives through the
// event loop of the thread that first read it.
const Provider<AsyncValue<QList<VoiceLine>>>& voiceLinesProvider();

} // namespace tiko
