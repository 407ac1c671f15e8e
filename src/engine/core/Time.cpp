/*
 * Advances real and game time once per frame, then hands out game time in fixed steps.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

void GameClock::Advance(double realTime) {
    const double elapsed = std::max(realTime - unscaledNow, 0.0);
    unscaledNow += elapsed;
    unscaledDelta = static_cast<float>(elapsed);

    const double step = std::min(elapsed, LongestFrame) * scale;
    now += step;
    delta = static_cast<float>(step);
}

bool GameClock::TakeFixedStep() {
    // After a first frame of 0.05 s, two calls succeed and 0.01 s carries over.
    if (_fixedNow + FixedStep > now) return false;
    _fixedNow += FixedStep;
    return true;
}

}  // namespace Engine
