#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Roster.h"
#include "engine/scene/Component.h"

namespace Engine {

class ARSurroundings;

/// Pins its object to the real world, where it stands in the first tracked frame after it was enabled. When the
/// session corrects itself the object moves along. It needs an `ARAnchorManager`.
class ARAnchor final : public Component {
public:
    static constexpr bool OnePerObject = true;

private:
    friend class ARAnchorManager;

    void OnEnable() override;
    void OnDisable() override;

    void Follow(ARSurroundings& surroundings, const Pose& origin);

    std::optional<int> _id;
    RosterPlace _place;
};

/// Keeps the anchors in place. It belongs on the `XROrigin`'s object.
class ARAnchorManager final : public Component {
public:
    static constexpr bool OnePerObject = true;

private:
    void Update() override;
};

}  // namespace Engine
