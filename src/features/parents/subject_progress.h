#pragma once

#include "models/curriculum.h"
#include "models/profile.h"

#include <QList>

#include <optional>

namespace tiko {

// A child's standing in one subject of their grade, from the kept result of
// each lesson (not from every play).
struct SubjectProgress {
    int done = 0;  // lessons with at least one star
    int count = 0; // lessons of the subject
    // Right answers of all kept results in percent, rounded; none without
    // any answer.
    std::optional<int> accuracy;

    static SubjectProgress of(const Profile& profile, const QList<Lesson>& lessons);
    // What the bar shows: 0 without lessons.
    double share() const { return count > 0 ? double(done) / count : 0.0; }
};

} // namespace tiko
