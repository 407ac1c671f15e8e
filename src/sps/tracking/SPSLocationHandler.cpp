/*
 * Carries one location's pose estimates to its anchor in the scene. OnCameraPoseEstimation sifts
 * the estimates and feeds the smoother, and Update puts the smoothed pose on the anchor. Most
 * setters store a value and then run one of two callbacks from the constructor. The mutex keeps
 * the smoother from being swapped or reset while an estimate is being fed to it.
 */
#include "sps/tracking/SPSLocationHandler.h"

#include "sps/binding/CameraPoseHandler.h"
#include "sps/config/LocationFolders.h"

namespace Orvane::Kelo::SPS {

// The later initialisers read the member _locationName, because the parameter has been moved from
// by then.
SPSLocationHandler::SPSLocationHandler(std::string locationName, const SPSConfigSettings& configSettings,
                                       const SmootherFactory& smootherFactory, std::function<void()> configUpdate,
                                       std::function<void()> setLocationInfo)
    : _locationName(std::move(locationName)),
      _configSettings(configSettings),
      _smootherFactory(smootherFactory),
      _configUpdate(std::move(configUpdate)),
      _setLocationInfo(std::move(setLocationInfo)),
      _perLocationSettings(configSettings.InstantiateLocationSettings(_locationName)),
      _smoother(smootherFactory.Create(_perLocationSettings.smootherType)),
      _localizedSceneObject(CreateObject(_locationName + std::string(LocalizationPoseName))) {}

std::vector<Pose> SPSLocationHandler::GetDatabaseCameraPoses() const {
    return CameraPoseHandler::GetCameraDBPoses(_locationName);
}

std::string SPSLocationHandler::GetDatabaseFolderPath() const {
    return LocalLocationFolder(_locationName);
}

Json SPSLocationHandler::GetSettingsJObject() const {
    Json settings = WriteValue(_perLocationSettings);
    // The path is worked out from the location's name on each call, not stored with the settings.
    settings.Set("databaseFolderPath", GetDatabaseFolderPath());
    return settings;
}

// OnCameraPoseEstimation reads the threshold under the same mutex. The inner block releases it
// before the callback, which therefore cannot run into a lock still held here.
void SPSLocationHandler::SetNumInliersThreshold(int threshold) {
    {
        const std::scoped_lock lock(_mutex);
        _perLocationSettings.numInliersThreshold = threshold;
    }
    _configUpdate();
}

void SPSLocationHandler::SetSubsampleRate(int rate) {
    _perLocationSettings.subsampleRate = rate;
    _setLocationInfo();
}

void SPSLocationHandler::SetOverrideImageIndices(std::vector<int> indices) {
    _perLocationSettings.overrideImageIndices = std::move(indices);
    _setLocationInfo();
}

void SPSLocationHandler::SetEnableFiltering(bool enable) {
    _perLocationSettings.enableFiltering = enable;
    _setLocationInfo();
}

void SPSLocationHandler::SetFilteringAngle(float degrees) {
    _perLocationSettings.filteringAngle = degrees;
    _setLocationInfo();
}

void SPSLocationHandler::SetNumFilteringImages(int count) {
    _perLocationSettings.numFilteringImages = count;
    _setLocationInfo();
}

void SPSLocationHandler::SetSmoother(SmootherType type) {
    const std::scoped_lock lock(_mutex);
    // Create throws for a type without a smoother. As it runs before either assignment, the old
    // smoother and its type then both stay. The new smoother knows none of the earlier estimates.
    _smoother = _smootherFactory.Create(type);
    _perLocationSettings.smootherType = type;
}

// Both changes are made under one lock, so no estimate can slip in between the reset and the new
// count.
void SPSLocationHandler::ResetSmoother() {
    const std::scoped_lock lock(_mutex);
    _predictionsToIgnore = _configSettings.predictionsToIgnoreAfterReset;
    _smoother->Reset();
}

void SPSLocationHandler::SetActive(bool active) {
    {
        const std::scoped_lock lock(_mutex);
        _isActive = active;
        // Forgets the old estimates, so that a location switched on again does not start from
        // where it was last seen.
        if (!active) _smoother->Reset();
    }
    // Outside the lock: this runs the hooks of whatever stands on the anchor.
    _localizedSceneObject->SetActive(active);
}

void SPSLocationHandler::OnCameraPoseEstimation(const RawPredictionData& estimate) {
    const std::scoped_lock lock(_mutex);
    // Comes before the countdown, so estimates that arrive while the location is inactive do not
    // use it up.
    if (!_isActive) return;
    if (_predictionsToIgnore > 0) {
        // Counts down whatever the number of inliers, so a weak estimate uses up a turn too.
        --_predictionsToIgnore;
    } else if (estimate.NumInliers > _perLocationSettings.numInliersThreshold) {
        _smoother->SetRawPredictionData(estimate.WorldPose(), estimate.NumInliers);
    }
}

void SPSLocationHandler::Update() {
    if (!_isActive) return;
    // Each call can move the smoothing on by a step, so calling Update twice in a frame would make
    // the anchor settle faster.
    const Pose pose = GetSmoother()->GetCurrentPose();
    // The anchor has no parent, so its local pose is the world pose that the smoother works in.
    _localizedSceneObject->SetLocalPosition(pose.position);
    _localizedSceneObject->SetLocalRotation(pose.rotation);
}

RawPredictionData SPSLocationHandler::Latest() const {
    return CameraPoseHandler::GetRawPredictionData(_locationName);
}

}  // namespace Orvane::Kelo::SPS
