#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct Vertex {
    Vec3 position{0};
    Vec3 normal = Axis::Up;
    Vec2 uv{0};
    Color color;
};

/// Triangles, three indices each. A triangle's front is the side from which its corners run clockwise.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Adds a copy of `other`, moved by `transform` and with its colours multiplied by `tint`.
    void Append(const Geometry& other, const Mat4& transform = Mat4(1), const Color& tint = {});

    /// Gives each vertex the mean normal of the triangles that share it.
    void ComputeNormals();
    Bounds ComputeBounds() const;
};

}  // namespace Engine
