/*
 * Hangs a painter on the object's `Camera` that draws the device's image, and takes it off again
 * when disabled.
 */
#include "engine/xr/ARCameraBackground.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/xr/ARSession.h"

namespace Engine {

void ARCameraBackground::OnEnable() {
    Owner().GetComponent<Camera>()->background = [](BackgroundPainter& painter) {
        // The session is looked up at each painting, so the callback keeps no pointer that could
        // outlive it.
        if (ARSessionService* session = ARSession::Running()) session->PaintCameraImage(painter);
    };
}

void ARCameraBackground::OnDisable() {
    // The camera may already be gone by now, whereas enabling requires one.
    if (Camera* camera = Owner().TryGetComponent<Camera>()) camera->background = nullptr;
}

}  // namespace Engine
