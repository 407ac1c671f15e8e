#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct CurvePoint {
    Vec2 position;
    /// Of length 1, to the right of the way the curve runs.
    Vec2 normal;
};

/// A line in the plane. At a corner two points share a position; a closed one ends where it began.
using Curve = std::vector<CurvePoint>;

enum class Ends { Open, Closed };

/// Anticlockwise; 0 degrees lie along x.
Curve Arc(const Vec2& center, float radius, float fromDegrees, float toDegrees, int steps);

Curve JoinPoints(std::span<const Vec2> points, Ends ends);

/// A spline in `steps` pieces from each point to the next. A point that is given twice is a corner.
Curve SmoothThrough(std::span<const Vec2> points, Ends ends, int steps);

/// The polygon that a closed curve describes, each corner once.
std::vector<Vec2> PositionsOf(const Curve& curve);

std::vector<Vec2> Anticlockwise(std::vector<Vec2> polygon);

/// Positive when `b` lies anticlockwise of `a`.
inline float Cross(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

inline bool Coincide(const Vec2& a, const Vec2& b) {
    return NearlyEqual(Vec3(a, 0), Vec3(b, 0));
}

}  // namespace Engine
