#pragma once

#include "models/localized_text.h"

#include <QList>
#include <QString>

namespace tiko {

// The school subjects, in the order they are listed everywhere. The name is
// the key in content files, asset paths and routes.
enum class Subject { math, science, english };

inline const QList<Subject>& allSubjects()
{
    static const QList<Subject> subjects{Subject::math, Subject::science, Subject::english};
    return subjects;
}

QString name(Subject subject);
// Any name that is not a subject gives math.
Subject subjectFromName(const QString& name);
QString emoji(Subject subject);
// ARGB, opaque.
quint32 color(Subject subject);
LocalizedText label(Subject subject);

} // namespace tiko
