#pragma once

#include <mutex>

#include "sps/config/SPSConfigBindingService.h"
#include "sps/tracking/SPSLocationHandler.h"

namespace Orvane::Kelo::SPS {

/// Keeps a handler for each location that has been used. At least one is active, and one is current.
/// A name that is not valid is refused in the log. `OnCameraPoseEstimation` is for any thread, all else for the main
/// one.
class SPSMultiLocationHandler {
public:
    /// Activates the start locations, and throws when there is none. The settings and the service outlive it.
    SPSMultiLocationHandler(const SPSConfigSettings& configSettings, SPSConfigBindingService& configBindingService);

    /// Deactivates the current location and activates this one, even when they are the same.
    void SetLocation(const std::string& name);
    /// Also makes it current.
    void ActivateLocation(const std::string& name);
    /// Makes the first location that is still active current.
    void DeactivateLocation(const std::string& name);

    SPSLocationHandler& GetCurrentLocationHandler() const { return *_currentLocation; }
    SPSLocationHandler& GetLocationHandler(std::string_view name) const;
    std::vector<ILocationHandler*> GetActiveLocations() const;

    /// The settings of each active location, under its name.
    Json GetLocationInfo() const;
    /// Sends the full configuration.
    void SetLocationInfo() { _configBindingService.SetLocationInfo(GetLocationInfo()); }

    void OnCameraPoseEstimation(std::string_view locationName, const RawPredictionData& estimate);
    void Update();
    void DestroyAnchors();

private:
    void ActivateStartLocations();
    SPSLocationHandler* Find(std::string_view name) const;
    SPSLocationHandler& CreateLocationHandler(const std::string& name);
    SPSLocationHandler& FindOrCreate(const std::string& name);
    void Activate(SPSLocationHandler& handler);

    const SPSConfigSettings& _configSettings;
    SPSConfigBindingService& _configBindingService;
    SmootherFactory _smootherFactory;

    /// The main thread alone changes the list, and so reads it without the lock.
    std::mutex _handlersMutex;
    /// In the order they were made.
    std::vector<std::unique_ptr<SPSLocationHandler>> _locationHandlers;
    SPSLocationHandler* _currentLocation = nullptr;
};

}  // namespace Orvane::Kelo::SPS
