#pragma once

#include "core/providers/notifier.h"
#include "core/providers/provider_container.h"
#include "core/voice/voice_lines.h"

namespace tiko {

// The voice-lines catalogue of the shared content repository: collected on
// first use (when the voice studio first opens) and kept for the run.
const Provider<AsyncValue<QList<VoiceLine>>>& voiceLinesProvider();

} // namespace tiko
