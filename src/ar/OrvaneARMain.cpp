/*
 * Owns the AR object tree and passes the engine's lifecycle calls on to the container, the camera
 * manager and the camera controller. `Awake` creates all three, and the later calls rely on them.
 * Requests about the session go to the container, and those about cameras go through `Cameras()`,
 * which throws while there is no manager. The location manager stands apart from this and is made
 * on first demand.
 */
#include "ar/OrvaneARMain.h"

#include "ar/flags/FeatureFlagManager.h"
#include "ar/helpers/LogHelpers.h"
#include "ar/location/LocationManager.h"
#include "engine/core/Flags.h"

namespace Orvane::AR {

Ref<OrvaneARMain> OrvaneARMain::Beside(const Component& feature, const char* whenMissing) {
    const Ref<OrvaneARMain> main = feature.Owner().GetComponent<OrvaneARMain>();
    if (!main) throw NullReferenceError(whenMissing);
    return main;
}

void OrvaneARMain::InitializeFeatureFlags() {
    FeatureFlagManager::LoadResourceFeatureFlags("OrvaneAR_FeatureFlags");
}

void OrvaneARMain::Describe(Fields& fields) {
    fields("desiredAccuracyInMeters", desiredAccuracyInMeters);
    fields("desiredUpdateDistanceInMeters", desiredUpdateDistanceInMeters);
}

// Each step needs the one before: prefab, tree, container, then the two that are made from the
// container. A failed check or a missing layer throws and ends the wake, which leaves
// `_cameraManager` empty.
void OrvaneARMain::Awake() {
    Log("OrvaneARMain: Awake");
    const Asset<Prefab> arRootPrefab = Resources::Load<Prefab>("OrvaneARRoot");
    Utils::CheckObject(arRootPrefab, "arRootPrefab");
    _arRoot = Instantiate(arRootPrefab);
    Utils::CheckObject(_arRoot, "_arRoot");
    _arContainer = _arRoot->GetComponent<ARContainer>();
    Utils::CheckObject(_arContainer, "_arContainer");

    _cameraManager = CameraManager::Instantiate(*_arContainer);
    CameraController = CameraControllerFactory::CreateCameraController(*_arContainer, EditorCameraSettings());
}

void OrvaneARMain::OnEnable() {
    Log("OrvaneARMain: OnEnable");
    _arContainer->Enable();
    if (CameraController) CameraController->Enable();
    // This requests the default facing, so a facing chosen before the component was disabled does
    // not survive enabling it again.
    Cameras().Enable();
}

void OrvaneARMain::Start() {
    Log("OrvaneARMain: Start");
    // `Setup` empties the base camera's stack, so extra cameras have to be attached after this
    // point to stay in it.
    Cameras().Setup();
    Cameras().ValidateCameraStack();
}

void OrvaneARMain::Update() {
    if (CameraController) CameraController->Update();
}

void OrvaneARMain::OnDisable() {
    Log("OrvaneARMain: OnDisable");
    if (_arContainer) _arContainer->Disable();
    if (CameraController) CameraController->Disable();
    Cameras().Disable();
}

void OrvaneARMain::OnDestroy() {
    Log("OrvaneARMain: OnDestroy");
    // The manager is empty if the wake failed, hence the test.
    if (_cameraManager) _cameraManager->Teardown();
    Destroy(_arRoot);
}

// The callback is taken by value, so the coroutine holds its own copy while it is suspended.
Task OrvaneARMain::Initialize(Utils::FailureCallbackDelegate failureCallback) {
    co_await _arContainer->InitializeARSession(failureCallback);
}

Task OrvaneARMain::Reinitialize(Utils::FailureCallbackDelegate failureCallback) {
    Log("OrvaneARMain: Reinitialize");
    co_await _arContainer->ReinitializeARSession(failureCallback);
}

void OrvaneARMain::SetARCameraActive(ARCameraType arCameraType, bool active) {
    Log(fmt::format("OrvaneARMain: SetARCameraActive: arCameraType: {}, active: {}", FlagsToText(arCameraType),
                    ToText(active)));
    // This switches the object, not the camera component. The overlay cameras' components are
    // disabled on purpose, and the stack draws them for as long as their objects are active.
    // `None` or a combination of types throws in the lookup.
    GetARCamera(arCameraType)->Owner().SetActive(active);
}

void OrvaneARMain::SetSceneObjectARCameraLayer(Ref<SceneObject> sceneObject, ARCameraType arCameraType,
                                               bool recursively) {
    // Looked up before anything is changed, so a type without a layer throws and leaves the
    // objects as they were.
    const int layer = GetARCameraLayer(arCameraType);
    if (!recursively) return sceneObject->SetLayer(layer);
    sceneObject->ForEach(Search::IncludeInactive, [layer](SceneObject& object) { object.SetLayer(layer); });
}

void OrvaneARMain::RemoveCameraFromARCamera(Ref<Camera> camera) {
    Log("OrvaneARMain: RemoveCameraFromARCamera");
    Cameras().RemoveCameraFromARCamera(camera);
}

Task OrvaneARMain::TrySetRequestedCameraFacing(CameraFacingDirection direction) {
    Log("OrvaneARMain: TrySetRequestedCameraFacing");
    co_await Cameras().TrySetCameraFacing(direction);
}

const std::shared_ptr<LocationManager>& OrvaneARMain::GetLocationManager() {
    if (!_locationManager) {
        // The two settings are read only here. Changing them after the first call has no effect on
        // which manager is returned, nor does it make a new one.
        _locationManager = std::make_shared<LocationManager>(desiredAccuracyInMeters, desiredUpdateDistanceInMeters);
    }
    return _locationManager;
}

void OrvaneARMain::Log(std::string_view message, std::string_view logColor, bool outputToConsole) {
    if (outputToConsole) LogHelpers::Log(message, logColor);
}

void OrvaneARMain::LogWarning(std::string_view message, bool outputToConsole) {
    if (outputToConsole) LogHelpers::LogWarning(message);
}

void OrvaneARMain::LogError(std::string_view message, bool outputToConsole) {
    if (outputToConsole) LogHelpers::LogError(message);
}

CameraManager& OrvaneARMain::Cameras() {
    Utils::CheckObject(_cameraManager, "_cameraManager");
    return *_cameraManager;
}

}  // namespace Orvane::AR
