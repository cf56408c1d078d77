#pragma once

#include "core/voice/clip_library.h"
#include "core/voice/voice_lines.h"

#include <QList>

#include <optional>

namespace tiko {

// What the studio shows for the catalogue, the clips there are now and its
// own state: worked out afresh on every rebuild, since recordings live on
// disk and may change between two rebuilds.
struct VoiceStudioView {
    QList<int> visible;       // indexes into the catalogue, in its order
    QList<bool> hasClip;      // per line of the catalogue
    int recorded = 0;         // lines of the whole catalogue with a clip
    int current = 0;          // index into `visible`; 0 when it is empty

    bool isEmpty() const { return visible.isEmpty(); }
    // Index into the catalogue of the current line; -1 when none is visible.
    int currentLine() const { return visible.isEmpty() ? -1 : visible.at(current); }
    // The filled share of the progress bar.
    double progress() const { return hasClip.isEmpty() ? 0.0 : double(recorded) / double(hasClip.size()); }
};

// `onlyMissing` shows only the lines without a clip; `selected` is clamped
// to the visible lines. A `pinned` line (the catalogue index of the one being
// recorded) stays visible and current whatever its clip says: its file exists
// from the start of the recording, and the card must not move to another
// sentence while the parent reads this one.
VoiceStudioView voiceStudioView(const QList<VoiceLine>& lines, const ClipLibrary& library, bool onlyMissing,
                                int selected, std::optional<int> pinned = std::nullopt);

} // namespace tiko
