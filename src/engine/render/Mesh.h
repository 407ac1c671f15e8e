#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/content/Resources.h"
#include "engine/core/Object.h"
#include "engine/render/shapes/Shape.h"

namespace Engine {

/// Triangles to draw or to collide with; they never change once made. Content names a plain shape ("Sphere"), names
/// a JSON file that describes a shape, or writes that description out in place: see `Shape`.
class Mesh : public Object {
public:
    Mesh() = default;
    /// Throws `ArgumentError` unless the indices make whole triangles of these vertices.
    explicit Mesh(Geometry geometry);
    explicit Mesh(Shape shape);
    static Asset<Mesh> LoadResource(std::string_view path);

    /// A shape is made in the detail that is asked for; plain geometry has only the one.
    const Geometry& GetGeometry(DetailLevel detail = DetailLevel::High) const;
    bool HasDetailLevels() const { return _shape.has_value(); }
    const Bounds& GetBounds() const;

    void Describe(Fields& fields);

private:
    std::optional<Shape> _shape;
    // Made when first asked for, so what is never drawn costs nothing.
    mutable std::array<std::optional<Geometry>, DetailLevelCount> _levels;
    mutable std::optional<Bounds> _bounds;
};

}  // namespace Engine
