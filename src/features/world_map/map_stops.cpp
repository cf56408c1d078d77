#include "features/world_map/map_stops.h"

#include <cmath>

namespace tiko {

namespace {
constexpr double kSwing = 0.5;
constexpr double kStep = 1.3;
} // namespace

double stopOffset(int index)
{
    return kSwing * std::sin(kStep * index);
}

QList<MapUnit> mapUnits(const SubjectContent& content, const Profile& profile)
{
    QList<MapUnit> units;
    int index = 0;
    int starsBefore = 0; // of the lesson just before, across units
    for (int u = 0; u < content.units.size(); ++u) {
        const CurriculumUnit& unit = content.units[u];
        MapUnit out{u + 1, unit.emoji, unit.title, {}};
        for (const Lesson& lesson : unit.lessons) {
            MapStop stop;
            stop.lesson = lesson;
            stop.index = index;
            stop.stars = profile.starsFor(lesson.id);
            // A lesson already earned stays open: when an update puts a new
            // lesson before it, the child keeps what they played.
            stop.unlocked = index == 0 || starsBefore > 0 || stop.stars > 0;
            stop.offset = stopOffset(index);
            starsBefore = stop.stars;
            out.stops.append(stop);
            ++index;
        }
        units.append(out);
    }
    return units;
}

} // namespace tiko
