/*
 * Spawns butterflies from one of two prefabs and files each in the list for its kind. Replacing
 * one takes the old entry out and puts a new one in, so the count of that kind holds steady, and a
 * cleanup empties both lists.
 */
#include "experiences/moraby/MorabyButterflySpawner.h"

#include "experiences/moraby/MorabyApplication.h"

namespace Moraby::Scripts {
namespace {

void Remove(const Ref<MorabyButterfly>& butterfly) {
    // A reference whose butterfly has gone already is skipped.
    if (butterfly) Destroy(butterfly->Owner());
}

}  // namespace

void MorabyButterflySpawner::Describe(Fields& fields) {
    fields("morabyApplication", morabyApplication);
    fields("_nonInteractableButterflyPrefab", _nonInteractableButterflyPrefab);
    fields("_interactableButterflyPrefab", _interactableButterflyPrefab);
}

void MorabyButterflySpawner::SpawnButterfly(const Vec3& position, bool interactable) {
    const Asset<Prefab>& prefab = interactable ? _interactableButterflyPrefab : _nonInteractableButterflyPrefab;
    // The parent is there because `BeginGameplay` sets up the environment before it spawns.
    const Ref<MorabyButterfly> butterfly =
        Instantiate(prefab, Pose{position}, morabyApplication->environment())->GetComponent<MorabyButterfly>();
    butterfly->InitializeButterfly(interactable);
    OfKind(interactable).push_back(butterfly);
}

void MorabyButterflySpawner::RemoveButterflyAndSpawnNewOne(Ref<MorabyButterfly> butterfly, const Vec3& position,
                                                           bool interactable) {
    // The kind must be the one it was spawned as. With the wrong one, the old entry would stay in
    // the other list and still be counted.
    std::erase(OfKind(interactable), butterfly);
    SpawnButterfly(position, interactable);
    Remove(butterfly);
}

void MorabyButterflySpawner::CleanupButterflies() {
    for (const bool interactable : {false, true}) {
        std::ranges::for_each(OfKind(interactable), Remove);
        OfKind(interactable).clear();
    }
}

}  // namespace Moraby::Scripts
