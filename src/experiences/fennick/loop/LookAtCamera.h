#pragma once

#include "experiences/common/Prelude.h"

namespace Templates::Fennick::Scripts::WhackAMole {

/// Keeps its object upright with its left side to the camera, or with its right side when reversed. Content calls it
/// "FennickLookAtCamera".
class LookAtCamera final : public Component {
public:
    void Initialize(Ref<SceneObject> cameraTransform) { _cameraTransform = cameraTransform; }
    void Enable() { _isLooking = true; }
    /// Also turns the object back.
    void Disable();
    void SetReverse(bool reverse) { _reverse = reverse; }

private:
    void Awake() override { _originalRotation = Owner().LocalRotation(); }
    void Update() override;

    Ref<SceneObject> _cameraTransform;
    bool _isLooking = false;
    bool _reverse = false;
    /// Empty until it wakes. It is local, because the environment is turned to fit its location.
    std::optional<Quat> _originalRotation;
};

}  // namespace Templates::Fennick::Scripts::WhackAMole
