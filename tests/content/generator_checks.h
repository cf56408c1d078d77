#pragma once

// What the generator tests of the picture generators share: params from JSON
// text, one question for a seed, the kind of error a call ends with.

#include "content/math_generators.h"
#include "content/random.h"
#include "models/errors.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <functional>

namespace tiko::test {

inline QJsonObject params(const QString& json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        qFatal("bad test params %s", qPrintable(json));
    return doc.object();
}

inline ChoiceQuestion make(const QString& key, const QJsonObject& p, quint64 seed)
{
    Random random(seed);
    const Question q = generateMath(key, p, random);
    if (!q.as<ChoiceQuestion>())
        qFatal("generator %s made no choice question", qPrintable(key));
    return *q.as<ChoiceQuestion>();
}

// Distinct options, the answer among them, a picture, no spoken word, a hint.
inline bool wellFormed(const ChoiceQuestion& q)
{
    QSet<QString> keys;
    for (const ChoiceOption& o : q.options)
        keys.insert(o.key());
    return keys.size() == q.options.size() && q.options.size() >= 2 && q.answerIndex >= 0
        && q.answerIndex < q.options.size() && q.visual && !q.word && q.hint;
}

inline const ChoiceOption& answer(const ChoiceQuestion& q)
{
    return q.options[q.answerIndex];
}

inline QList<int> numbers(const ChoiceQuestion& q)
{
    QList<int> out;
    for (const ChoiceOption& o : q.options)
        out.append(o.number.value_or(-999999));
    return out;
}

inline QString failureKind(const std::function<void()>& run)
{
    try {
        run();
    } catch (const TypeError&) {
        return QStringLiteral("type");
    } catch (const RangeError&) {
        return QStringLiteral("range");
    } catch (const ArgumentError&) {
        return QStringLiteral("argument");
    } catch (const FormatError&) {
        return QStringLiteral("format");
    }
    return QStringLiteral("none");
}

} // namespace tiko::test
