#pragma once

#include "content/random.h"
#include "models/curriculum.h"
#include "models/question.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace tiko {

// Makes one question from the activity's parameters, drawing only from the
// source it is given.
using MathGenerator = std::function<Question(const QJsonObject& params, Random& random)>;

// The generators by key. Each group of generators lives in a source file of
// its own and adds its entries through one function taking the registry;
// mathGenerators() calls every such function once, in one place.
class MathGeneratorRegistry {
public:
    // A key added twice is a programming error (ArgumentError).
    void add(const QString& key, MathGenerator generator);

    // The generator for a key, or null.
    const MathGenerator* find(const QString& key) const;
    // In the order they were added.
    const QStringList& keys() const { return m_keys; }

private:
    QStringList m_keys;
    QHash<QString, MathGenerator> m_generators;
};

// The registry of every generator, built on first use and never changed.
const MathGeneratorRegistry& mathGenerators();

// The activity's questions: its generator called `count` times with its
// params and the same source, in call order. A question that asks what the
// one before it asked (`previous` for the first, the end of the activity
// before) is drawn again, a bounded number of times. An unregistered key
// fails with FormatError `Unknown math generator "<key>"`.
QList<Question> generateMath(const ActivitySpec& spec, Random& random, const QList<Question>& asked = {});

// One question of the generator `key`; the same error for an unknown key.
Question generateMath(const QString& key, const QJsonObject& params, Random& random);

} // namespace tiko
