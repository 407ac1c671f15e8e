#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Roster.h"
#include "engine/scene/Component.h"
#include "engine/xr/ARConfiguration.h"

namespace Engine {

class ARSessionService;

enum class CameraFacingDirection { None, World, User };

struct ARCameraFrame {
    /// From viewport coordinates to those of the camera image and its masks.
    std::optional<Mat4> displayMatrix;
};

/// Makes its object the device's camera: gives it the tracked pose as its local one at the start of each frame, and
/// asks for the back or the front camera. While tracking is lost the object stays where it was.
class ARCameraManager final : public Component {
public:
    static constexpr bool OnePerObject = true;

    /// Raised once a frame while the session runs.
    Event<const ARCameraFrame&> frameReceived;

    CameraFacingDirection RequestedFacingDirection() const { return _requestedFacing; }
    void SetRequestedFacingDirection(CameraFacingDirection direction) { _requestedFacing = direction; }
    /// The camera in use, which follows the request when the device can.
    CameraFacingDirection CurrentFacingDirection() const { return _currentFacing; }

private:
    friend struct ARSystem;

    void OnEnable() override;
    void OnDisable() override;

    ARFeatures RequestedFeature() const { return static_cast<ARFeatures>(_requestedFacing); }
    void Follow(const ARSessionService& session);

    CameraFacingDirection _requestedFacing = CameraFacingDirection::World;
    CameraFacingDirection _currentFacing = CameraFacingDirection::None;
    RosterPlace _place;
};

}  // namespace Engine
