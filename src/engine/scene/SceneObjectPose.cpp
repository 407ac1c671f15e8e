/*
 * Keeps an object's pose relative to its parent and derives the world pose from it. World setters
 * convert into the parent's space and end in the local setters, which mark the matrix stale. It is
 * composed again on refresh, so several changes in a row cost one walk down the tree.
 */
#include <cmath>

#include "engine/scene/SceneObject.h"

namespace Engine {

void SceneObject::SetLocalPosition(const Vec3& position) {
    if (position == _localPosition) return;
    _localPosition = position;
    InvalidateMatrix();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    if (rotation == _localRotation) return;
    // The dot product is the squared length. A unit rotation is stored unchanged, so setting it
    // again is caught by the comparison above.
    const bool isUnit = std::abs(glm::dot(rotation, rotation) - 1) < 1e-6f;
    _localRotation = isUnit ? rotation : Normalized(rotation);
    InvalidateMatrix();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    if (scale == _localScale) return;
    _localScale = scale;
    InvalidateMatrix();
}

Quat SceneObject::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

Vec3 SceneObject::Scale() const {
    return _parent ? _parent->Scale() * _localScale : _localScale;
}

void SceneObject::SetPosition(const Vec3& position) {
    SetLocalPosition(Parent() ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
    // The conjugate inverts a unit rotation: under a parent turned by 90 degrees, 120 about the
    // same axis is stored as 30.
    SetLocalRotation(Parent() ? glm::conjugate(_parent->Rotation()) * Normalized(rotation) : rotation);
}

void SceneObject::SetPose(const Pose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
}

void SceneObject::LookAt(const Vec3& point, const Vec3& up) {
    if (!NearlyEqual(point, Position())) SetRotation(LookRotation(point - Position(), up));
}

Vec3 SceneObject::InverseTransformPoint(const Vec3& world) const {
    const glm::mat3 axes(LocalToWorld());
    // A scale of zero folds every point onto the origin.
    return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * (world - Position());
}

void SceneObject::InvalidateMatrix() {
    // A refresh takes the parent's matrix first, so nothing below a stale object is fresh and the
    // walk can end here.
    if (_matrixIsStale) return;
    _matrixIsStale = true;
    // RefreshMatrix of a child raises this flag; while it is down, the children need no visit.
    if (!std::exchange(_hasFreshChild, false)) return;
    for (const auto& child : _children) child->InvalidateMatrix();
}

void SceneObject::RefreshMatrix() const {
    const Mat4 local = ComposeMatrix(_localPosition, _localRotation, _localScale);
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    _matrixIsStale = false;
    if (_parent) _parent->_hasFreshChild = true;
}

}  // namespace Engine
