/*
 * Vector, rotation and bounds helpers on top of glm, with fixed results where the plain formula
 * would divide by zero or find no direction. The Normalized overloads carry much of this: at a
 * tiny length they give the zero vector or the identity rotation, which LookRotation, Slerp and
 * AngleAxis build on. Callers pass and receive angles in degrees.
 */
#include "engine/core/Math.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/gtc/noise.hpp>

namespace Engine {
namespace {

constexpr float NegligibleLength = 1e-5f;

}  // namespace

Bounds Bounds::Transformed(const Mat4& transform) const {
    // Absolute axes add up the furthest reach of the corners, so the new box encloses the turned
    // one. A square with half extents of 1, turned by 45 degrees, gets about 1.41 both ways.
    return {Vec3(transform * Vec4(center, 1)), glm::abs(Vec3(transform[0])) * halfExtents.x +
                                                   glm::abs(Vec3(transform[1])) * halfExtents.y +
                                                   glm::abs(Vec3(transform[2])) * halfExtents.z};
}

Color Lerp(const Color& from, const Color& to, float t) {
    const Vec4 blend = Lerp(from.ToVec4(), to.ToVec4(), t);
    return {blend.r, blend.g, blend.b, blend.a};
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return Normalized(glm::slerp(Normalized(from), Normalized(to), Clamp01(t)));
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

Vec3 Normalized(const Vec3& vector) {
    const float length = glm::length(vector);
    return length > NegligibleLength ? vector / length : Vec3(0);
}

Quat Normalized(const Quat& rotation) {
    const float length = glm::length(rotation);
    return length > NegligibleLength ? rotation * (1 / length) : Quat(1, 0, 0, 0);
}

bool NearlyEqual(const Vec3& a, const Vec3& b) {
    return glm::dot(a - b, a - b) < NegligibleLength * NegligibleLength;
}

Vec3 MoveTowards(const Vec3& from, const Vec3& target, float maxDistance) {
    const float distance = glm::distance(from, target);
    // Zero distance is tested by itself because a negative `maxDistance`, which moves away from
    // the target, would otherwise divide by it.
    if (distance == 0 || distance <= maxDistance) return target;
    return from + (target - from) * (maxDistance / distance);
}

float Angle(const Vec3& from, const Vec3& to) {
    // Needs no unit vectors, and stays accurate for tiny angles, where an arc cosine would not.
    return glm::degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)));
}

float Angle(const Quat& from, const Quat& to) {
    const Quat turn = glm::conjugate(Normalized(from)) * Normalized(to);
    // A quaternion and its negative are the same rotation, so the absolute w picks the shorter
    // way: 270 degrees gives 90.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    // A zero axis leaves only w, which the outer call turns into a rotation that does nothing.
    return Normalized(glm::angleAxis(glm::radians(degrees), Normalized(axis)));
}

Quat Euler(const Vec3& degrees) {
    const Vec3 angles = glm::radians(degrees);
    // Applies from right to left: roll, then pitch, then yaw. EulerAngles takes rotations apart in
    // the same order, so change both together.
    return glm::angleAxis(angles.y, Axis::Up) * glm::angleAxis(angles.x, Axis::Right) *
           glm::angleAxis(angles.z, Axis::Forward);
}

Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(Normalized(rotation));
    const Vec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level);

    // Looking straight up or down, yaw and roll turn about the same axis: all of it counts as yaw.
    const Vec3 angles = level < 1e-4f ? Vec3(pitch, std::atan2(-right.z, right.x), 0)
                                      : Vec3(pitch, std::atan2(forward.x, forward.z), std::atan2(right.y, up.y));
    // Brings each angle into 0 to 360: -90 becomes 270, while 30 becomes 390 and then 30 again.
    return glm::mod(glm::degrees(angles) + 360.0f, 360.0f);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {1, 0, 0, 0};

    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or parallel to `forward`. The part of Right that is perpendicular to z serves
    // instead, unless z lies close to Right and that part gets short.
    if (x == Vec3(0)) x = Normalized(glm::cross(z, std::abs(z.x) < 0.9f ? glm::cross(Axis::Right, z) : Axis::Up));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

float PerlinNoise(float x, float y) {
    // Moves noise centred on 0 to the middle of the range, so 0 becomes 0.5, and cuts off any
    // overshoot.
    return Clamp01(0.5f + 0.5f * glm::perlin(Vec2(x, y)));
}

std::string ToText(const Vec3& vector) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", vector.x, vector.y, vector.z);
}

std::string ToText(const Quat& rotation) {
    return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", rotation.x, rotation.y, rotation.z, rotation.w);
}

}  // namespace Engine
