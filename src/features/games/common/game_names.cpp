/*
 * Builds the spoken phrases by joining labels from the caller with fixed words, in English when
 * the format's language is English and in Arabic otherwise. Counts get their noun from counted(),
 * and in Arabic the counted part then passes through fmt.digits(). The functions keep no state, so
 * a caller asks again when the language, digits or piece changes.
 */
#include "features/games/common/game_names.h"

#include "content/counted_noun.h"

namespace tiko::game_names {

namespace {

bool english(const NumFmt& fmt)
{
    return fmt.lang == AppLang::en;
}

// The Arabic forms stand in the order one, two, several, because Arabic has a dual of its own;
// English needs just two forms.
const CountedNoun kThings{QStringLiteral("حاجة"), QStringLiteral("حاجتين"), QStringLiteral("حاجات"), true,
                          QStringLiteral("item"), QStringLiteral("items")};
const CountedNoun kLetters{QStringLiteral("حرف"), QStringLiteral("حرفين"), QStringLiteral("حروف"), false,
                           QStringLiteral("letter"), QStringLiteral("letters")};

} // namespace

QString picked(const NumFmt& fmt, const QString& label)
{
    return english(fmt) ? label + QStringLiteral(", picked") : label + QStringLiteral("، اختيارك");
}

QString joined(const NumFmt& fmt, const QString& label, const QString& partner)
{
    return english(fmt) ? label + QStringLiteral(", joined with ") + partner
                        : label + QStringLiteral("، في زوج مع ") + partner;
}

QString joinedNow(const NumFmt& fmt, const QString& label, const QString& partner)
{
    // The Arabic "and" is written joined to the word after it, so no space follows it here.
    return english(fmt) ? QStringLiteral("Joined: ") + label + QStringLiteral(" and ") + partner
                        : QStringLiteral("اتوصّلوا: ") + label + QStringLiteral(" و") + partner;
}

QString bin(const NumFmt& fmt, const QString& title, int items)
{
    if (english(fmt))
        return QStringLiteral("Bin: ") + title + QStringLiteral(", ")
            + (items == 0 ? QStringLiteral("empty") : counted(kThings, items, AppLang::en));
    // Only the counted part goes through fmt.digits(); the title is joined as the caller gave it.
    // An empty bin gets a word instead of a count of 0.
    return QStringLiteral("سلة: ") + title + QStringLiteral("، ")
        + (items == 0 ? QStringLiteral("فاضية") : fmt.digits(QStringLiteral("فيها ") + counted(kThings, items, AppLang::ar)));
}

QString placedIn(const NumFmt& fmt, const QString& item, const QString& bin)
{
    return english(fmt) ? item + QStringLiteral(" went into ") + bin : item + QStringLiteral(" راحت في ") + bin;
}

QString tile(const NumFmt& fmt, const QString& letter, bool used)
{
    if (english(fmt))
        return QStringLiteral("Letter ") + letter + (used ? QStringLiteral(", placed") : QString());
    return QStringLiteral("حرف ") + letter + (used ? QStringLiteral("، اتحط") : QString());
}

QString slotRow(const NumFmt& fmt, const QString& placed, int left)
{
    // The tail with the count is left out once nothing is left: "CAT" with 0 left reads "The word:
    // CAT". With no letters placed, a phrase stands in so the row is never read as blank.
    if (english(fmt)) {
        const QString word = placed.isEmpty() ? QStringLiteral("nothing yet") : placed;
        return QStringLiteral("The word: ") + word
            + (left > 0 ? QStringLiteral(", ") + counted(kLetters, left, AppLang::en) + QStringLiteral(" to go")
                        : QString());
    }
    const QString word = placed.isEmpty() ? QStringLiteral("لسه مفيش") : placed;
    return QStringLiteral("الكلمة: ") + word
        + (left > 0 ? fmt.digits(QStringLiteral("، فاضل ") + counted(kLetters, left, AppLang::ar)) : QString());
}

} // namespace tiko::game_names
