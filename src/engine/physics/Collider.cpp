/*
 * Enters enabled colliders in the global rosters and turns their object-space fields into shapes
 * placed by their object. Each joins the general roster; the listening one takes only those whose
 * object has a listener at that moment.
 */
#include "engine/physics/Collider.h"

#include "engine/content/Codecs.h"
#include "engine/core/Global.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PlacedShape.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void Collider::Describe(Fields& fields) {
    fields("isTrigger", isTrigger);
}

void Collider::OnEnable() {
    Global<Colliders>().all.Join(*this, _place);
    if (Owner().TryGetComponent<TriggerListener>()) Global<Colliders>().listening.Join(*this, _placeAmongListening);
}

void Collider::OnDisable() {
    Global<Colliders>().all.Leave(_place);
    // This runs even for a collider that never joined the listening roster.
    Global<Colliders>().listening.Leave(_placeAmongListening);
    _touching.clear();
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
    fields("center", center);
}

PlacedShape SphereCollider::Place() const {
    const Vec3 scale = glm::abs(Owner().Scale());
    // Scales of (1, -3, 2) and a radius of 0.5 give 1.5.
    return {Owner().TransformPoint(center), std::abs(radius) * std::max({scale.x, scale.y, scale.z})};
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size);
    fields("center", center);
}

PlacedShape BoxCollider::Place() const {
    // The pose is given no scale, so the half-extents take it in: size 2 at scale -3 gives 3.
    return {Pose{Owner().TransformPoint(center), Owner().Rotation()}, glm::abs(size * Owner().Scale()) / 2.0f};
}

}  // namespace Engine
