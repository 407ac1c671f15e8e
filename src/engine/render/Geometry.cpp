/*
 * Merges indexed triangles, derives their normals and measures their box. Merging shifts the
 * incoming indices past the vertices already held, so both parts stay in one pair of arrays.
 * Normals and bounds are worked out afresh from the positions at each call.
 */
#include "engine/render/Geometry.h"

namespace Engine {

void Geometry::Append(const Geometry& other, const Mat4& transform, const Color& tint) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const glm::mat3 axes(transform);
    // Under uneven scale the plain matrix would tilt normals off their surface; the inverse
    // transpose keeps them perpendicular.
    const glm::mat3 turnNormal = glm::transpose(glm::inverse(axes));
    for (const Vertex& vertex : other.vertices) {
        const Vec4 color = vertex.color.ToVec4() * tint.ToVec4();
        vertices.push_back({transform * Vec4(vertex.position, 1),
                            Normalized(turnNormal * vertex.normal),
                            vertex.uv,
                            {color.r, color.g, color.b, color.a}});
    }

    const std::size_t firstIndex = indices.size();
    for (const std::uint32_t index : other.indices) indices.push_back(first + index);
    // A mirror turns the triangles inside out; reading them backwards turns them again.
    if (glm::determinant(axes) < 0) std::reverse(indices.begin() + firstIndex, indices.end());
}

void Geometry::ComputeNormals() {
    for (Vertex& vertex : vertices) vertex.normal = Vec3(0);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex &a = vertices.at(indices[i]), &b = vertices.at(indices[i + 1]), &c = vertices.at(indices[i + 2]);
        // Left unnormalized, its length is twice the triangle's area, so larger triangles weigh
        // more.
        const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
    }
    for (Vertex& vertex : vertices) {
        const float length = glm::length(vertex.normal);
        // A vertex in no triangle, or only in flat ones, has no length to divide by.
        vertex.normal = length > 0 ? vertex.normal / length : Axis::Up;
    }
}

Bounds Geometry::ComputeBounds() const {
    if (vertices.empty()) return {};
    Vec3 low = vertices.front().position, high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return {(low + high) / 2.0f, (high - low) / 2.0f};
}

}  // namespace Engine
