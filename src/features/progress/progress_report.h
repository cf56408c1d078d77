#pragma once

#include "core/number_format.h"
#include "models/profile.h"
#include "models/progress_figures.h"

#include <QString>

namespace tiko {

// The one-page A4 report of a child's progress: the page's figures, its
// charts drawn by the same painters, a week-by-week table and the lessons
// that need practice, in the language of `fmt` (Arabic right to left, in
// Cairo, which the file embeds). False when the file could not be written.
bool writeProgressReport(const QString& path, const Profile& child, const ProgressFigures& figures,
                         const NumFmt& fmt);

} // namespace tiko
