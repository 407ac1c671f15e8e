/*
 * Keeps the viewing angles in range and derives them from a target point.
 */
#include "sim/phone/PhoneBody.h"

#include <cmath>

namespace Sim {

using namespace Engine;

void PhoneBody::Look(float yaw, float pitch) {
    // A yaw of 190 becomes -170, while a pitch of 100 stops at 90.
    _yaw = std::remainder(yaw, 360.0f);
    _pitch = std::clamp(pitch, -90.0f, 90.0f);
}

void PhoneBody::LookAt(const Vec3& point) {
    const Vec3 way = Normalized(point - position);
    if (way == Vec3(0)) return;
    Look(glm::degrees(std::atan2(way.x, way.z)), glm::degrees(std::atan2(way.y, std::hypot(way.x, way.z))));
}

}  // namespace Sim
