#pragma once

#include "ar/AbstractFeature.h"
#include "sps/config/SPSConfigSettings.h"
#include "sps/tracking/ILocationHandler.h"

namespace Orvane::Kelo::SPS {

class SPSConfigBindingService;
class SPSLocationHandler;
class SPSMultiLocationHandler;

/// Spatial positioning as an experience sees it: it keeps an anchor object at each active location of the venue.
/// It sits on the template's root, beside `KeloMain`.
///
/// An experience calls `SetLocation`, waits for `SPSTracking::IsTracking`, and puts its scene on
/// `GetCurrentLocationHandler().GetLocalizedSceneObject()`.
class SPSFeature final : public AR::AbstractFeature {
public:
    SPSFeature();
    ~SPSFeature() override;

    void Describe(Fields& fields) override;

    const Asset<SPSConfigSettings>& ConfigSettings() const { return androidConfigSettings; }

    /// False before the wake and after one that failed. What follows then throws `NullReferenceError`.
    bool HasLocations() const { return _multiLocationHandler && IsAlive(); }

    // Each of these three raises its event before it returns, even when it refuses the name.

    /// Makes this the current location in place of the one that is, and localises it afresh.
    void SetLocation(std::string locationName);
    void ActivateLocation(std::string locationName);
    void DeactivateLocation(std::string locationName);

    ILocationHandler& GetCurrentLocationHandler() const;
    SPSLocationHandler& GetCurrentSPSLocationHandler() const;
    const std::string& GetCurrentLocationName() const { return GetCurrentLocationHandler().GetLocationName(); }
    /// Throws `NullReferenceError` for a location that has not been used.
    ILocationHandler& GetLocationHandler(std::string_view location) const;
    std::vector<ILocationHandler*> GetActiveLocations() const;

    /// Loads the current location's files and sends the configuration again, then raises `LocationReloaded`.
    void ReloadCurrentLocation();

    void UseAlternativeExtractor(bool use);
    void UseAlternativeMatcher(bool use);

    Event<const std::string&> LocationActivated;
    Event<const std::string&> LocationDeactivated;
    Event<const std::string&> LocationReloaded;
    Event<const std::string&> LocationChanged;

    Asset<SPSConfigSettings> iOSConfigSettings;
    Asset<SPSConfigSettings> androidConfigSettings;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Task Initialize();
    Task Reload();
    Task SwitchModel(Asset<Core::KeloModelConfig> model);
    void ResendIfChanged(const Json& sentLocations);

    SPSConfigSettings& Settings() const;
    SPSMultiLocationHandler& Locations() const;
    void CheckAwake() const;

    std::unique_ptr<SPSConfigBindingService> _configBindingService;
    std::unique_ptr<SPSMultiLocationHandler> _multiLocationHandler;
};

}  // namespace Orvane::Kelo::SPS
