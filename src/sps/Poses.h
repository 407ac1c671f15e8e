#pragma once

#include "ar/Prelude.h"

namespace Orvane::Kelo::SPS {

/// Stands for "no estimate yet": all seven components are 0. The scene takes it for the identity.
inline constexpr Pose ZeroPose{Vec3(0), Quat(0, 0, 0, 0)};

/// `t` of the way from one pose to the other.
inline Pose Blend(const Pose& from, const Pose& to, float t) {
    return {Lerp(from.position, to.position, t),
            from.rotation == to.rotation ? to.rotation : Slerp(from.rotation, to.rotation, t)};
}

}  // namespace Orvane::Kelo::SPS
