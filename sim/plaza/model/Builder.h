#pragma once

#include <cstdint>
#include <functional>

#include "sim/plaza/model/Model.h"

namespace Sim::Plaza {

using Engine::Color;
using Engine::Vec2;
using Engine::Vec3;

constexpr Color Rgb(std::uint32_t hex) {
    return {(hex >> 16 & 0xff) / 255.0f, (hex >> 8 & 0xff) / 255.0f, (hex & 0xff) / 255.0f};
}

Color Mix(const Color& from, const Color& to, float share);

/// A number from 0 up to 1 that looks drawn by lot, and is always the same for a `seed`.
float Scatter(int seed);

/// On the unit circle, anticlockwise from x.
Vec2 OnCircle(float degrees);

enum class Surface {
    /// Casts a shadow, and is scanned.
    Solid,
    /// Too fine for either.
    Trim,
    Paving,
    Water,
    /// The sun leaves its colours alone.
    Sky,
};

/// Adds faceted shapes to a model, at a place of its own. A thing's front faces -z.
class Builder {
public:
    using Paint = std::function<Color(const Vec3& corner)>;

    explicit Builder(Model& model) : _model(&model) {}

    /// `yaw` turns clockwise and `pitch` tips the top forward, in degrees.
    Builder At(const Vec3& position, float yaw = 0, float pitch = 0) const;
    Builder Scaled(const Vec3& scale) const;
    Builder As(Surface surface) const;
    /// Begins the next of the model's pieces.
    const Builder& NewPiece() const;

    /// Flat and convex, its corners clockwise as it is seen.
    void Polygon(const std::vector<Vec3>& corners, const Paint& paint) const;
    void Polygon(const std::vector<Vec3>& corners, const Color& color) const;

    /// Upright, above the middle of its lower edge.
    void Panel(const Vec3& foot, const Vec2& size, const Color& color) const;
    /// Upright: the sector of a disc from the left, over the top, for so many degrees.
    void Fan(const Vec3& center, float radius, float degrees, const Paint& paint) const;
    void Fan(const Vec3& center, float radius, float degrees, const Color& color) const;

    /// A convex outline, clockwise, drawn out from z = `front` to `back`.
    void Prism(const std::vector<Vec2>& outline, float front, float back, const Color& color) const;
    /// Above the middle of its underside.
    void Box(const Vec3& foot, const Vec3& size, const Color& color) const;

    /// Spins a profile of radius and height about y. Its outside is on the right of one who follows it.
    void Lathe(const std::vector<Vec2>& profile, int sides, const Paint& paint) const;
    void Lathe(const std::vector<Vec2>& profile, int sides, const Color& color) const;
    void Ball(const Vec3& center, float radius, int sides, const Color& color) const;
    /// Three-sided, through points that lie in the plane of x and y.
    void Cord(const std::vector<Vec2>& points, float radius, const Color& color) const;

private:
    Engine::Geometry& Target() const;

    Model* _model;
    Engine::Mat4 _transform{1};
    Surface _surface = Surface::Solid;
};

}  // namespace Sim::Plaza
