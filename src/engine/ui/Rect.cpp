#include "engine/ui/Rect.h"

#include <cmath>

namespace Engine {
namespace {

/// Row by row from the bottom.
enum class NamedAnchor { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

}  // namespace

bool Rect::Contains(Vec2 point) const {
    return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
}

Rect Rect::Inset(const Insets& insets) const {
    return At(min + Vec2(insets.left, insets.bottom), glm::max(Size() - insets.Total(), 0.0f));
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 corner = glm::max(min, other.min);
    return {corner, glm::max(corner, glm::min(max, other.max))};
}

Rect Aligned(Vec2 size, const Rect& area, Anchor anchor) {
    return Rect::At(area.PointAt(anchor.share) - anchor.share * size, size);
}

Transform2D Transform2D::About(Vec2 pivot, Vec2 scale, float degrees) {
    const Vec2 right{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
    const glm::mat2 turned(right * scale.x, Vec2(-right.y, right.x) * scale.y);
    return {turned, pivot - turned * pivot};
}

std::optional<Vec2> Transform2D::Undo(Vec2 point) const {
    if (glm::determinant(linear) == 0) return std::nullopt;
    return glm::inverse(linear) * (point - offset);
}

Rect Transform2D::BoundsOf(const Rect& rect) const {
    const Vec2 size = glm::abs(linear[0]) * rect.Size().x + glm::abs(linear[1]) * rect.Size().y;
    return Rect::At((*this)(rect.Center()) - size * 0.5f, size);
}

void Codec<Insets>::Read(const JsonCursor& from, Insets& insets) {
    if (from.Value().IsArray() && from.AsArray().size() == 2) {
        Vec2 pair;
        ReadValue(from, pair);
        insets = {pair.x, pair.y, pair.x, pair.y};
    } else {
        Vec4 sides;
        ReadValue(from, sides);
        insets = {sides[0], sides[1], sides[2], sides[3]};
    }
}

void Codec<Anchor>::Read(const JsonCursor& from, Anchor& anchor) {
    if (!from.Value().IsString()) return ReadValue(from, anchor.share);
    NamedAnchor named{};
    ReadValue(from, named);
    const auto [row, column] = std::div(static_cast<int>(named), 3);
    anchor.share = Vec2(column, row) * 0.5f;
}

}  // namespace Engine
