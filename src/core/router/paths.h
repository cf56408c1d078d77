#pragma once

#include "models/subject.h"

#include <QString>

// The program's locations, built in one place: a screen asks for
// paths::lesson(subject, id) instead of spelling "/lesson/math/g1-count".
// The routes (beside the application's root) match the same shapes.
namespace tiko::paths {

QString start(); // "/": the redirect decides where a start goes
QString profiles();
QString onboarding();
QString home();
QString rewards();
QString parents();
QString voiceStudio();
// A child's progress page; the id is percent-encoded into one segment.
QString progress(const QString& childId);
QString subject(Subject subject);
QString lesson(Subject subject, const QString& lessonId);

// A subject's world map.
bool isMap(const QString& location);
// The child id of a progress path (decoded), or "" for another location.
QString progressChildId(const QString& location);

// The grown-ups' screens: open whoever plays, or nobody.
bool isParents(const QString& location);

} // namespace tiko::paths
