#pragma once

#include "ar/Prelude.h"

/// Turns the native engine's right-handed poses into our left-handed space.
namespace Orvane::AR::LocalizationUtilities {

/// The camera's pose, turned by -90 degrees about its own z: its sensor lies on its side.
Pose SetParentPose(const Pose& cameraPoseAtStart);

Pose SetTransformFromLocalization(const Pose& outputPose);

Quat ConvertQuaternionToLudraSpace(const Quat& arkitSpaceRotation);

/// Mirrors the rotation in y.
Quat ConvertQuaternionFromRHToLHCoordinates(const Quat& rightHandSpaceRotation);

}  // namespace Orvane::AR::LocalizationUtilities

/// Reads the native engine's right-handed pose matrices, mirroring them in z.
namespace Orvane::AR::MatrixConverter {

Vec3 GetPosition(const Mat4& matrix);
Quat GetRotation(const Mat4& matrix);

Vec3 ConvertPosition(const Vec3& position);
Quat ConvertCoordinates(const Quat& quaternion);

/// The matrix's rotation as it stands, not mirrored.
Quat QuaternionFromMatrix(const Mat4& m);

}  // namespace Orvane::AR::MatrixConverter
