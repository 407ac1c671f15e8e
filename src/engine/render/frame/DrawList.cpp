/*
 * Turns the meshes of one view into sorted, instanced draw calls. Begin takes the view and derives
 * its frustum planes, Add culls each copy and picks its blending, detail and stage, and Finish
 * sorts the copies and joins neighbours of equal key. The calls point into the list's own memory,
 * so they hold until the next Begin or Finish.
 */
#include "engine/render/frame/DrawList.h"

#include <cmath>
#include <tuple>

namespace Engine {
namespace {

/// At these radii on the screen, an outline strays about a pixel from the true curve.
DetailLevel DetailFor(float pixelRadius) {
    if (pixelRadius > 60) return DetailLevel::High;
    if (pixelRadius > 20) return DetailLevel::Medium;
    return pixelRadius > 7 ? DetailLevel::Low : DetailLevel::Lowest;
}

// The length of a column is the scale along that axis: half an extent of 0.5 under a scale of 2
// counts as 1.
float LongestHalfExtent(const Bounds& local, const Mat4& transform) {
    float longest = 0;
    for (const int axis : {0, 1, 2}) {
        longest = std::max(longest, glm::length(Vec3(transform[axis])) * local.halfExtents[axis]);
    }
    return longest;
}

/// Copies with the same key are drawn in one call.
auto KeyOf(const DrawCall& call) {
    return std::tie(call.material, call.mesh, call.detail, call.blend, call.mirrored);
}

}  // namespace

void DrawList::Begin(const View& view) {
    _view = view;
    // A point is in view when its clip x, y and z lie between -w and w. Each plane is one such
    // condition, as w + x >= 0, written on world coordinates by adding or subtracting rows of the
    // matrix.
    const Mat4 rows = glm::transpose(view.ViewProjection());
    for (const int axis : {0, 1, 2}) {
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
    _items.clear();
    _added.clear();
    for (std::vector<DrawCall>& calls : _calls) calls.clear();
}

void DrawList::Add(const Mesh& mesh, const Material& material, const Mat4& transform, const Color& tint) {
    // An opaque material with a tint alpha of 0.5 is blended, and with 0 it is dropped below. An
    // occluder stays opaque whatever its tint, so an alpha of 0 does not remove it.
    const bool fades = material.blend == BlendMode::Opaque && tint.a < 1;
    const BlendMode blend = material.occluder ? BlendMode::Opaque : fades ? BlendMode::Alpha : material.blend;
    if (blend != BlendMode::Opaque && tint.a <= 0) return;

    const Bounds bounds = mesh.GetBounds().Transformed(transform);
    if (!Sees(bounds)) return;

    const float radius = LongestHalfExtent(mesh.GetBounds(), transform);
    const float distance = glm::distance(bounds.center, _view.pose.position);
    // Drops meshes without extent. A distance that is not a number would also break the strict
    // order that the sort relies on.
    if (!(radius > 0) || !std::isfinite(distance)) return;
    // With a radius of 1 at distance 10, a field of view of 90 degrees (a factor of 1) and 1080
    // pixels of height, this gives 54, so Medium. The max keeps the ratio at 1 or less when the
    // camera is inside the mesh.
    const float pixelRadius = radius / std::max(distance, radius) * _view.projection[1][1] * _view.pixelHeight / 2;

    // A scale of (-1, 1, 1) has a negative determinant and reverses the winding of the triangles,
    // so mirrored copies get calls of their own.
    const DrawCall call{&mesh, &material, mesh.HasDetailLevels() ? DetailFor(pixelRadius) : DetailLevel::High, blend,
                        glm::determinant(glm::mat3(transform)) < 0};
    const DrawStage stage = material.occluder            ? DrawStage::Occluders
                            : blend == BlendMode::Opaque ? DrawStage::Opaque
                                                         : DrawStage::Blended;
    _items.push_back({call, stage, distance, _added.size()});
    const Mat4 rows = glm::transpose(transform);
    _added.push_back({{rows[0], rows[1], rows[2]}, tint});
}

void DrawList::Finish() {
    std::ranges::sort(_items, GoesBefore);
    // Sized before the loop, since the spans taken there would dangle if the vector grew.
    _sorted.resize(_items.size());
    for (std::size_t i = 0; i < _items.size(); ++i) {
        const Item& item = _items[i];
        _sorted[i] = _added[item.index];

        std::vector<DrawCall>& calls = _calls[static_cast<std::size_t>(item.stage)];
        // Only neighbours are joined: blended copies sorted as A, A, B, A make three calls,
        // because joining the last A would break their order.
        if (calls.empty() || KeyOf(calls.back()) != KeyOf(item.call)) calls.push_back(item.call);
        // The span grows by one: for the third copy of a call that began at 0, i is 2 and earlier
        // is 2, which gives subspan(0, 3).
        const std::size_t earlier = calls.back().instances.size();
        calls.back().instances = std::span(_sorted).subspan(i - earlier, earlier + 1);
    }
}

bool DrawList::GoesBefore(const Item& a, const Item& b) {
    if (a.stage != b.stage) return a.stage < b.stage;
    if (a.call.material->order != b.call.material->order) return a.call.material->order < b.call.material->order;
    // The distances are swapped but the indices are not: the farthest goes first, and at equal
    // distance the one added first.
    if (a.stage == DrawStage::Blended) return std::tie(b.distance, a.index) < std::tie(a.distance, b.index);
    if (KeyOf(a.call) != KeyOf(b.call)) return KeyOf(a.call) < KeyOf(b.call);
    // What is near goes first, to spare the shading of what it hides.
    return std::tie(a.distance, a.index) < std::tie(b.distance, b.index);
}

// Adds to the centre's value the most that the box can reach towards the plane's inner side. For
// the plane x + 1 >= 0, a centre at x = -1.5 with a half extent of 0.6 gives 0.1 and stays.
bool DrawList::Sees(const Bounds& bounds) const {
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        return glm::dot(plane, Vec4(bounds.center, 1)) + glm::dot(glm::abs(Vec3(plane)), bounds.halfExtents) >= 0;
    });
}

}  // namespace Engine
