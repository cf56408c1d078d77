#include "l10n/counted_texts.h"

#include "content/counted_noun.h"

namespace tiko {

namespace {

const CountedNoun kLesson{QStringLiteral("درس"), QStringLiteral("درسين"), QStringLiteral("دروس"), false,
                          QStringLiteral("lesson"), QStringLiteral("lessons")};

} // namespace

QString lessonsDone(const NumFmt& fmt, int done, int count)
{
    const QString of = fmt.lang == AppLang::en ? QStringLiteral(" of ") : QStringLiteral(" من ");
    return fmt.digits(QString::number(done) + of + counted(kLesson, count, fmt.lang));
}

} // namespace tiko
