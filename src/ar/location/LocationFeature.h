#pragma once

#include <functional>

#include "ar/AbstractFeature.h"
#include "ar/location/GPSCoordinates.h"
#include "ar/location/LocationManager.h"

namespace Orvane::AR {

struct LocationFeatureSettings {
    bool useCompass = false;

    void Describe(Fields& fields) { fields("useCompass", useCompass); }
};

/// Uses the device's location, and its compass if the settings say so, while it is enabled. It belongs beside
/// `OrvaneARMain`.
class LocationFeature final : public AbstractFeature {
public:
    static constexpr bool OnePerObject = true;

    void Describe(Fields& fields) override { fields("_locationFeatureSettings", _locationFeatureSettings); }

    const Asset<LocationFeatureSettings>& GetLocationFeatureSettings() const { return _locationFeatureSettings; }

    bool IsRunning() const;
    /// Called once: now if location is running, otherwise when it first is.
    void AddRunningCallback(std::function<void()> callback);

    LocationInfo GetLocationInfo() const { return Manager().GetLocationInfo(); }
    HeadingInfo GetHeadingInfo() const { return Manager().GetHeadingInfo(); }
    /// The same record each time, filled anew.
    const GPSCoordinates& LocationInfoGpsCoordinates();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    LocationManager& Manager() const;
    Task WaitUntilRunning();

    Asset<LocationFeatureSettings> _locationFeatureSettings;
    std::shared_ptr<LocationManager> _locationManager;
    std::vector<std::function<void()>> _runningCallbacks;
    GPSCoordinates _locationGpsCoordinates;
    TaskHandle _waiting;
};

}  // namespace Orvane::AR
