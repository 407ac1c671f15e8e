/*
 * Takes a start press to a visible environment along two paths. `BeginLocalisation()` starts a
 * task that sets and prepares the location, while the feature's `LocationChanged` event starts
 * `ReadyToStart()`. They meet in `_spsInitializedTime`: once it is filled and tracking holds, the
 * environment settles and moves to the anchor. `CreateEnvironment()` has to come first, since the
 * activation uses its object untested.
 */
#include "experiences/common/localised/LocalisedApplication.h"

#include <fmt/chrono.h>

#include "engine/platform/Screen.h"
#include "sps/mesh/MeshVisualizationUtilities.h"

namespace Templates::Experiences {

using namespace Orvane::Kelo::SPS;

void LocalisedApplication::Awake() {
    ExperienceApplication::Awake();
    _spsFeature = Owner().GetComponent<SPSFeature>();
    _spsTracking = Owner().GetComponent<SPSTracking>();
    _cameraTracking = Owner().GetComponent<CameraTracking>();
}

void LocalisedApplication::Trace(std::string_view step) const {
    LogHelpers::Log(fmt::format("[{}]: {}", TypeName(typeid(*this)), step), LogHelpers::LogColorMagenta);
}

void LocalisedApplication::PlatformSuccess(const Orvane::PlatformV2::VenueExperience& experience) {
    Trace("PlatformSuccess: " + experience.ToString());
}

void LocalisedApplication::PlatformFailure(const std::string& error) {
    Trace("PlatformFailure: " + error);
}

SceneObject& LocalisedApplication::CreateEnvironment() {
    const Asset<Prefab>& prefab = At(Data().environmentPrefabs, UI().SelectedLocationIndex(), "environmentPrefabs");
    _environmentObject = Instantiate(prefab, Owner());
    _environmentObject->SetActive(false);
    return *_environmentObject;
}

// Until `ActivateEnvironment()` the parent is still the template's root, so even a call with true
// leaves the environment hidden.
void LocalisedApplication::ShowEnvironment(bool show) {
    if (!_environmentObject) return;
    // Anywhere but on its anchor it would hang in mid-air.
    _environmentObject->SetActive(show && _environmentObject->Parent() == _spsAnchor);
}

void LocalisedApplication::BeginLocalisation() {
    _experienceStartTime = CurrentPlatform().clock->UtcMilliseconds();
    _sinceStart.Restart();
    _appStarted = true;
    Analytics().PostEvent(AnalyticsEvents::ANALYTICS_EXPERIENCE_START);
    StartTask(SetupSpatialPositioning());
}

Task LocalisedApplication::SetupSpatialPositioning() {
    Trace("SetupSpatialPositioning");
    // Subscribed before the location is set, so that a change raised during the setting is heard.
    _spsFeature->LocationChanged.Add(this, &LocalisedApplication::OnSpsFeatureLocationChanged);
    co_await SetLocation(Bind(this, &LocalisedApplication::StartApp));
}

Task LocalisedApplication::SetLocation(std::function<void()> completion) {
    const std::string name = UI().SelectedLocationName();
    Trace("SetLocation: " + name);

    // Emptied first, so that `ReadyToStart()` cannot go ahead on the previous location's time
    // while this one is being prepared.
    _spsInitializedTime.reset();
    _spsFeature->SetLocation(name);
    // Read only after `SetLocation()`, as it comes from the handler of the current location.
    _spsAnchor = _spsFeature->GetCurrentLocationHandler().GetLocalizedSceneObject();
    co_await PrepareLocation(name);
    _spsInitializedTime = _sinceStart.ElapsedMilliseconds() / 1000;

    if (completion) completion();
}

Task LocalisedApplication::PrepareLocation(std::string /*name*/) {
    co_return;
}

// `mesh` is a reference that is written after the load, so the caller's variable must outlive the
// task.
Task LocalisedApplication::LoadMesh(std::string name, Ref<SceneObject>& mesh) {
    Trace("UpdateMesh: " + name);
    DestroyImmediate(_loadedMesh);

    MeshVisualizationUtilities::SpsMeshResult result;
    co_await MeshVisualizationUtilities::SetupSPSMeshCoroutine(_spsAnchor, name, result);
    mesh = _loadedMesh = result.MeshObject;
    if (!mesh) Log::Warning("The location '{}' has no mesh", name);
}

void LocalisedApplication::StartApp() {
    Trace("StartApp");
    _keepsScreenAwake = true;
    CurrentPlatform().screen->KeepAwake(true);
}

/// The screen is the host app's again however the template ends: a quit, the back key, or a request for another.
void LocalisedApplication::GiveScreenBack() {
    // `ExitApp()` and `OnDestroy()` both come here. The exchange lets the first call release the
    // screen and makes the second do nothing, as it does when `StartApp()` never ran.
    if (std::exchange(_keepsScreenAwake, false)) CurrentPlatform().screen->KeepAwake(false);
}

void LocalisedApplication::OnSpsFeatureLocationChanged(const std::string& location) {
    Trace("OnSpsFeatureLocationChanged: " + location);
    if (!_appStarted || _hasExperienceStarted) return;
    // A newer change replaces the pending wait, so that two waits do not both activate the
    // environment.
    StopTask(_readyToStart);
    _readyToStart = StartTask(ReadyToStart());
}

Task LocalisedApplication::ReadyToStart() {
    Trace("ReadyToStart");
    // Until its next update, the tracking flag still speaks of the location before.
    co_await NextFrame();
    co_await Until([this] { return _spsInitializedTime && IsSpsTracking(); });
    // Set before the settling pause, so that a location change during the pause does not begin the
    // wait again.
    _hasExperienceStarted = true;
    co_await Seconds(Data().spsSettleTime);

    ActivateEnvironment();
    _spsLocalizedTime = _sinceStart.ElapsedMilliseconds() / 1000;
    _orvaneARMain->Log(LogDeviceTiming());
}

void LocalisedApplication::ActivateEnvironment() {
    Trace("ActivateEnvironment");
    // The parent must be set before `ShowEnvironment()`, which shows the object only under the
    // anchor.
    _environmentObject->SetParent(_spsAnchor, SceneObject::Keep::LocalPose);
    ShowEnvironment(true);
    OnEnvironmentActivated();
    _orvaneARMain->SetARCameraActive(ARCameraType::PostProcess, true);
}

std::string LocalisedApplication::LogDeviceTiming() const {
    const DeviceInfo& device = CurrentPlatform().device;
    // Both times count from the start press, so the middle figure is their difference: set up at
    // 2.5 s and shown at 9 s gives 2.5, 6.5 and 9. The 6.5 s include the settling pause.
    const double init = _spsInitializedTime.value_or(0);
    const std::string text = fmt::format(
        "Model : {} : Version: {}\nTime : {:%m/%d/%Y %H:%M:%S}\n"
        "SPS Init:\t\t\t{:.3f} s\nSPS Localize:\t\t{:.3f} s\nTotal time:\t\t\t{:.3f} s\n",
        device.model, device.operatingSystem, fmt::localtime(_experienceStartTime / 1000), init,
        _spsLocalizedTime - init, _spsLocalizedTime);
    Trace("LogDeviceTiming: " + text);
    return text;
}

void LocalisedApplication::ExitApp() {
    Trace("ExitApp");
    GiveScreenBack();
    QuitTemplate();
}

void LocalisedApplication::Teardown() {
    Trace("Teardown");
    // Unsubscribed before the tasks stop, so that no later location change starts `ReadyToStart()`
    // again.
    if (_spsFeature) _spsFeature->LocationChanged.RemoveAll(this);
    StopPlayTasks();
    StopMusic();
}

/// On its anchor the environment is outside the template's tree, and would play on until the frame's end.
void LocalisedApplication::OnDestroy() {
    DestroyImmediate(_environmentObject);
    GiveScreenBack();
    ExperienceApplication::OnDestroy();
}

}  // namespace Templates::Experiences
