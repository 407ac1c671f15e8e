#include "sps/tracking/SPSMultiLocationHandler.h"

#include "engine/xr/ARSession.h"

namespace Orvane::Kelo::SPS {
namespace {

/// `action` is what the name is wanted for, as a verb.
bool ValidateLocationName(const SPSConfigBindingService& service, const std::string& name, std::string_view action) {
    if (service.HasLocation(name)) return true;
    Log::Error("Location name {} is not a valid location name", name);
    Log::Warning("Unable to {} location: '{}' with invalid name", action, name);
    return false;
}

std::string NoHandlerFor(std::string_view name) {
    return fmt::format("No Location Handler Found for {}", name);
}

}  // namespace

SPSMultiLocationHandler::SPSMultiLocationHandler(const SPSConfigSettings& configSettings,
                                                 SPSConfigBindingService& configBindingService)
    : _configSettings(configSettings),
      _configBindingService(configBindingService),
      _smootherFactory(configSettings.oneEuroSmootherSettings, configSettings.averagePoseSmootherSettings) {
    try {
        ActivateStartLocations();
    } catch (...) {
        DestroyAnchors();
        throw;
    }
}

void SPSMultiLocationHandler::SetLocation(const std::string& name) {
    if (!ValidateLocationName(_configBindingService, name, "set")) return;
    // First, so that the current location stays as it is when the new one's settings are wrong.
    SPSLocationHandler& next = FindOrCreate(name);
    _currentLocation->SetActive(false);
    Activate(next);
    SetLocationInfo();
}

void SPSMultiLocationHandler::ActivateLocation(const std::string& name) {
    if (!ValidateLocationName(_configBindingService, name, "activate")) return;
    Activate(FindOrCreate(name));
    SetLocationInfo();
}

void SPSMultiLocationHandler::DeactivateLocation(const std::string& name) {
    if (GetActiveLocations().size() == 1) return Log::Warning("Cannot deactivate the last active location");
    if (!ValidateLocationName(_configBindingService, name, "deactivate")) return;

    SPSLocationHandler* const handler = Find(name);
    if (!handler) throw KeyError(NoHandlerFor(name));
    handler->SetActive(false);
    _currentLocation = std::ranges::find_if(_locationHandlers, &SPSLocationHandler::IsActive)->get();
    SetLocationInfo();
}

SPSLocationHandler& SPSMultiLocationHandler::GetLocationHandler(std::string_view name) const {
    SPSLocationHandler* const handler = Find(name);
    if (!handler) throw NullReferenceError(NoHandlerFor(name));
    return *handler;
}

std::vector<ILocationHandler*> SPSMultiLocationHandler::GetActiveLocations() const {
    std::vector<ILocationHandler*> active;
    for (const auto& handler : _locationHandlers) {
        if (handler->IsActive()) active.push_back(handler.get());
    }
    return active;
}

Json SPSMultiLocationHandler::GetLocationInfo() const {
    Json info = Json::Object();
    for (const auto& handler : _locationHandlers) {
        if (handler->IsActive()) info.Set(handler->GetLocationName(), handler->GetSettingsJObject());
    }
    return info;
}

void SPSMultiLocationHandler::OnCameraPoseEstimation(std::string_view locationName, const RawPredictionData& estimate) {
    if (!ARSession::IsTracking()) return;
    Log::Info("OnCameraPoseEstimation for {}", locationName);

    const std::scoped_lock lock(_handlersMutex);
    if (SPSLocationHandler* const handler = Find(locationName)) {
        handler->OnCameraPoseEstimation(estimate);
    } else {
        Log::Warning(NoHandlerFor(locationName));
    }
}

void SPSMultiLocationHandler::Update() {
    for (const auto& handler : _locationHandlers) handler->Update();
}

void SPSMultiLocationHandler::DestroyAnchors() {
    for (const auto& handler : _locationHandlers) Destroy(handler->GetLocalizedSceneObject());
}

void SPSMultiLocationHandler::ActivateStartLocations() {
    for (const SPSLocation& location : _configSettings.locationList) {
        if (location.isActiveAtStart) Activate(CreateLocationHandler(location.locationName));
    }
    if (!_currentLocation || _currentLocation->GetLocationName().empty()) {
        throw Error("In the Location List, at least one location must be active at start");
    }
}

SPSLocationHandler* SPSMultiLocationHandler::Find(std::string_view name) const {
    const auto found = std::ranges::find(_locationHandlers, name, &SPSLocationHandler::GetLocationName);
    return found == _locationHandlers.end() ? nullptr : found->get();
}

SPSLocationHandler& SPSMultiLocationHandler::CreateLocationHandler(const std::string& name) {
    if (Find(name)) throw ArgumentError(fmt::format("The location '{}' is added twice", name));
    auto handler = std::make_unique<SPSLocationHandler>(
        name, _configSettings, _smootherFactory, [this] { _configBindingService.UpdateConfig(); },
        [this] { SetLocationInfo(); });

    const std::scoped_lock lock(_handlersMutex);
    return *_locationHandlers.emplace_back(std::move(handler));
}

SPSLocationHandler& SPSMultiLocationHandler::FindOrCreate(const std::string& name) {
    SPSLocationHandler* const known = Find(name);
    return known ? *known : CreateLocationHandler(name);
}

void SPSMultiLocationHandler::Activate(SPSLocationHandler& handler) {
    _currentLocation = &handler;
    handler.SetActive(true);
}

}  // namespace Orvane::Kelo::SPS
