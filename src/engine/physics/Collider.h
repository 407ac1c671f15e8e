#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Roster.h"
#include "engine/scene/Component.h"

namespace Engine {

class Collider;
class PlacedShape;

/// For a component that wants to hear of the contacts of its own object's colliders. It must be on the object by the
/// time they are enabled.
class TriggerListener {
public:
    /// In the fixed step in which `other` is first found touching, provided that one of the two is a trigger.
    virtual void OnTriggerEnter(Collider& other) = 0;

protected:
    ~TriggerListener() = default;
};

/// A shape that `Physics` finds while it is active and enabled. It moves, turns and scales with its object at once,
/// and pushes nothing. Each kind has the field "isTrigger".
class Collider : public Component {
public:
    bool isTrigger = false;

    void Describe(Fields& fields) override;

    /// Physics reads the object's pose too; see `Roster`.
    void PrefetchParts() const { Prefetch(&Owner()); }

private:
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;

    /// Holds the shape, in its object's space.
    virtual Bounds LocalBounds() const = 0;
    virtual PlacedShape Place() const = 0;

    RosterPlace _place;
    RosterPlace _placeAmongListening;
    /// Kept only for one that is listened to.
    std::vector<Ref<Collider>> _touching;
};

///     "SphereCollider": { "radius": 0.5, "center": [0, 0, 0] }
///
/// It stays round: the largest of its object's scales counts.
class SphereCollider final : public Collider {
public:
    float radius = 0.5f;
    Vec3 center{0};

    void Describe(Fields& fields) override;

private:
    Bounds LocalBounds() const override { return {center, Vec3(radius)}; }
    PlacedShape Place() const override;
};

///     "BoxCollider": { "size": [1, 1, 1], "center": [0, 0, 0] }
class BoxCollider final : public Collider {
public:
    Vec3 size{1};
    Vec3 center{0};

    void Describe(Fields& fields) override;

private:
    Bounds LocalBounds() const override { return {center, size / 2.0f}; }
    PlacedShape Place() const override;
};

}  // namespace Engine
