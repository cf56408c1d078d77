#pragma once

#include "core/providers/provider_container.h"

#include <QDate>
#include <QString>

#include <functional>

namespace tiko {

// Where reports go and how they are shown. Tests bind a folder of their own
// and a viewer that only notes what it was asked to open.
struct ReportPlatform {
    // "vared_with_tiko/reports" under the user's documents folder.
    std::function<QString()> folder;
    // Shows the file with the system's viewer without waiting for it; false
    // when no viewer could be started.
    std::function<bool(const QString& file)> open;
};
const Provider<ReportPlatform>& reportPlatformProvider();

// A name that every file system takes as it is: the characters Windows
// refuses (and control characters) become "_", spaces and dots at the ends
// go, the names Windows keeps for devices get a "_" in front, and a long
// name is cut to kMaxStem characters. Letters of every script stay.
QString safeFileStem(const QString& name);
inline constexpr int kMaxStem = 60;

// "<name>-<yyyy-mm-dd>.pdf" with the name made safe.
QString reportFileName(const QString& childName, QDate date);

} // namespace tiko
