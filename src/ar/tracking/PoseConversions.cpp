#include "ar/tracking/PoseConversions.h"

namespace Orvane::AR::LocalizationUtilities {

Pose SetParentPose(const Pose& cameraPoseAtStart) {
    return {cameraPoseAtStart.position, Normalized(cameraPoseAtStart.rotation) * Euler(0, 0, -90)};
}

Pose SetTransformFromLocalization(const Pose& outputPose) {
    const Quat reverse = glm::conjugate(Normalized(outputPose.rotation));
    return {outputPose.position * Vec3(1, -1, 1), glm::conjugate(ConvertQuaternionToLudraSpace(reverse))};
}

Quat ConvertQuaternionToLudraSpace(const Quat& arkitSpaceRotation) {
    return ConvertQuaternionFromRHToLHCoordinates(Euler(180, 0, 0) * arkitSpaceRotation);
}

Quat ConvertQuaternionFromRHToLHCoordinates(const Quat& rightHandSpaceRotation) {
    // The opposite angle about the mirrored axis.
    const Quat q = Normalized(rightHandSpaceRotation);
    return {q.w, -q.x, q.y, -q.z};
}

}  // namespace Orvane::AR::LocalizationUtilities

namespace Orvane::AR::MatrixConverter {

Vec3 GetPosition(const Mat4& matrix) {
    return ConvertPosition(matrix[3]);
}

Quat GetRotation(const Mat4& matrix) {
    return ConvertCoordinates(QuaternionFromMatrix(matrix));
}

Vec3 ConvertPosition(const Vec3& position) {
    return {position.x, position.y, -position.z};
}

Quat ConvertCoordinates(const Quat& quaternion) {
    return {-quaternion.w, quaternion.x, quaternion.y, -quaternion.z};
}

Quat QuaternionFromMatrix(const Mat4& m) {
    // Worked out from the largest component. Taking each one's sign from the skew part would go wrong for a half
    // turn, where that part is zero.
    const Quat rotation = glm::quat_cast(m);
    return rotation.w < 0 ? -rotation : rotation;
}

}  // namespace Orvane::AR::MatrixConverter
