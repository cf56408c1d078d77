/*
 * Expands one seed into four state words, which next64 then advances; the other draws each shape
 * its output. Any change to a step, or to how many draws a call takes, changes the questions a
 * seed gives.
 */
#include "content/random.h"

#include "models/errors.h"

#include <QRandomGenerator>

namespace tiko {

namespace {

quint64 splitMix64(quint64& x)
{
    x += 0x9E3779B97F4A7C15ull;
    quint64 z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr quint64 rotl(quint64 x, int k)
{
    return (x << k) | (x >> (64 - k));
}

} // namespace

Random::Random() : Random(QRandomGenerator::system()->generate64()) {}

Random::Random(quint64 seed)
{
    // The seed is passed by reference and moves on with each call, so the words come from
    // successive steps.
    for (quint64& word : m_state)
        word = splitMix64(seed);
}

quint64 Random::next64()
{
    auto& s = m_state;
    const quint64 result = rotl(s[1] * 5, 7) * 9;
    const quint64 t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
}

int Random::nextInt(int n)
{
    if (n < 1)
        throw RangeError(QStringLiteral("A random integer needs a bound of at least 1, not %1").arg(n));
    // Unsigned 0 - bound wraps to 2^64 - bound, which has the same remainder as 2^64. For n = 10
    // that is 6, so draws 0 to 5 are rejected.
    const quint64 bound = quint64(n);
    // 2^64 mod bound, computed without 128-bit arithmetic.
    const quint64 rejectBelow = (0 - bound) % bound;
    quint64 x = next64();
    while (x < rejectBelow)
        x = next64();
    return int(x % bound);
}

bool Random::nextBool()
{
    return (next64() >> 63) != 0;
}

double Random::nextDouble()
{
    return double(next64() >> 11) * 0x1.0p-53;
}

} // namespace tiko
