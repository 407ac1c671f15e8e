#pragma once

#include "ar/AbstractFeature.h"
#include "ar/cameras/CameraController.h"
#include "ar/cameras/CameraManager.h"
#include "ar/container/ARContainer.h"

namespace Orvane::AR {

class LocationManager;

/// The AR layer's main component, on the root of every template. It wakes before all others, puts the AR object tree
/// at the top of the scene, and takes that with it at the end of the frame in which it is destroyed.
class OrvaneARMain final : public AbstractFeature {
public:
    static constexpr bool OnePerObject = true;

    /// The one on `feature`'s object; without one, a `NullReferenceError` with `whenMissing`.
    static Ref<OrvaneARMain> Beside(const Component& feature,
                                    const char* whenMissing = "Unable to find OrvaneARMain component");

    /// Called once, before the first scene loads.
    static void InitializeFeatureFlags();

    void Describe(Fields& fields) override;

    // The session.

    Ref<ARContainer> GetARContainer() const { return _arContainer; }
    /// Ends with the session tracking, or after one call of `failureCallback`.
    Task Initialize(Utils::FailureCallbackDelegate failureCallback);
    Task Reinitialize(Utils::FailureCallbackDelegate failureCallback);

    // The cameras.

    Ref<Camera> GetARCamera(ARCameraType arCameraType) { return Cameras().GetARCamera(arCameraType); }
    void SetARCameraActive(ARCameraType arCameraType, bool active);
    int GetARCameraLayer(ARCameraType arCameraType) { return Cameras().GetARCameraLayer(arCameraType); }
    void SetSceneObjectARCameraLayer(Ref<SceneObject> sceneObject, ARCameraType arCameraType, bool recursively = false);

    void AttachCameraToARCamera(Ref<Camera> camera) { Cameras().AttachCameraToARCamera(camera); }
    void RemoveCameraFromARCamera(Ref<Camera> camera);

    Task TrySetRequestedCameraFacing(CameraFacingDirection direction);
    CameraFacingDirection GetRequestedCameraFacing() { return Cameras().GetRequestedCameraFacing(); }

    /// Made by the first call. Shared, so that a user can still sign off once this component is gone.
    const std::shared_ptr<LocationManager>& GetLocationManager();

    static void Log(std::string_view message, std::string_view logColor = "white", bool outputToConsole = true);
    static void LogWarning(std::string_view message, bool outputToConsole = true);
    static void LogError(std::string_view message, bool outputToConsole = true);

    float desiredAccuracyInMeters = 0.1f;
    float desiredUpdateDistanceInMeters = 0.1f;
    std::unique_ptr<ICameraController> CameraController;

private:
    int ExecutionOrder() const override { return -100; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Throws `NullReferenceError` before the wake, and after one that failed.
    CameraManager& Cameras();

    Ref<SceneObject> _arRoot;
    Ref<ARContainer> _arContainer;
    std::optional<CameraManager> _cameraManager;
    std::shared_ptr<LocationManager> _locationManager;
};

}  // namespace Orvane::AR
