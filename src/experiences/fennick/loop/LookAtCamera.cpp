/*
 * Turns an object about the vertical axis while looking is switched on, and restores its first
 * local rotation when it is switched off.
 */
#include "experiences/fennick/loop/LookAtCamera.h"

namespace Templates::Fennick::Scripts::WhackAMole {

void LookAtCamera::Disable() {
    _isLooking = false;
    if (_originalRotation) Owner().SetLocalRotation(*_originalRotation);
}

void LookAtCamera::Update() {
    if (!_isLooking || !_cameraTransform) return;

    Vec3 direction = _cameraTransform->Position() - Owner().Position();
    // Without the height difference the object cannot tilt towards a higher or lower camera.
    direction.y = 0;
    Owner().SetRotation(LookRotation(_reverse ? -direction : direction) * AngleAxis(90, Axis::Up));
}

}  // namespace Templates::Fennick::Scripts::WhackAMole
