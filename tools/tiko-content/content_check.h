#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace tiko::tool {

// One thing wrong in the content, and where.
struct Problem {
    QString file; // asset path, "assets/content/grade1/math.json"
    std::optional<int> unit;
    std::optional<QString> lesson; // "\"id\"", or "#n" when the id cannot be read
    std::optional<int> activity;
    QString error;

    // "FILE: unit U, lesson "ID", activity A: ERROR", naming only what is known.
    QString line() const;
};

// Every problem of every content file under the assets folder `root`: a
// missing or unreadable file, each unit, lesson and activity that does not
// load, and each activity that fails or makes no questions with any of the
// seeds 0 to 39. One bad element never hides the others.
QList<Problem> checkContent(const QString& root);

// The same for the text of one content file.
QList<Problem> checkContentText(const QString& file, const QString& text);

} // namespace tiko::tool
