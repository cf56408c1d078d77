/*
 * Works out in one pass which lines show, which have clips and which is current, from its
 * arguments alone.
 */
#include "features/voice/voice_studio_view.h"

#include <algorithm>

namespace tiko {

VoiceStudioView voiceStudioView(const QList<VoiceLine>& lines, const ClipLibrary& library, bool onlyMissing,
                                int selected, std::optional<int> pinned)
{
    VoiceStudioView view;
    view.hasClip.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const bool has = library.hasClip(lines.at(i).id);
        view.hasClip.append(has);
        if (has)
            ++view.recorded;
        if (!onlyMissing || !has || pinned == int(i)) {
            if (pinned == int(i))
                selected = int(view.visible.size());
            view.visible.append(int(i));
        }
    }
    if (!view.visible.isEmpty())
        view.current = std::clamp(selected, 0, int(view.visible.size()) - 1);
    return view;
}

} // namespace tiko
