#pragma once

#include "ar/Prelude.h"

/// Turns the camera poses of a location's database into our space.
namespace Orvane::Kelo::SPS::Dev::Utils::LocalizationUtilities {

/// Mirrors the rotation in z: the opposite angle about the mirrored axis.
inline Quat ConvertQuaternionFromARKitToLudraSpace(const Quat& rotation) {
    return {rotation.w, -rotation.x, -rotation.y, rotation.z};
}

/// From a right-handed pose that takes the location to the camera, to the camera's own pose in the location.
inline Pose GetCameraPoseInLudraSpace(const Pose& scanCameraPose) {
    const Pose camera = Pose{scanCameraPose.position, Normalized(scanCameraPose.rotation)}.Inverse();
    return {camera.position * Vec3(1, 1, -1),
            ConvertQuaternionFromARKitToLudraSpace(camera.rotation) * Euler(180, 0, 0)};
}

}  // namespace Orvane::Kelo::SPS::Dev::Utils::LocalizationUtilities
