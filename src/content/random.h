#pragma once

#include <QList>
#include <QtGlobal>

#include <array>

namespace tiko {

// The seedable random source behind every question. The algorithm is fixed
// and written out here, so one seed gives the same numbers, and therefore the
// same questions, with every compiler, standard library and platform:
//
// - State: four 64-bit words, filled from the seed by splitmix64
//   (x += 0x9E3779B97F4A7C15; z = x; z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
//   z = (z ^ z >> 27) * 0x94D049BB133111EB; word = z ^ z >> 31), one call per
//   word, in order. splitmix64 never yields four zero words, which xoshiro
//   could not leave.
// - Step: xoshiro256** (result = rotl(s1 * 5, 7) * 9; t = s1 << 17;
//   s2 ^= s0; s3 ^= s1; s1 ^= s2; s0 ^= s3; s2 ^= t; s3 = rotl(s3, 45)).
// - nextInt(n): 64-bit draws below 2^64 mod n are rejected and another is
//   taken; the first accepted draw x gives x mod n, so every value is equally
//   likely. Every call takes at least one draw, even nextInt(1).
// - nextBool(): the top bit of one draw.
// - nextDouble(): the top 53 bits of one draw times 2^-53, in [0, 1).
// - shuffle: Fisher–Yates from the last position down, swapping position i
//   with nextInt(i + 1); a list of 0 or 1 elements takes no draw.
class Random {
public:
    // Seeded from the system's entropy: for sources that need no replay.
    Random();
    explicit Random(quint64 seed);

    // The next raw 64-bit output.
    quint64 next64();

    // A uniform integer in 0..n-1; fails with a RangeError when n < 1.
    int nextInt(int n);
    bool nextBool();
    double nextDouble();

    // Uniform permutation in place.
    template <class T>
    void shuffle(QList<T>& list)
    {
        for (qsizetype i = list.size() - 1; i > 0; --i) {
            const qsizetype j = nextInt(int(i + 1));
            if (j != i)
                list.swapItemsAt(i, j);
        }
    }

private:
    std::array<quint64, 4> m_state{};
};

} // namespace tiko
