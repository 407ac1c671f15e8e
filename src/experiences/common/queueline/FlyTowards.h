#pragma once

#include "experiences/common/Prelude.h"

namespace Templates::Experiences {

/// One frame of a straight flight to `target`, in the space of the unit's parent, at `speed` metres a second.
/// False when it was there already.
inline bool FlyTowards(SceneObject& unit, const Vec3& target, float speed) {
    if (NearlyEqual(unit.LocalPosition(), target)) return false;
    unit.SetLocalPosition(MoveTowards(unit.LocalPosition(), target, speed * Time::Delta()));
    return true;
}

}  // namespace Templates::Experiences
