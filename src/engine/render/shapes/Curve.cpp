/*
 * Makes lines in the plane, each point with its normal, from arcs, straight joins or splines.
 * `JoinPoints` and `SmoothThrough` differ in the tangents they choose; both hand span after span
 * to `AppendSpan`, which leaves out a doubled point unless the direction changes there. That is
 * how corners keep two normals. `PositionsOf` goes the other way and reduces a closed curve to
 * bare corners.
 */
#include "engine/render/shapes/Curve.h"

#include <cmath>

namespace Engine {
namespace {

// A quarter turn clockwise: (0, 1) gives (1, 0), so a profile that runs upwards has normals
// pointing away from the axis.
Vec2 RightOf(const Vec2& direction) {
    return Normalized(Vec3(direction.y, -direction.x, 0));
}

/// The direction and speed of the curve at `point`, on its way between the two others.
Vec2 TangentAt(const Vec2& before, const Vec2& point, const Vec2& after, float spanLength) {
    // Both headings are brought to length 1 before they are added, so a near neighbour counts as
    // much as a far one.
    const Vec3 heading = Normalized(Vec3(point - before, 0)) + Normalized(Vec3(after - point, 0));
    return Normalized(heading) * spanLength;
}

void AppendSpan(Curve& curve, const Vec2& from, const Vec2& leaving, const Vec2& to, const Vec2& arriving, int steps) {
    // The factors of t² and t³ in the cubic that starts at `from` with slope `leaving` and ends at
    // `to` with slope `arriving`. If both slopes equal `to - from`, the two factors are 0 and the
    // span is straight.
    const Vec2 square = 3.0f * (to - from) - 2.0f * leaving - arriving;
    const Vec2 cube = 2.0f * (from - to) + leaving + arriving;
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / steps;
        const CurvePoint point{from + t * (leaving + t * (square + t * cube)),
                               RightOf(leaving + t * (2.0f * square + 3 * t * cube))};
        // The first point repeats the end of the span before. It is dropped when the normals are
        // within about 2.6 degrees, and kept as a corner's second point otherwise.
        const bool carriesOn = step == 0 && !curve.empty() && glm::dot(curve.back().normal, point.normal) > 0.999f;
        if (!carriesOn) curve.push_back(point);
    }
}

}  // namespace

Curve Arc(const Vec2& center, float radius, float fromDegrees, float toDegrees, int steps) {
    Curve curve;
    // Gives `steps` + 1 points, both ends included, so a full circle repeats its start. `steps`
    // divides and must be at least 1.
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::radians(Lerp(fromDegrees, toDegrees, static_cast<float>(step) / steps));
        const Vec2 outwards(std::cos(angle), std::sin(angle));
        curve.push_back({center + radius * outwards, outwards});
    }
    return curve;
}

Curve JoinPoints(std::span<const Vec2> points, Ends ends) {
    Curve curve;
    // Adding on the left instead of subtracting from the size keeps an empty list from wrapping
    // round. Four points give three spans when open, four when closed.
    for (std::size_t i = 0; i + (ends == Ends::Open) < points.size(); ++i) {
        const Vec2 from = points[i], to = points[(i + 1) % points.size()];
        if (!Coincide(from, to)) AppendSpan(curve, from, to - from, to, to - from, 1);
    }
    return curve;
}

Curve SmoothThrough(std::span<const Vec2> points, Ends ends, int steps) {
    const std::ptrdiff_t count = std::ssize(points);
    const auto at = [&](std::ptrdiff_t i) {
        // `count` is added because % keeps the sign: of 4 points, -1 has to become 3.
        if (ends == Ends::Closed) return points[(i + count) % count];
        if (i >= 0 && i < count) return points[i];
        // A profile that ends on the axis is rounded off there, as if it went on through its mirror image.
        const Vec2 end = i < 0 ? points.front() : points.back(), inner = points[i < 0 ? 1 : count - 2];
        // For an end at (0, 0.5) after (0.25, 0.25) this gives (-0.25, 0.25), which makes the
        // tangent at the tip level.
        return end.x == 0 ? Vec2(-inner.x, inner.y) : end;
    };

    Curve curve;
    for (std::ptrdiff_t i = 0; i + (ends == Ends::Open) < count; ++i) {
        const Vec2 from = at(i), to = at(i + 1);
        if (Coincide(from, to)) continue;
        const float length = glm::distance(from, to);
        AppendSpan(curve, from, TangentAt(at(i - 1), from, to, length), to, TangentAt(from, to, at(i + 2), length),
                   steps);
    }
    return curve;
}

std::vector<Vec2> PositionsOf(const Curve& curve) {
    std::vector<Vec2> polygon;
    // The last point is passed over, since it repeats the first. A square from `JoinPoints` has 8
    // points and leaves 4.
    for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
        if (!Coincide(curve[i].position, curve[i + 1].position)) polygon.push_back(curve[i].position);
    }
    return polygon;
}

std::vector<Vec2> Anticlockwise(std::vector<Vec2> polygon) {
    float area = 0;
    // Adds up to twice the signed area, of which just the sign matters.
    for (std::size_t i = 0; i < polygon.size(); ++i) area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    if (area < 0) std::ranges::reverse(polygon);
    return polygon;
}

}  // namespace Engine
