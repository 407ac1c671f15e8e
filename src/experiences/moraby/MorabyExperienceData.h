#pragma once

#include "engine/render/Material.h"
#include "experiences/common/queueline/QueuelineExperienceData.h"

namespace Moraby::Scripts {

/// The settings of the butterfly game. "Tandrel" is the dog.
struct MorabyExperienceData final : QueuelineExperienceData {
    void Describe(Fields& fields) override;

    /// The green window of that round; nothing for a round that keeps the one before.
    std::optional<float> GreenBarSizeForRound(int round) const;
    /// Where the dog stands, as seen from the camera.
    Vec3 TandrelPosition() const;

    /// Has an animator with the triggers and clips of `MorabyApplication::TandrelAnimations`.
    Asset<Prefab> tandrelPrefab;
    /// Not used: the three offsets below place the dog.
    Vec3 tandrelOffset{0};
    /// Its "_isBirdInFrame" is 1 while the reticle is on an interactable butterfly.
    Asset<Material> reticleMaterial;

    /// In every round, beside the round's own additions.
    IntDebugValue numberOfInteractableButterfliesToSpawn{5};

    /// The seconds that the arrow's sweep takes, and those between the butterfly's arrival and the sweep.
    FloatDebugValue quickTimeEventSpeed{2};
    FloatDebugValue qteDelay{1};
    /// The share of the sweep that follows the green window.
    FloatDebugValue qteRedEndZoneSize{0.05f};

    FloatDebugValue tandrelScale{1};
    FloatDebugValue tandrelXOffset;
    FloatDebugValue tandrelYOffset;
    FloatDebugValue tandrelZOffset;

    /// In metres a second.
    FloatDebugValue butterflyFlyToCameraSpeed{35};

    /// The green window's share of the sweep.
    FloatDebugValue round1GreenBarSize{0.3f};
    FloatDebugValue round2GreenBarSize{0.25f};
    FloatDebugValue round3GreenBarSize{0.2f};
};

}  // namespace Moraby::Scripts
