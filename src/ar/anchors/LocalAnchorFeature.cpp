/*
 * Anchors objects by giving them an `ARAnchor`, and on waking sees to it that the session origin
 * has an `ARAnchorManager`. Both go through `GetOrAdd`, so a component that is already there is
 * reused.
 */
#include "ar/anchors/LocalAnchorFeature.h"

#include "ar/OrvaneARMain.h"

namespace Orvane::AR {
namespace {

template <class T>
Ref<T> GetOrAdd(SceneObject& object) {
    const Ref<T> existing = object.GetComponent<T>();
    return existing ? existing : object.AddComponent<T>();
}

}  // namespace

void LocalAnchorFeature::Awake() {
    const Ref<OrvaneARMain> main = OrvaneARMain::Beside(*this, "Unable to find OrvaneARMain on component");
    // The container is set in `OrvaneARMain`'s own `Awake`, which therefore has to run first.
    SceneObject& origin = main->GetARContainer()->ARSessionOrigin()->Owner();
    Utils::CheckObject(GetOrAdd<ARAnchorManager>(origin), "arAnchorManager");
}

OrvaneLocalAnchor LocalAnchorFeature::CreateAnchor(Ref<SceneObject> sceneObjectToBeAnchored) {
    if (!sceneObjectToBeAnchored) throw ArgumentError("sceneObjectToBeAnchored is null");
    return OrvaneLocalAnchor(GetOrAdd<ARAnchor>(*sceneObjectToBeAnchored));
}

}  // namespace Orvane::AR
