#pragma once

#include "engine/Engine.h"
#include "engine/render/Camera.h"

/// Carries its object to the main camera and keeps it there, so that confetti falls about the visitor. It does not
/// turn the object.
class ConfettiLookAt final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override { cameraToLookAt = Engine::Camera::Main(); }
    void Update() override;

    Engine::Ref<Engine::Camera> cameraToLookAt;
    /// Metres a second.
    float followSpeed = 5;
};
