#pragma once

#include "framework/adjustment/VectorAdjuster.h"

namespace Templates::Shared::UI::Scripts {

/// Edits a local position, rotation (Euler degrees) and scale. It only tells of changes; its listeners apply them.
class TransformAdjuster final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the values of `transform`, if there is one.
    void Initialize(Ref<SceneObject> transform, const std::vector<float>& scaleFactors);

    Vec3 Position() const { return positionAdjuster->Value(); }
    Vec3 Rotation() const { return rotationAdjuster->Value(); }
    Vec3 Scale() const { return scaleAdjuster->Value(); }

    Event<Vec3> PositionChanged;
    Event<Vec3> RotationChanged;
    Event<Vec3> ScaleChanged;

private:
    void Awake() override;

    Ref<VectorAdjuster> positionAdjuster;
    Ref<VectorAdjuster> rotationAdjuster;
    Ref<VectorAdjuster> scaleAdjuster;
};

}  // namespace Templates::Shared::UI::Scripts
