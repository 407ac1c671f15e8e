/*
 * Maps points between world, viewport and screen space, and turns screen points into rays. Pixel
 * conversions go through viewport ones, and both directions scale by the same half extents at
 * depth 1, so they agree. The owner's position and rotation count, its scale does not. Enabled
 * cameras stand in a global roster, where the main one is looked up.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/content/Codecs.h"
#include "engine/content/Prefab.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"

namespace Engine {

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    Global<Roster<Camera>>().ForEach([&](Camera& camera) {
        // Later matches are passed over, so the first in the roster wins; with none the result is
        // null.
        if (!main && camera.Owner().Tag() == "MainCamera") main = &camera;
    });
    return main;
}

glm::ivec2 Camera::PixelSize() const {
    return CurrentPlatform().screen->Size();
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Mat4 Camera::Projection() const {
    return glm::perspective(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec3 local = glm::conjugate(Owner().Rotation()) * (world - Owner().Position());
    if (local.z == 0) return Vec3(0);
    // At a field of view of 90 and an aspect of 2 the half extents are (2, 1), so a local point
    // (2, 0, 4) gives (0.625, 0.5, 4).
    return {0.5f + 0.5f * Vec2(local) / (HalfExtents() * local.z), local.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    return WorldToViewportPoint(world) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
    const Vec3 local = Vec3((2.0f * Vec2(viewport) - 1.0f) * HalfExtents(), 1) * viewport.z;
    return Owner().Position() + Owner().Rotation() * local;
}

Ray Camera::ViewportPointToRay(const Vec2& viewport) const {
    const Vec3 ahead = Owner().Rotation() * Vec3((2.0f * viewport - 1.0f) * HalfExtents(), 1);
    // `ahead` has depth 1 rather than length 1, so times `nearClip` it ends on the near plane even
    // off centre.
    return {Owner().Position() + ahead * nearClip, Normalized(ahead)};
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    return ViewportPointToRay(screen / Vec2(PixelSize()));
}

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", fieldOfView);
    fields("nearClip", nearClip);
    fields("farClip", farClip);
    fields("cullingMask", cullingMask);
    fields("clear", clear);
    fields("clearColor", clearColor);
    fields("renderType", renderType);
    fields("order", order);
    fields("stack", stack);
    // At 0 the half extents vanish, and projecting a point would divide by them.
    fields.Check(fieldOfView > 0 && fieldOfView < 180, "fieldOfView", "it must lie between 0 and 180");
    fields.Check(nearClip > 0 && nearClip < farClip, "nearClip", "it must lie between 0 and farClip");
}

void Camera::OnEnable() {
    Global<Roster<Camera>>().Join(*this, _place);
}

void Camera::OnDisable() {
    Global<Roster<Camera>>().Leave(_place);
}

Vec2 Camera::HalfExtents() const {
    return Vec2(Aspect(), 1) * std::tan(glm::radians(fieldOfView) / 2);
}

}  // namespace Engine
