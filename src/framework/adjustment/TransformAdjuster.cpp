/*
 * Spreads an object's local transform over three vector adjusters and turns their callbacks into
 * this component's events.
 */
#include "framework/adjustment/TransformAdjuster.h"

namespace Templates::Shared::UI::Scripts {

void TransformAdjuster::Describe(Fields& fields) {
    fields("positionAdjuster", positionAdjuster);
    fields("rotationAdjuster", rotationAdjuster);
    fields("scaleAdjuster", scaleAdjuster);
}

void TransformAdjuster::Awake() {
    Utils::CheckObject(positionAdjuster, "positionAdjuster");
    Utils::CheckObject(rotationAdjuster, "rotationAdjuster");
    Utils::CheckObject(scaleAdjuster, "scaleAdjuster");
}

void TransformAdjuster::Initialize(Ref<SceneObject> transform, const std::vector<float>& scaleFactors) {
    // With no object, the adjusters keep their former values and step sizes.
    if (!transform) return;
    // The references make each adjuster raise this component's own event and not a copy, so
    // listeners added later are heard too. This component must therefore outlive those callbacks.
    positionAdjuster->Initialize("Position", transform->LocalPosition(), scaleFactors, false,
                                 std::ref(PositionChanged));
    rotationAdjuster->Initialize("Rotation", EulerAngles(transform->LocalRotation()), scaleFactors, false,
                                 std::ref(RotationChanged));
    // Linking is offered for scale alone, where one number for three axes gives a uniform size.
    scaleAdjuster->Initialize("Scale", transform->LocalScale(), scaleFactors, true, std::ref(ScaleChanged));
}

}  // namespace Templates::Shared::UI::Scripts
