#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace Engine {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0};
    float distance = 0;
};

/// Questions to the colliders as they stand at this moment, triggers included. None of them allocates.
class Physics {
public:
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    /// The nearest collider that the ray enters; not one that it starts in.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Unlimited);

    /// Sweeps a box from `pose` along its own forward direction, and fills `hits` with every collider that it touches
    /// at its start or on its way, oldest first.
    static void BoxCastAll(const Pose& pose, const Vec3& halfExtents, std::vector<Ref<Collider>>& hits,
                           float maxDistance = Unlimited);

    /// Called by the runtime.
    static void ReportTriggerContacts();

private:
    struct Sphere {
        Vec3 center;
        float radius;
    };

    static Sphere SphereAround(const Collider& collider);
    static void FindContacts(const Collider& collider, std::vector<Ref<Collider>>& contacts);
};

}  // namespace Engine
