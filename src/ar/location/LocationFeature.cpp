/*
 * Registers a component with the shared location manager while it is enabled, and runs the waiting
 * callbacks once the sensors are up. Awake fetches the manager, so it has to run before OnEnable,
 * which registers and then starts the waiting task. The component's own address is its key with
 * the manager, so OnDisable passes the same one to undo this.
 */
#include "ar/location/LocationFeature.h"

#include "ar/OrvaneARMain.h"

namespace Orvane::AR {

void LocationFeature::Awake() {
    Utils::CheckObject(_locationFeatureSettings, "_locationFeatureSettings");
    _locationManager = OrvaneARMain::Beside(*this)->GetLocationManager();
}

void LocationFeature::OnEnable() {
    Manager().RegisterLocation(this);
    if (_locationFeatureSettings->useCompass) Manager().RegisterCompass(this);
    _waiting = StartTask(WaitUntilRunning());
}

void LocationFeature::OnDisable() {
    // Callbacks that have not run yet stay in the list, and the next OnEnable starts a new wait
    // for them.
    StopTask(_waiting);
    LocationManager& manager = Manager();
    if (_locationFeatureSettings->useCompass) manager.UnregisterCompass(this);
    manager.UnregisterLocation(this);
}

// A null manager counts as not running, so this can be asked before Awake.
bool LocationFeature::IsRunning() const {
    if (!_locationManager || !_locationManager->IsLocationRunning()) return false;
    return !_locationFeatureSettings->useCompass || _locationManager->IsCompassRunning();
}

void LocationFeature::AddRunningCallback(std::function<void()> callback) {
    if (IsRunning()) return callback();
    _runningCallbacks.push_back(std::move(callback));
}

const GPSCoordinates& LocationFeature::LocationInfoGpsCoordinates() {
    const LocationInfo location = GetLocationInfo();
    const HeadingInfo heading = GetHeadingInfo();
    // Replacing the whole record also sets `radius` back to 0, which nothing below fills.
    _locationGpsCoordinates = {location.latitude, location.longitude};
    _locationGpsCoordinates.altitude = location.altitude;
    _locationGpsCoordinates.heading = heading.trueHeading;
    _locationGpsCoordinates.headingAccuracy = heading.headingAccuracy;
    _locationGpsCoordinates.horizontalAccuracy = location.horizontalAccuracy;
    _locationGpsCoordinates.verticalAccuracy = location.verticalAccuracy;
    return _locationGpsCoordinates;
}

LocationManager& LocationFeature::Manager() const {
    Utils::CheckObject(_locationManager, "_locationManager");
    return *_locationManager;
}

Task LocationFeature::WaitUntilRunning() {
    co_await Until([this] { return IsRunning(); });
    // The list is emptied before the first call, so a callback that adds another cannot disturb
    // the list being walked.
    for (const auto& callback : std::exchange(_runningCallbacks, {})) callback();
}

}  // namespace Orvane::AR
