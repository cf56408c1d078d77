/*
 * Holds the table from generator key to generator function and draws math questions through it.
 * The table is filled once, on first use, and is read-only afterwards. Both ways of asking for
 * questions resolve the key first, so an unknown key fails before anything is drawn. The activity
 * form also hands each draw to drawUnlike with the earlier questions, while the single form just
 * calls the generator.
 */
#include "content/math_generators.h"

#include "content/generators/geometry.h"
#include "content/generators/measurement.h"
#include "content/generators/number_sense.h"
#include "content/generators/operations.h"
#include "content/generators/readings.h"
#include "content/question_repeats.h"

#include "models/errors.h"

#include <algorithm>

namespace tiko {

namespace {

constexpr int kReservedQuestions = 100;

// The one place that fills the registry: one call per group of generators,
// each group's adding function living in that group's own source file.
MathGeneratorRegistry buildRegistry()
{
    MathGeneratorRegistry registry;
    addNumberSenseGenerators(registry);
    addOperationGenerators(registry);
    addMeasurementGenerators(registry);
    addGeometryGenerators(registry);
    addReadingGenerators(registry);
    return registry;
}

const MathGenerator& lookUp(const QString& key)
{
    const MathGenerator* generator = mathGenerators().find(key);
    if (!generator)
        throw FormatError(QStringLiteral("Unknown math generator \"%1\"").arg(key));
    return *generator;
}

} // namespace

void MathGeneratorRegistry::add(const QString& key, MathGenerator generator)
{
    // Checked before either container changes, so a refused duplicate leaves m_keys and
    // m_generators in step.
    if (m_generators.contains(key))
        throw ArgumentError(QStringLiteral("Math generator \"%1\" is registered twice").arg(key));
    m_keys.append(key);
    m_generators.insert(key, std::move(generator));
}

const MathGenerator* MathGeneratorRegistry::find(const QString& key) const
{
    // The result points into the hash itself, so a later add could invalidate it. The shared
    // registry is const once built, which keeps its pointers good.
    const auto it = m_generators.constFind(key);
    return it == m_generators.constEnd() ? nullptr : &it.value();
}

const MathGeneratorRegistry& mathGenerators()
{
    // If filling throws, the static stays uninitialised and the next call tries again.
    static const MathGeneratorRegistry registry = buildRegistry();
    return registry;
}

QList<Question> generateMath(const ActivitySpec& spec, Random& random, const QList<Question>& asked)
{
    const MathGenerator& generator = lookUp(spec.generator.value_or(QString()));
    QList<Question> questions;
    // Only a reservation: a larger count (refused by the question factory) still grows.
    questions.reserve(std::clamp(spec.count, 0, kReservedQuestions));
    // A zero or negative count gives an empty list, though the key has already been checked.
    for (int i = 0; i < spec.count; ++i) {
        questions.append(drawUnlike(asked, questions, [&] { return generator(spec.params, random); }));
    }
    return questions;
}

Question generateMath(const QString& key, const QJsonObject& params, Random& random)
{
    return lookUp(key)(params, random);
}

} // namespace tiko
