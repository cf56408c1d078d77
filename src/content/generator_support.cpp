/*
 * Reads generator parameters out of JSON and builds the texts, numbers and choice questions made
 * from them. Each reader follows the same path: an absent value returns the fallback, a wrong type
 * throws through wrongType, and numbers pass through boundedInt. Fallbacks are returned as given,
 * without those checks. Narrower limits are left to the code that uses a value, as
 * numberWithDigits does for its digit count.
 */
#include "content/generator_support.h"

#include "models/errors.h"
#include "models/json_read.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

namespace tiko::gen {

namespace {

// QJsonObject::value gives Undefined for a missing key, so a missing key and an explicit null are
// treated alike.
bool absent(const QJsonValue& v) { return v.isUndefined() || v.isNull(); }

[[noreturn]] void wrongType(const QString& key, const char* expected, const QJsonValue& got)
{
    throw TypeError(QStringLiteral("Parameter \"%1\" must be %2, not %3")
                        .arg(key, QString::fromLatin1(expected), json::typeName(got)));
}

// The bound is tested after the cut, so 10000.9 becomes 10000 and passes while 10001 throws. The
// message quotes the number as it was written, not the cut one.
int boundedInt(const QString& key, const QJsonValue& v)
{
    const int n = json::truncateToInt(v.toDouble());
    if (n < -kMaxParam || n > kMaxParam)
        throw RangeError(QStringLiteral("Parameter \"%1\" must be between %2 and %3, not %4")
                             .arg(key)
                             .arg(-kMaxParam)
                             .arg(kMaxParam)
                             .arg(QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest)));
    return n;
}

} // namespace

LocalizedText t(const QString& ar, const QString& en, const std::optional<QString>& say)
{
    LocalizedText text = LocalizedText::of(ar, en);
    text.say = say;
    return text;
}

LocalizedText toChild(const QString& arBoy, const QString& arGirl, const QString& en,
                      const std::optional<QString>& sayBoy, const std::optional<QString>& sayGirl)
{
    LocalizedText text = LocalizedText::of(arBoy, arGirl, en);
    text.say = sayBoy;
    text.sayGirl = sayGirl;
    return text;
}

// Lets a caller tell a missing number from a given one, which intParam hides behind its fallback.
std::optional<int> optionalIntParam(const QJsonObject& params, const QString& key)
{
    const QJsonValue v = params.value(key);
    if (absent(v))
        return std::nullopt;
    if (!v.isDouble())
        wrongType(key, "a number", v);
    return boundedInt(key, v);
}

int intParam(const QJsonObject& params, const QString& key, int fallback)
{
    return optionalIntParam(params, key).value_or(fallback);
}

QString stringParam(const QJsonObject& params, const QString& key, const QString& fallback)
{
    const QJsonValue v = params.value(key);
    if (absent(v))
        return fallback;
    if (!v.isString())
        wrongType(key, "a name", v);
    return v.toString();
}

bool boolParam(const QJsonObject& params, const QString& key, bool fallback)
{
    const QJsonValue v = params.value(key);
    if (absent(v))
        return fallback;
    if (!v.isBool())
        wrongType(key, "a boolean", v);
    return v.toBool();
}

// An empty array is a given value and returns an empty list, not the fallback. One bad item fails
// the whole list, and the error then names the type of that item, not of the array.
QList<int> intListParam(const QJsonObject& params, const QString& key, const QList<int>& fallback)
{
    const QJsonValue v = params.value(key);
    if (absent(v))
        return fallback;
    if (!v.isArray())
        wrongType(key, "a list of numbers", v);
    QList<int> out;
    for (const QJsonValue& item : v.toArray()) {
        if (!item.isDouble())
            wrongType(key, "a list of numbers", item);
        out.append(boundedInt(key, item));
    }
    return out;
}

QStringList stringListParam(const QJsonObject& params, const QString& key, const QStringList& fallback)
{
    const QJsonValue v = params.value(key);
    if (absent(v))
        return fallback;
    if (!v.isArray())
        wrongType(key, "a list of names", v);
    QStringList out;
    for (const QJsonValue& item : v.toArray()) {
        if (!item.isString())
            wrongType(key, "a list of names", item);
        out.append(item.toString());
    }
    return out;
}

// A digit count is held only to the general bound here: 12 is returned as it is, and
// numberWithDigits would refuse it.
int digits(const QJsonObject& params)
{
    return intParam(params, QStringLiteral("digits"), 3);
}

QList<int> tables(const QJsonObject& params)
{
    return intListParam(params, QStringLiteral("tables"), {2, 3, 4, 5, 10});
}

// The limit of 9 keeps the product inside a 32-bit int: 10^9 fits, 10^10 does not.
int pow10(int n)
{
    if (n < 0 || n > 9)
        throw RangeError(QStringLiteral("10 to the power %1 is out of range").arg(n));
    int p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// For n = 3 the range is 100 to 999; for n = 1 it starts at 10^0 = 1, so zero is not drawn. With n
// = 9 the upper end needs pow10(9), the largest power that function allows.
int numberWithDigits(Random& random, int n)
{
    if (n < 1 || n > 9)
        throw RangeError(QStringLiteral("A number cannot have %1 digits here (1 to 9)").arg(n));
    return randRange(random, pow10(n - 1), pow10(n) - 1);
}

// A negative count gives an empty string, as zero does.
QString repeatApples(int n)
{
    return QStringLiteral("🍎").repeated(std::max(0, n));
}

const QStringList& emoji10()
{
    static const QStringList list{QStringLiteral("🍎"), QStringLiteral("⭐"), QStringLiteral("🐟"),
                                  QStringLiteral("🎈"), QStringLiteral("🌸"), QStringLiteral("🐞"),
                                  QStringLiteral("🍓"), QStringLiteral("⚽"), QStringLiteral("🐥"),
                                  QStringLiteral("🍬")};
    return list;
}

// Compact JSON keeps the parameters on one line of the message. This does not return, so a caller
// needs no value after it.
void impossibleParams(const QString& generator, const QJsonObject& params)
{
    throw FormatError(QStringLiteral("Generator \"%1\" cannot make a question with params %2")
                          .arg(generator, QString::fromUtf8(QJsonDocument(params).toJson(QJsonDocument::Compact))));
}

// Only a counting picture is checked, and exactly kMaxPictureCount things still pass; a question
// with no visual or another kind skips the test. The check reads through a pointer into visual, so
// it has to come before the move below.
Question choice(const LocalizedText& prompt, const LocalizedText& hint, std::optional<Visual> visual,
                const AnswerList<ChoiceOption>& options)
{
    if (const CountVisual* count = visual ? visual->as<CountVisual>() : nullptr; count && count->count > kMaxPictureCount)
        throw RangeError(QStringLiteral("A counting picture cannot show %1 things (at most %2)")
                             .arg(count->count).arg(kMaxPictureCount));
    ChoiceQuestion q;
    q.prompt = prompt;
    q.hint = hint;
    q.visual = std::move(visual);
    // The index refers to the order of these items, so both are taken from the same list
    // unchanged.
    q.options = options.items;
    q.answerIndex = options.answerIndex;
    return q;
}

} // namespace tiko::gen
