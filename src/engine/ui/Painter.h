#pragma once

#include <span>
#include <vector>

#include "engine/render/Painters.h"
#include "engine/ui/layout/Placement.h"

namespace Engine {

/// The points that lie on `inward`'s side of a line through `origin`.
struct HalfPlane {
    Vec2 origin{0};
    Vec2 inward{0};

    float Depth(Vec2 point) const { return glm::dot(point - origin, inward); }
};

/// Turns what one graphic draws, in its canvas's units, into tinted and clipped triangles on the screen.
class Painter {
public:
    static constexpr Rect WholeTexture{{0, 0}, {1, 1}};

    /// `triangles` is working space, which is empty before and after.
    Painter(ScreenPainter& screen, const Placement& placement, std::vector<ScreenVertex>& triangles)
        : _screen(screen), _placement(placement), _triangles(triangles) {}
    ~Painter() { _triangles.clear(); }

    /// Adds the part of `rect` that lies within every one of `mask`.
    void AddQuad(const Rect& rect, const Rect& uv, const Color& color, std::span<const HalfPlane> mask = {});
    /// Adds `rect`, leaning to the right by `slant` for each unit above `baseline`.
    void AddSlantedQuad(const Rect& rect, const Rect& uv, const Color& color, float slant, float baseline);

    /// Draws what was added. With neither a texture nor a material it is plain colour.
    void Draw(const Texture* texture = nullptr, const Material* material = nullptr);

private:
    class Polygon;

    void Add(const Polygon& polygon, const Color& color);

    ScreenPainter& _screen;
    const Placement& _placement;
    std::vector<ScreenVertex>& _triangles;
};

}  // namespace Engine
