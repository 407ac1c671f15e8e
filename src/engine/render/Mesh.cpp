/*
 * Holds either fixed triangles or a shape that builds them on demand. Fixed triangles are checked
 * once and fill the first level; a shape fills one level for each detail asked for. Bounds come
 * from the high detail and are kept as well.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Enums.h"

namespace Engine {

Mesh::Mesh(Geometry geometry) {
    const auto isVertex = [&](std::uint32_t index) { return index < geometry.vertices.size(); };
    // This reads `geometry`, so it must come before the move below. Empty geometry passes.
    if (geometry.indices.size() % 3 != 0 || !std::ranges::all_of(geometry.indices, isVertex)) {
        throw ArgumentError("A mesh's indices must make whole triangles of its vertices");
    }
    _levels.front() = std::move(geometry);
}

Mesh::Mesh(Shape shape) : _shape(std::move(shape)) {}

Asset<Mesh> Mesh::LoadResource(std::string_view path) {
    const std::optional<ShapeKind> kind = ParseEnum<ShapeKind>(path);
    // The kinds from the lathe on are nothing without their fields.
    if (kind && *kind < ShapeKind::Lathe) return std::make_shared<Mesh>(Shape{*kind});
    return Resources::LoadDescribed<Mesh>(path);
}

const Geometry& Mesh::GetGeometry(DetailLevel detail) const {
    std::optional<Geometry>& level = _levels[_shape ? static_cast<std::size_t>(detail) : 0];
    // A mesh with neither shape nor triangles gets empty geometry here.
    if (!level) level = _shape ? _shape->Build(detail) : Geometry();
    return *level;
}

const Bounds& Mesh::GetBounds() const {
    if (!_bounds) _bounds = GetGeometry().ComputeBounds();
    return *_bounds;
}

void Mesh::Describe(Fields& fields) {
    // Reading needs a shape to fill in; when writing, plain geometry has none to describe.
    if (fields.IsReading() && !_shape) _shape = Shape{};
    if (_shape) _shape->Describe(fields);
}

}  // namespace Engine
