#include "core/number_format.h"

namespace tiko {

QString NumFmt::digits(const QString& text) const
{
    if (lang != AppLang::ar || !arabicDigits)
        return text;
    QString out = text;
    // Digits are single UTF-16 units and never halves of a surrogate pair,
    // so mapping by unit leaves emoji intact.
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            c = QChar(char16_t(0x0660 + (u - u'0')));
    }
    return out;
}

QString NumFmt::westernDigits(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (u >= 0x0660 && u <= 0x0669)
            c = QChar(char16_t(u'0' + (u - 0x0660)));
    }
    return out;
}

QString NumFmt::money(qint64 piasters) const
{
    const qint64 pounds = piasters / 100;
    qint64 rest = piasters % 100;
    if (rest < 0)
        rest += 100;
    if (lang == AppLang::ar) {
        if (pounds == 0)
            return n(rest) + QStringLiteral(" قرش");
        if (rest == 0)
            return n(pounds) + QStringLiteral(" جنيه");
        return n(pounds) + QStringLiteral(" جنيه و ") + n(rest) + QStringLiteral(" قرش");
    }
    if (pounds == 0)
        return QString::number(rest) + QStringLiteral(" piasters");
    if (rest != 0)
        return QString::number(pounds) + QStringLiteral(" pounds ") + QString::number(rest) + QStringLiteral(" pt");
    if (pounds == 1)
        return QStringLiteral("1 pound");
    return QString::number(pounds) + QStringLiteral(" pounds");
}

} // namespace tiko
