#include "engine/render/shapes/Solids.h"

#include <cmath>
#include <numeric>

namespace Engine {
namespace {

/// How far a padded edge stands out, for each unit of thickness.
constexpr float Padding = 0.35f;

void AddTriangle(Geometry& geometry, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 &first = geometry.vertices[a].position, &second = geometry.vertices[b].position,
               &third = geometry.vertices[c].position;
    // Poles and corners give triangles without an area.
    if (NearlyEqual(first, second) || NearlyEqual(second, third) || NearlyEqual(third, first)) return;
    geometry.indices.insert(geometry.indices.end(), {a, b, c});
}

/// A surface whose front is the side from which its columns run to the right and its rows upwards.
template <class VertexAt>
Geometry Grid(std::size_t columns, std::size_t rows, VertexAt vertexAt) {
    Geometry grid;
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t column = 0; column < columns; ++column) {
            const std::size_t here = grid.vertices.size();
            grid.vertices.push_back(vertexAt(column, row));
            if (row == 0 || column == 0) continue;
            AddTriangle(grid, here - columns - 1, here - 1, here);
            AddTriangle(grid, here - columns - 1, here, here - columns);
        }
    }
    return grid;
}

bool IsEar(std::span<const Vec2> polygon, std::span<const std::uint32_t> left, std::size_t tip) {
    const Vec2 a = polygon[left[(tip + left.size() - 1) % left.size()]], b = polygon[left[tip]],
               c = polygon[left[(tip + 1) % left.size()]];
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](std::uint32_t index) {
               const Vec2 point = polygon[index];
               return point != a && point != b && point != c && Cross(b - a, point - a) >= 0 &&
                      Cross(c - b, point - b) >= 0 && Cross(a - c, point - c) >= 0;
           });
}

/// Spreads the uv over the geometry's bounds, as seen along z.
void ProjectUv(Geometry& geometry) {
    const Bounds bounds = geometry.ComputeBounds();
    const Vec2 size = glm::max(2.0f * Vec2(bounds.halfExtents), 1e-5f);
    for (Vertex& vertex : geometry.vertices) vertex.uv = 0.5f + Vec2(vertex.position - bounds.center) / size;
}

}  // namespace

Geometry Spin(const Curve& profile, int steps) {
    return Grid(steps + 1, profile.size(), [&](std::size_t column, std::size_t row) {
        const Vec2 uv(static_cast<float>(column) / steps, static_cast<float>(row) / (profile.size() - 1));
        // The seam is at the back.
        const float angle = uv.x * glm::two_pi<float>();
        const Vec3 outwards(-std::sin(angle), 0, std::cos(angle));
        const auto [position, normal] = profile[row];
        return Vertex{outwards * position.x + Axis::Up * position.y, outwards * normal.x + Axis::Up * normal.y, uv};
    });
}

Geometry Fill(std::span<const Vec2> polygon) {
    Geometry face;
    for (const Vec2& corner : polygon) face.vertices.push_back({Vec3(corner, 0), -Axis::Forward});
    ProjectUv(face);

    std::vector<std::uint32_t> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    // A whole round without an ear means that the rest has no area, or crosses itself.
    for (std::size_t tip = 0, misses = 0; left.size() >= 3 && misses < left.size(); tip = (tip + 1) % left.size()) {
        if (!IsEar(polygon, left, tip)) {
            ++misses;
            continue;
        }
        AddTriangle(face, left[(tip + 1) % left.size()], left[tip], left[(tip + left.size() - 1) % left.size()]);
        left.erase(left.begin() + tip);
        misses = 0;
    }
    return face;
}

Geometry Extrude(const Curve& outline, float thickness, int paddingSteps) {
    const Curve edge =
        paddingSteps > 0 ? Arc({0, 0}, 1, -90, 90, 2 * paddingSteps) : Curve{{{0, -1}, {1, 0}}, {{0, 1}, {1, 0}}};
    // One row more joins the last point to the first, should they meet in a corner.
    Geometry sheet = Grid(edge.size(), outline.size() + !outline.empty(), [&](std::size_t column, std::size_t row) {
        const auto [position, normal] = outline[row % outline.size()];
        const CurvePoint across = edge[column];
        return Vertex{
            Vec3(position + normal * across.position.x * thickness * Padding, across.position.y * thickness / 2),
            Vec3(normal * across.normal.x, across.normal.y)};
    });

    const Geometry face = Fill(PositionsOf(outline));
    for (const float side : {1.0f, -1.0f}) {
        sheet.Append(face, ComposeMatrix({0, 0, -side * thickness / 2}, Quat(), {1, 1, side}));
    }
    ProjectUv(sheet);
    return sheet;
}

Geometry Box(float cornerRadius, int cornerSteps) {
    const float flat = 0.5f - cornerRadius;
    // Along a face: where the flat part is left, and the slope of the normal there.
    std::vector<Vec2> stops;
    for (const float side : {-1.0f, 1.0f}) {
        for (int step = 0; step <= cornerSteps; ++step) {
            const float share = static_cast<float>(side < 0 ? step - cornerSteps : step) / std::max(cornerSteps, 1);
            stops.emplace_back(side * flat, std::tan(share * glm::quarter_pi<float>()));
        }
    }
    const Geometry face = Grid(stops.size(), stops.size(), [&](std::size_t column, std::size_t row) {
        const Vec3 normal = Normalized(Vec3(stops[column].y, stops[row].y, -1));
        const Vec3 position = Vec3(stops[column].x, stops[row].x, -flat) + normal * cornerRadius;
        return Vertex{position, normal, Vec2(position) + 0.5f};
    });

    Geometry box;
    for (const Vec2& turn : {Vec2(0, 0), Vec2(0, 90), Vec2(0, 180), Vec2(0, 270), Vec2(90, 0), Vec2(270, 0)}) {
        box.Append(face, glm::mat4_cast(Euler(turn.x, turn.y, 0)));
    }
    return box;
}

}  // namespace Engine
