#include "core/number_format.h"

#include "content/counted_noun.h"

namespace tiko {

namespace {

constexpr char16_t kWesternZero = u'0';
constexpr char16_t kArabicZero = 0x0660;

bool isLatinLetter(char16_t u)
{
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

bool isDigitOf(char16_t zero, char16_t u)
{
    return u >= zero && u <= zero + 9;
}

bool isWordUnit(char16_t u)
{
    return isLatinLetter(u) || isDigitOf(kWesternZero, u) || isDigitOf(kArabicZero, u);
}

// Rewrites the digits of one style in the other. A run of letters and digits
// that holds a Latin letter is a Latin word ("H2O", "mp3") and is left alone.
// Digits and Latin letters are single UTF-16 units, never halves of a
// surrogate pair, so mapping by unit leaves emoji intact.
QString mapDigits(const QString& text, char16_t fromZero, char16_t toZero)
{
    QString out = text;
    const qsizetype size = out.size();
    for (qsizetype start = 0; start < size;) {
        if (!isWordUnit(out.at(start).unicode())) {
            ++start;
            continue;
        }
        qsizetype end = start;
        bool latin = false;
        for (; end < size && isWordUnit(out.at(end).unicode()); ++end)
            latin = latin || isLatinLetter(out.at(end).unicode());
        for (qsizetype i = start; !latin && i < end; ++i) {
            const char16_t u = out.at(i).unicode();
            if (isDigitOf(fromZero, u))
                out[i] = QChar(char16_t(toZero + (u - fromZero)));
        }
        start = end;
    }
    return out;
}

} // namespace

QString NumFmt::digits(const QString& text) const
{
    if (lang != AppLang::ar)
        return text;
    return arabicDigits ? mapDigits(text, kWesternZero, kArabicZero) : mapDigits(text, kArabicZero, kWesternZero);
}

QString NumFmt::westernDigits(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (isDigitOf(kArabicZero, u))
            c = QChar(char16_t(kWesternZero + (u - kArabicZero)));
    }
    return out;
}

QString NumFmt::money(qint64 piasters) const
{
    // Egyptian Arabic keeps "جنيه" after 3 to 10 as well: "٥ جنيه".
    static const CountedNoun pound{QStringLiteral("جنيه"), QStringLiteral("جنيهين"), QStringLiteral("جنيه"), false,
                                   QStringLiteral("pound"), QStringLiteral("pounds")};
    static const CountedNoun piaster{QStringLiteral("قرش"), QStringLiteral("قرشين"), QStringLiteral("قروش"), false,
                                     QStringLiteral("piaster"), QStringLiteral("piasters")};
    const qint64 pounds = piasters / 100;
    qint64 rest = piasters % 100;
    if (rest < 0)
        rest += 100;
    if (pounds == 0)
        return digits(counted(piaster, rest, lang));
    if (rest == 0)
        return digits(counted(pound, pounds, lang));
    const QString joint = lang == AppLang::ar ? QStringLiteral(" و ") : QStringLiteral(" ");
    return digits(counted(pound, pounds, lang) + joint + counted(piaster, rest, lang));
}

} // namespace tiko
