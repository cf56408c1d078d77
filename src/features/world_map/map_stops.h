#pragma once

#include "models/curriculum.h"
#include "models/profile.h"

#include <QList>

namespace tiko {

// One lesson stop of the map as the active child sees it.
struct MapStop {
    Lesson lesson;
    int index = 0; // place among all lessons of the subject
    int stars = 0;
    bool unlocked = false;
    double offset = 0; // vertical place in its panel: -1 top, +1 bottom

    // The open lesson not yet earned: the one that stands out.
    bool isNext() const { return unlocked && stars == 0; }
};

// One unit panel: its heading pieces and its stops, in order.
struct MapUnit {
    int number = 1; // counted from 1
    QString emoji;
    LocalizedText title;
    QList<MapStop> stops;
};

// The zig-zag of the path: 0.5 × sin(1.3 × i) for the lesson at place i.
double stopOffset(int index);

// The map of a subject for a child. Lessons open one after another across
// units: the first always, every other once the lesson before it has a star.
QList<MapUnit> mapUnits(const SubjectContent& content, const Profile& profile);

} // namespace tiko
