#pragma once

#include <set>

#include "ar/Prelude.h"
#include "engine/platform/Sensors.h"

namespace Orvane::AR {

using HeadingInfo = CompassReading;

/// Runs the device's location service and its compass for as long as either has a user. A user is any address, and
/// counts once however often it registers.
class LocationManager {
public:
    LocationManager(float desiredAccuracyInMeters, float updateDistanceInMeters)
        : _desiredAccuracyInMeters(desiredAccuracyInMeters), _updateDistanceInMeters(updateDistanceInMeters) {}

    bool IsLocationRunning() const;
    bool IsCompassRunning() const { return !_compassUsers.empty() && _compass.IsEnabled(); }

    /// Each is all zero while its service is not running.
    LocationInfo GetLocationInfo() const { return IsLocationRunning() ? _locationService.LastData() : LocationInfo(); }
    HeadingInfo GetHeadingInfo() const { return IsCompassRunning() ? GetCompassInfo() : HeadingInfo(); }

    HeadingInfo GetCompassInfo() const { return _compass.Read(); }

    /// Starts the service if it is stopped and allowed. One that has failed stays so until its last user has left.
    void RegisterLocation(const void* user);
    void UnregisterLocation(const void* user);
    void RegisterCompass(const void* user);
    void UnregisterCompass(const void* user);

private:
    float _desiredAccuracyInMeters;
    float _updateDistanceInMeters;
    LocationService& _locationService = *CurrentPlatform().location;
    Compass& _compass = *CurrentPlatform().compass;
    std::set<const void*> _locationUsers;
    std::set<const void*> _compassUsers;
};

}  // namespace Orvane::AR
