/*
 * Builds short counted phrases in Arabic or English by joining numbers with nouns that have
 * separate forms for different counts, then passing the result through the digit formatting.
 */
#include "l10n/counted_texts.h"

#include "content/counted_noun.h"

namespace tiko {

namespace {

const CountedNoun kLesson{QStringLiteral("درس"), QStringLiteral("درسين"), QStringLiteral("دروس"), false,
                          QStringLiteral("lesson"), QStringLiteral("lessons")};
const CountedNoun kMinute{QStringLiteral("دقيقة"), QStringLiteral("دقيقتين"), QStringLiteral("دقايق"), true,
                          QStringLiteral("minute"), QStringLiteral("minutes")};
const CountedNoun kStar{QStringLiteral("نجمة"), QStringLiteral("نجمتين"), QStringLiteral("نجوم"), true,
                        QStringLiteral("star"), QStringLiteral("stars")};

} // namespace

QString lessonsDone(const NumFmt& fmt, int done, int count)
{
    const QString of = fmt.lang == AppLang::en ? QStringLiteral(" of ") : QStringLiteral(" من ");
    // The noun agrees with the total, not with the number done. Digits are converted after
    // joining, so in "3 of 17 lessons" both numbers get the same style.
    return fmt.digits(QString::number(done) + of + counted(kLesson, count, fmt.lang));
}

QString minutesCount(const NumFmt& fmt, int minutes)
{
    return fmt.digits(counted(kMinute, minutes, fmt.lang));
}

QString starsCount(const NumFmt& fmt, int stars)
{
    return fmt.digits(counted(kStar, stars, fmt.lang));
}

} // namespace tiko
