/*
 * Keeps the addresses of location users and compass users in two separate sets. Registering starts
 * a sensor that is off, and the last user to leave its set switches that sensor off.
 */
#include "ar/location/LocationManager.h"

namespace Orvane::AR {

bool LocationManager::IsLocationRunning() const {
    return !_locationUsers.empty() && _locationService.Status() == LocationServiceStatus::Running;
}

void LocationManager::RegisterLocation(const void* user) {
    _locationUsers.insert(user);
    // A user is kept even if location is not allowed or the service is not stopped, and any later
    // registration tries the start again.
    if (_locationService.IsEnabledByUser() && _locationService.Status() == LocationServiceStatus::Stopped) {
        _locationService.Start(_desiredAccuracyInMeters, _updateDistanceInMeters);
    }
}

void LocationManager::UnregisterLocation(const void* user) {
    _locationUsers.erase(user);
    if (_locationUsers.empty() && _locationService.Status() != LocationServiceStatus::Stopped) _locationService.Stop();
}

void LocationManager::RegisterCompass(const void* user) {
    _compassUsers.insert(user);
    if (!_compass.IsEnabled()) _compass.SetEnabled(true);
}

void LocationManager::UnregisterCompass(const void* user) {
    _compassUsers.erase(user);
    if (_compassUsers.empty() && _compass.IsEnabled()) _compass.SetEnabled(false);
}

}  // namespace Orvane::AR
