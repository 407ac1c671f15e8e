#pragma once

#include "ar/Prelude.h"
#include "ar/location/GPSCoordinates.h"
#include "engine/xr/ARAnchor.h"

namespace Orvane::AR {

/// A scene object that is pinned to the real world.
class IOrvaneAnchor {
public:
    virtual ~IOrvaneAnchor() = default;

    /// An object is its own transform, so these two agree.
    virtual Ref<SceneObject> GetTransform() const = 0;
    virtual Ref<SceneObject> GetSceneObject() const = 0;
    virtual std::optional<GPSCoordinates> GetGPSCoordinates() const = 0;
};

/// Pinned by the AR session alone, so it has no place on the globe.
class OrvaneLocalAnchor final : public IOrvaneAnchor {
public:
    explicit OrvaneLocalAnchor(Ref<ARAnchor> anchor) : _anchor(anchor) {}

    Ref<SceneObject> GetTransform() const override { return _anchor->Owner(); }
    Ref<SceneObject> GetSceneObject() const override { return _anchor->Owner(); }
    std::optional<GPSCoordinates> GetGPSCoordinates() const override { return std::nullopt; }

private:
    Ref<ARAnchor> _anchor;
};

enum class OrvaneTrackingState { None, Limited, Tracking };

enum class OrvaneEarthState {
    Enabled = 0,
    ErrorInternal = -1,
    ErrorGeospatialModeDisabled = -2,
    ErrorNotAuthorized = -3,
    ErrorResourcesExhausted = -4,
    ErrorPackageTooOld = -5,
};

/// A marker that designers may place; it has no effect.
class ARKitEnableGeoAnchors final : public Component {};

}  // namespace Orvane::AR
