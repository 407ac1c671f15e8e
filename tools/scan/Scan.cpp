/*
 * Cuts the triangles near a location out of the plaza's solids and moves them into that location's
 * space, with its position at zero and its yaw undone.
 */
#include "scan/Scan.h"

#include <algorithm>
#include <span>

namespace Tools {
namespace {

using namespace Engine;

/// In metres over the ground. The mesh is drawn in every frame, so the houses are left out.
constexpr float Reach = 8.5f;

}  // namespace

Geometry Scan(const Geometry& solids, const Sim::Plaza::Location& location) {
    const Quat toLocation = glm::angleAxis(glm::radians(-location.yaw), Axis::Up);
    const auto isInReach = [&](std::uint32_t index) {
        // Height is zeroed, so a corner 8 m away and 20 m up is still in reach.
        return glm::length((solids.vertices[index].position - location.position) * Vec3(1, 0, 1)) <= Reach;
    };

    Geometry scan;
    for (std::size_t first = 0; first < solids.indices.size(); first += 3) {
        const auto triangle = std::span(solids.indices).subspan(first, 3);
        // One corner in reach keeps the whole triangle, so the scan can extend beyond Reach.
        if (std::ranges::none_of(triangle, isInReach)) continue;
        for (const std::uint32_t index : triangle) {
            Vertex vertex = solids.vertices[index];
            vertex.position = toLocation * (vertex.position - location.position);
            vertex.normal = toLocation * vertex.normal;
            // Corners are copied and not shared, so the indices simply run 0, 1, 2 and on.
            scan.indices.push_back(static_cast<std::uint32_t>(scan.vertices.size()));
            scan.vertices.push_back(vertex);
        }
    }
    return scan;
}

}  // namespace Tools
