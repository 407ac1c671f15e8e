#pragma once

#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/xr/ARConfiguration.h"

namespace Engine {

class ARSurroundings;
class BackgroundPainter;

/// The device's own handles, for a native library that shares the session.
struct ARNativeHandles {
    void* session = nullptr;
    void* configuration = nullptr;
};

/// The device's one AR session. Its space has y up, and its origin where the device was when the session began or
/// was last reset, z being the way it faced.
class ARSessionService {
public:
    virtual ~ARSessionService() = default;

    /// Raised just before a configuration is applied.
    Event<const ARNativeHandles&> beforeConfiguration;

    /// Without a chooser the session runs in the device's first configuration.
    void SetConfigurationChooser(std::unique_ptr<ARConfigurationChooser> chooser);
    /// Has the configuration chosen and applied again in the next frame.
    void MarkConfigurationChanged() { _configuredFor.reset(); }
    /// Called once a frame while the session runs.
    void Configure(ARFeatures requested);
    /// What the applied configuration has switched on.
    ARFeatures CurrentFeatures() const { return _currentFeatures; }

    virtual void SetRunning(bool running) = 0;
    /// Forgets the origin and all that was tracked.
    virtual void Reset() = 0;
    /// Nothing while the session is not tracking.
    virtual std::optional<Pose> CameraPose() const = 0;
    virtual void PaintCameraImage(BackgroundPainter& painter) const = 0;
    virtual ARSurroundings& Surroundings() = 0;

private:
    /// At least one.
    virtual std::span<const ARConfigurationDescriptor> Descriptors() const = 0;
    virtual ARNativeHandles Handles() = 0;
    virtual void Apply(const ARConfiguration& configuration) = 0;

    std::unique_ptr<ARConfigurationChooser> _chooser;
    std::optional<ARFeatures> _configuredFor;
    ARFeatures _currentFeatures = ARFeatures::None;
};

}  // namespace Engine
