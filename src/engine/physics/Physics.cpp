#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/Global.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PlacedShape.h"
#include "engine/scene/SceneObject.h"

// Nearly all colliders move in every frame, so a broad phase would cost more to keep up than it saves. Each query
// passes over their bounding spheres instead. The comparisons are so written that what is no number hits nothing.

namespace Engine {
namespace {

/// Kept for its capacity.
struct ContactScratch {
    std::vector<Ref<Collider>> contacts;
};

float LengthSquared(const Vec3& vector) {
    return glm::dot(vector, vector);
}

void TellListeners(const Collider& collider, const Ref<Collider>& other) {
    // By index: a listener may add and destroy components.
    const auto& components = collider.Owner().Components();
    for (std::size_t i = 0; i < components.size() && collider.IsActiveAndEnabled() && other; ++i) {
        if (auto* const listener = dynamic_cast<TriggerListener*>(components[i].get())) {
            Guarded("OnTriggerEnter", [&] { listener->OnTriggerEnter(*other); });
        }
    }
}

}  // namespace

Physics::Sphere Physics::SphereAround(const Collider& collider) {
    const Bounds bounds = collider.LocalBounds();
    const Mat4& world = collider.Owner().LocalToWorld();
    const float scaleSquared = std::max({LengthSquared(world[0]), LengthSquared(world[1]), LengthSquared(world[2])});
    return {world * Vec4(bounds.center, 1), std::sqrt(LengthSquared(bounds.halfExtents) * scaleSquared)};
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) {
    std::optional<RaycastHit> nearest;
    Global<Colliders>().all.ForEach([&](Collider& collider) {
        const auto [center, radius] = SphereAround(collider);
        const float closest = glm::dot(center - ray.origin, ray.direction);
        // Only the stretch near the collider is tested, which keeps an endless ray exact.
        const float from = std::max(closest - 2 * radius, 0.0f);
        const float to = std::min(closest + 2 * radius, nearest ? nearest->distance : maxDistance);
        const bool passesNear = LengthSquared(center - ray.PointAt(closest)) <= radius * radius && from < to;
        if (!passesNear) return;

        if (const std::optional<float> entry = collider.Place().Entry(ray.PointAt(from), ray.PointAt(to))) {
            const float distance = Lerp(from, to, *entry);
            nearest = RaycastHit{collider, ray.PointAt(distance), distance};
        }
    });
    return nearest;
}

void Physics::BoxCastAll(const Pose& pose, const Vec3& halfExtents, std::vector<Ref<Collider>>& hits,
                         float maxDistance) {
    hits.clear();
    const Vec3 half = glm::abs(halfExtents);
    const glm::mat3 toBoxAxes = glm::mat3_cast(glm::conjugate(pose.rotation));
    Global<Colliders>().all.ForEach([&](Collider& collider) {
        const auto [center, radius] = SphereAround(collider);
        const Vec3 seen = toBoxAxes * (center - pose.position);
        // What the box sweeps is a longer box, of which only the stretch beside the collider matters.
        const float from = std::max(seen.z - radius, -half.z);
        const float to = std::min(seen.z + radius, maxDistance + half.z);
        const bool passesNear = std::abs(seen.x) <= half.x + radius && std::abs(seen.y) <= half.y + radius && from < to;
        if (!passesNear) return;

        const PlacedShape stretch(pose * Pose{{0, 0, (from + to) / 2}}, Vec3(half.x, half.y, (to - from) / 2));
        if (stretch.Overlaps(collider.Place())) hits.emplace_back(collider);
    });
}

void Physics::FindContacts(const Collider& collider, std::vector<Ref<Collider>>& contacts) {
    contacts.clear();
    const Sphere own = SphereAround(collider);
    Global<Colliders>().all.ForEach([&](Collider& other) {
        if (&other.Owner() == &collider.Owner() || !(collider.isTrigger || other.isTrigger)) return;
        const auto [center, radius] = SphereAround(other);
        const float reach = own.radius + radius;
        const bool isNear = LengthSquared(center - own.center) <= reach * reach;
        if (isNear && collider.Place().Overlaps(other.Place())) contacts.emplace_back(other);
    });
}

void Physics::ReportTriggerContacts() {
    Global<Colliders>().listening.ForEach([](Collider& collider) {
        std::vector<Ref<Collider>>& contacts = Global<ContactScratch>().contacts;
        FindContacts(collider, contacts);
        for (const Ref<Collider>& other : contacts) {
            if (std::ranges::count(collider._touching, other) == 0) TellListeners(collider, other);
        }
        if (collider.IsActiveAndEnabled()) collider._touching = contacts;
    });
}

}  // namespace Engine
