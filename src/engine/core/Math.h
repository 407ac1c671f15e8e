#pragma once

#include <algorithm>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x right, y up, z forward. Lengths are metres and angles degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
/// Starts as no rotation. Its constructor takes w first.
using Quat = glm::quat;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

/// Channels from 0 to 1, as they are displayed; the alpha is not multiplied in.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    bool operator==(const Color&) const = default;
    Vec4 ToVec4() const { return {r, g, b, a}; }
};

struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};

    /// `inner`, which is given in this pose's space, in the space that this pose is given in.
    Pose operator*(const Pose& inner) const {
        return {position + rotation * inner.position, rotation * inner.rotation};
    }
    Pose Inverse() const { return {glm::conjugate(rotation) * -position, glm::conjugate(rotation)}; }
};

struct Ray {
    Vec3 origin{0};
    /// Of length 1.
    Vec3 direction = Axis::Forward;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// A box along the axes.
struct Bounds {
    Vec3 center{0};
    Vec3 halfExtents{0};

    /// The smallest box along the axes that holds this one after `transform`.
    Bounds Transformed(const Mat4& transform) const;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The blends keep `t` within 0 and 1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
Color Lerp(const Color& from, const Color& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);

/// How far `value` lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

/// The zero vector stays as it is.
Vec3 Normalized(const Vec3& vector);
/// A zero quaternion counts as no rotation.
Quat Normalized(const Quat& rotation);

/// Whether two points are less than 0.01 mm apart.
bool NearlyEqual(const Vec3& a, const Vec3& b);

/// Lands on `target` when it is no further than `maxDistance`.
Vec3 MoveTowards(const Vec3& from, const Vec3& target, float maxDistance);

float Angle(const Vec3& from, const Vec3& to);
float Angle(const Quat& from, const Quat& to);
/// From -180 to 180; positive for a clockwise turn seen from the tip of `axis`.
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);

Quat AngleAxis(float degrees, const Vec3& axis);

/// Turns about z, then x, then y.
Quat Euler(const Vec3& degrees);
Quat Euler(float x, float y, float z);
/// The reverse of `Euler`, each angle from 0 up to 360.
Vec3 EulerAngles(const Quat& rotation);

/// The rotation that turns z to `forward` and keeps y towards `up`; none for a zero `forward`.
Quat LookRotation(const Vec3& forward, const Vec3& up = Axis::Up);

/// Scales, then rotates, then moves.
Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale);

/// Smooth noise from 0 to 1.
float PerlinNoise(float x, float y);

/// "(1.00, 2.50, 0.00)"; a rotation as x, y, z, w with five decimals.
std::string ToText(const Vec3& vector);
std::string ToText(const Quat& rotation);

}  // namespace Engine
