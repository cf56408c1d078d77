#pragma once

#include "content/option_utils.h"
#include "content/random.h"
#include "models/localized_text.h"
#include "models/question.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tiko::gen {

// What the math generators share: texts, parameter reading and the small
// number routines. Parameters are read one way everywhere: numbers cut to
// integers, an absent or null value gives the default, any other type is a
// TypeError naming the key, and a number beyond kMaxParam a RangeError.

// A text with both languages and, when given, a spoken Arabic form.
LocalizedText t(const QString& ar, const QString& en, const std::optional<QString>& say = std::nullopt);
// A text that speaks to the child: Arabic as said to a boy and to a girl,
// English, and when given the spoken Arabic forms of both.
LocalizedText toChild(const QString& arBoy, const QString& arGirl, const QString& en,
                      const std::optional<QString>& sayBoy = std::nullopt,
                      const std::optional<QString>& sayGirl = std::nullopt);

int intParam(const QJsonObject& params, const QString& key, int fallback);
QString stringParam(const QJsonObject& params, const QString& key, const QString& fallback);
std::optional<int> optionalIntParam(const QJsonObject& params, const QString& key);
bool boolParam(const QJsonObject& params, const QString& key, bool fallback);
QList<int> intListParam(const QJsonObject& params, const QString& key, const QList<int>& fallback);
QStringList stringListParam(const QJsonObject& params, const QString& key, const QStringList& fallback);

// Adds a value to an insertion-ordered set held in a list; the sets here
// hold a handful of elements, so a linear search is the cheap choice.
template <class T>
void addOnce(QList<T>& set, const T& value)
{
    if (!set.contains(value))
        set.append(value);
}

// "digits", 3 when absent.
int digits(const QJsonObject& params);
// "tables", 2 3 4 5 10 when absent.
QList<int> tables(const QJsonObject& params);

// 10^n for small n.
int pow10(int n);
// A uniform number with exactly n digits (1..9 for n = 1).
int numberWithDigits(Random& random, int n);
// n apples with nothing between them.
QString repeatApples(int n);

// The counting pictures, in this order.
const QStringList& emoji10();

// Number parameters are whole numbers within this bound: every generator's
// arithmetic then stays inside an int, and nothing it makes grows without end.
inline constexpr int kMaxParam = 10000;
// A counting picture shows at most this many things.
inline constexpr int kMaxPictureCount = 1000;

// Acceptance loops try at most this often before giving up.
inline constexpr int kMaxTries = 1000;
// The content error for a generator whose parameters leave nothing to pick.
[[noreturn]] void impossibleParams(const QString& generator, const QJsonObject& params);

// A choice question from its parts; `options` carry the answer index.
Question choice(const LocalizedText& prompt, const LocalizedText& hint, std::optional<Visual> visual,
                const AnswerList<ChoiceOption>& options);

} // namespace tiko::gen
