#include "engine/ui/Painter.h"

#include <array>

namespace Engine {

/// A convex piece of a quad.
class Painter::Polygon {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    Polygon() = default;
    Polygon(const Rect& rect, const Rect& uv) {
        for (const Vec2& share : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            // Exact at both ends, so that neighbouring quads leave no seam.
            Append({glm::mix(rect.min, rect.max, share), glm::mix(uv.min, uv.max, share)});
        }
    }

    std::span<Corner> Corners() { return std::span(_corners).first(_count); }
    std::span<const Corner> Corners() const { return std::span(_corners).first(_count); }

    Polygon Within(const HalfPlane& half) const {
        Polygon kept;
        for (std::size_t i = 0; i < _count; ++i) {
            const Corner &from = _corners[i], &to = _corners[(i + 1) % _count];
            const float fromDepth = half.Depth(from.position), toDepth = half.Depth(to.position);
            if (fromDepth >= 0) kept.Append(from);
            if (fromDepth * toDepth >= 0) continue;
            const float crossing = fromDepth / (fromDepth - toDepth);
            kept.Append({Lerp(from.position, to.position, crossing), Lerp(from.uv, to.uv, crossing)});
        }
        return kept;
    }

private:
    void Append(const Corner& corner) {
        if (_count < _corners.size()) _corners[_count++] = corner;
    }

    std::array<Corner, 8> _corners;
    std::size_t _count = 0;
};

void Painter::AddQuad(const Rect& rect, const Rect& uv, const Color& color, std::span<const HalfPlane> mask) {
    if (rect.Size().x <= 0 || rect.Size().y <= 0) return;
    Polygon polygon(rect, uv);
    for (const HalfPlane& half : mask) polygon = polygon.Within(half);
    Add(polygon, color);
}

void Painter::AddSlantedQuad(const Rect& rect, const Rect& uv, const Color& color, float slant, float baseline) {
    Polygon polygon(rect, uv);
    for (Polygon::Corner& corner : polygon.Corners()) corner.position.x += (corner.position.y - baseline) * slant;
    Add(polygon, color);
}

void Painter::Draw(const Texture* texture, const Material* material) {
    if (_triangles.empty()) return;
    _screen.Draw({_triangles, texture, material, ScreenRect{_placement.clip.min, _placement.clip.max}});
    _triangles.clear();
}

void Painter::Add(const Polygon& polygon, const Color& color) {
    const Color tinted = Tinted(color, _placement.tint);
    const auto corners = polygon.Corners();
    for (std::size_t last = 2; last < corners.size(); ++last) {
        for (const Polygon::Corner& corner : {corners[0], corners[last - 1], corners[last]}) {
            _triangles.push_back({_placement.toScreen(corner.position), corner.uv, tinted});
        }
    }
}

}  // namespace Engine
