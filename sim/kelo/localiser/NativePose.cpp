/*
 * Converts left-handed poses to right-handed ones by mirroring axes, and lays them out as plain
 * floats.
 */
#include "sim/kelo/localiser/NativePose.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

namespace Sim::Kelo {

using namespace Engine;

void NativePoseList::Add(const NativePose& pose) {
    positions.insert(positions.end(), pose.position.begin(), pose.position.end());
    quaternions.insert(quaternions.end(), pose.quaternion.begin(), pose.quaternion.end());
    ++count;
}

NativePose ToNativePose(const Pose& locationInCamera) {
    const glm::mat3 mirrorY = glm::scale(Mat4(1), {1, -1, 1});
    const glm::mat3 mirrorZ = glm::scale(Mat4(1), {1, 1, -1});
    // (1, 2, 3) becomes (1, -2, 3).
    const Vec3 position = mirrorY * locationInCamera.position;
    // The right mirror turns the location's z round before the rotation, the left one the camera's
    // y after it. One mirror alone would leave a reflection, which no quaternion can hold.
    const Quat rotation = glm::quat_cast(mirrorY * glm::mat3_cast(locationInCamera.rotation) * mirrorZ);
    return {{position.x, position.y, position.z}, {rotation.w, rotation.x, rotation.y, rotation.z}};
}

std::array<float, 16> ToNativeTransform(const Pose& cameraInSession) {
    // Multiplied on the right, so the quarter turn is about the camera's own forward axis.
    const Quat sensorRotation = cameraInSession.rotation * glm::angleAxis(glm::half_pi<float>(), Axis::Forward);
    const Mat4 sensor = glm::translate(Mat4(1), cameraInSession.position) * glm::mat4_cast(sensorRotation);
    const Mat4 mirrorZ = glm::scale(Mat4(1), {1, 1, -1});
    // A position of (1, 2, 3) ends up as (1, 2, -3).
    const Mat4 rightHanded = mirrorZ * sensor * mirrorZ;

    std::array<float, 16> columns;
    std::copy_n(glm::value_ptr(rightHanded), columns.size(), columns.begin());
    return columns;
}

}  // namespace Sim::Kelo
