/*
 * Supplies the name, emoji, colour and label of each subject and finds a subject by its name. The
 * lookup compares against name(), so the two directions cannot drift apart. For a value outside
 * the enumerators, name and colour fall back to those of math, while emoji and label come back
 * empty.
 */
#include "models/subject.h"

namespace tiko {

QString name(Subject subject)
{
    switch (subject) {
    case Subject::math: return QStringLiteral("math");
    case Subject::science: return QStringLiteral("science");
    case Subject::english: return QStringLiteral("english");
    }
    return QStringLiteral("math");
}

Subject subjectFromName(const QString& name)
{
    // Goes through allSubjects(), so a new subject is found by name only once it is in that list
    // too. The tiko:: prefix is needed because the parameter hides the function.
    for (Subject s : allSubjects())
        if (tiko::name(s) == name)
            return s;
    return Subject::math;
}

QString emoji(Subject subject)
{
    switch (subject) {
    case Subject::math: return QStringLiteral("🔢");
    case Subject::science: return QStringLiteral("🔬");
    case Subject::english: return QStringLiteral("🔤");
    }
    return {};
}

quint32 color(Subject subject)
{
    switch (subject) {
    case Subject::math: return 0xFF3F8CFF;
    case Subject::science: return 0xFF2DBE7E;
    case Subject::english: return 0xFFFF8A3D;
    }
    return 0xFF3F8CFF;
}

LocalizedText label(Subject subject)
{
    switch (subject) {
    case Subject::math: return LocalizedText::of(QStringLiteral("الرياضيات"), QStringLiteral("Math"));
    case Subject::science: return LocalizedText::of(QStringLiteral("العلوم"), QStringLiteral("Science"));
    case Subject::english:
        return LocalizedText::of(QStringLiteral("اللغة الإنجليزية"), QStringLiteral("English"));
    }
    return {};
}

} // namespace tiko
