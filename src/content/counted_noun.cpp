#include "content/counted_noun.h"

namespace tiko {

QString arabicAfter(const CountedNoun& noun, qint64 n)
{
    // What follows the number agrees with its last part: "مية وتلات خرزات"
    // is written "١٠٣ خرزات", while 100, 101 and 102 take the singular. None
    // at all reads as many: "٠ إجابات".
    const qint64 last = n % 100;
    return n == 0 || (last >= 3 && last <= 10) ? noun.many : noun.one;
}

QString counted(const CountedNoun& noun, qint64 n, AppLang lang)
{
    if (lang == AppLang::en)
        return QString::number(n) + QLatin1Char(' ') + (n == 1 ? noun.enOne : noun.enMany);
    if (n == 1)
        return noun.one + (noun.feminine ? QStringLiteral(" واحدة") : QStringLiteral(" واحد"));
    if (n == 2)
        return noun.two;
    return QString::number(n) + QLatin1Char(' ') + arabicAfter(noun, n);
}

} // namespace tiko
