#pragma once

namespace tiko {

// Stars of a finished run: 3 at 90 % right on the first try, 2 at 60 %,
// else 1; a run without questions still earns 1.
int scoreStars(int firstTry, int total);

} // namespace tiko
