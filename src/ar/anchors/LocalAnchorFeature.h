#pragma once

#include "ar/AbstractFeature.h"
#include "ar/anchors/OrvaneAnchor.h"

namespace Orvane::AR {

/// Pins scene objects to the real world with the AR session's anchors. It belongs beside `OrvaneARMain`.
class LocalAnchorFeature final : public AbstractFeature {
public:
    static constexpr bool OnePerObject = true;

    /// An object that is anchored already keeps its anchor. Throws `ArgumentError` for no object.
    OrvaneLocalAnchor CreateAnchor(Ref<SceneObject> sceneObjectToBeAnchored);

private:
    void Awake() override;
};

}  // namespace Orvane::AR
