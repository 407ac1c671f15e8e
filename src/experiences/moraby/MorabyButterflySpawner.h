#pragma once

#include "experiences/moraby/MorabyButterfly.h"

namespace Moraby::Scripts {

class MorabyApplication;

/// Makes the butterflies, as children of the application's environment, and keeps count of them by kind.
/// What it removes goes at the end of the frame.
class MorabyButterflySpawner final : public Component {
public:
    void Describe(Fields& fields) override;

    void SpawnButterfly(const Vec3& position, bool interactable);
    /// `butterfly` may be gone already.
    void RemoveButterflyAndSpawnNewOne(Ref<MorabyButterfly> butterfly, const Vec3& position, bool interactable);
    void CleanupButterflies();

    int interactableButterflyCount() const { return static_cast<int>(_interactableButterflies.size()); }

private:
    using Butterflies = std::vector<Ref<MorabyButterfly>>;

    Butterflies& OfKind(bool interactable) {
        return interactable ? _interactableButterflies : _nonInteractableButterflies;
    }

    Ref<MorabyApplication> morabyApplication;
    Asset<Prefab> _nonInteractableButterflyPrefab;
    Asset<Prefab> _interactableButterflyPrefab;

    Butterflies _nonInteractableButterflies;
    Butterflies _interactableButterflies;
};

}  // namespace Moraby::Scripts
