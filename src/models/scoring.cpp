/*
 * Grades a run by its share of first-try answers.
 */
#include "models/scoring.h"

namespace tiko {

int scoreStars(int firstTry, int total)
{
    // Keeps zero out of the division below.
    if (total <= 0)
        return 1;
    const double ratio = double(firstTry) / double(total);
    if (ratio >= 0.9)
        return 3;
    if (ratio >= 0.6)
        return 2;
    return 1;
}

} // namespace tiko
