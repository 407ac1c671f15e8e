#pragma once

#include "ar/tracking/CameraMovementLogger.h"

namespace Orvane::AR {

class OrvaneARMain;

struct CameraTrackingSettings {
    /// Metres a second: a drift begins above the first and ends below the second.
    float cameraDriftVelocityThreshold = 1.5f;
    float cameraDriftLowVelocityThreshold = 0.5f;
    /// Seconds for which either must hold.
    float cameraDriftTimeThreshold = 0.5f;
    /// The weight of the newest speed in the running average.
    float cameraDriftSmoothingFactor = 0.2f;

    void Describe(Fields& fields);
};

/// Tells when the AR camera moves faster than a visitor would carry it, which means that tracking has gone astray.
/// It belongs beside `OrvaneARMain`.
class CameraTracking final : public Component {
public:
    static constexpr bool OnePerObject = true;

    void Describe(Fields& fields) override { fields("cameraTrackingSettings", cameraTrackingSettings); }

    bool IsDrifting() const { return _drifting; }

    /// Left empty, it is "Config/DefaultCameraTrackingSettings".
    Asset<CameraTrackingSettings> cameraTrackingSettings;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override { _cameraMovementLogger.reset(); }

    void DetectDrift(float speed);

    Ref<OrvaneARMain> _orvaneARMain;
    std::optional<CameraMovementLogger> _cameraMovementLogger;
    float _averageCameraVelocity = 0;
    float _timeAccumulated = 0;
    bool _drifting = false;
};

}  // namespace Orvane::AR
