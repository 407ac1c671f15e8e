/*
 * Turns the phone's true pose into the callbacks of a localiser. A configuration only changes
 * `_config` and may ask for a load, which `Tick` does once there is an estimate handler. `Tick`
 * then takes at most one picture a call and has it examined if some location is due, on its own
 * thread or on `_thread`. `_picture`, `_features` and `_imageIndices` need no lock for that,
 * because `Tick` waits until the examination is over.
 */
#include "sim/kelo/localiser/Localiser.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

namespace Sim::Kelo {

using namespace Engine;

void Localiser::Configure(std::string_view name, std::string_view settings) {
    if (name == "NNModels") {
        // Asks for no load: a model that comes after the locations have loaded counts from the
        // next "SpatialPositioningSystem" text on.
        _config.AddModel(settings);
    } else if (name == "SpatialPositioningSystem") {
        _config.Update(settings);
        _mustLoad = true;
    }
}

void Localiser::SetAsync(bool async) {
    _thread.reset();
    if (async) _thread.emplace([this] { ExaminePicture(); });
}

void Localiser::Tick(float seconds, const NativeSession& session) {
    if (!onEstimate) return;
    // The flag is cleared first, so a location that fails is not tried again on every tick.
    if (std::exchange(_mustLoad, false)) Load();

    _sinceLastPicture += seconds;
    if (_sinceLastPicture < PictureInterval) return;
    // Keeps the remainder but drops whole intervals: after 0.35 seconds there is one picture, and
    // about 0.05 is carried over.
    _sinceLastPicture = std::fmod(_sinceLastPicture, PictureInterval);
    ++_pictureNumber;
    if (std::ranges::none_of(_locations, [this](const Location& location) { return IsDue(location); })) return;

    _picture = session;
    if (_thread) {
        _thread->Run();
    } else {
        ExaminePicture();
    }
}

const NativePoseList& Localiser::DatabaseCameras(std::string_view locationName) {
    _databaseCameras = {};
    const auto location = std::ranges::find(_config.activeLocations, locationName, &LocationConfig::name);
    if (location != _config.activeLocations.end()) {
        const LocationDatabase database = LocationDatabase::Read(location->databaseFolder);
        // The database has cameras in the location's space, and the conversion wants the location
        // in the camera's.
        for (const Pose& camera : database.cameras) _databaseCameras.Add(ToNativePose(camera.Inverse()));
    }
    return _databaseCameras;
}

void Localiser::Load() {
    _locations.clear();
    for (const LocationConfig& location : _config.activeLocations) {
        // Each location is tried by itself, so a damaged database costs only that one. A missing
        // model costs them all.
        try {
            _config.CheckModels();
            _locations.push_back({location, LocationDatabase::Read(location.databaseFolder)});
            _imageIndices.reserve(_locations.back().database.cameras.size());
        } catch (const std::runtime_error& error) {
            _log.Warning(fmt::format("{} cannot be localised: {}", location.name, error.what()));
        }
    }
}

void Localiser::ExaminePicture() {
    if (!std::exchange(_hasStarted, true) && onStarted) onStarted();
    if (onFeatures) ReportFeatures();
    if (_config.runFeatureExtractionOnly) return;
    for (Location& location : _locations) {
        if (IsDue(location)) ReportEstimate(location);
    }
}

void Localiser::ReportFeatures() {
    _features.Clear();
    if (_picture.canLocalise) {
        for (const Location& location : _locations) _features.Extract(location.database, _picture.cameraInVenue);
    }
    onFeatures(_features.keypoints.data(), _features.descriptors.data(), _features.Count(), _pictureNumber);
}

void Localiser::ReportEstimate(Location& location) {
    // Without sight the estimator is not asked and keeps its evidence, but the callback still
    // comes, with an invalid estimate.
    const bool canSee = _picture.isTracking && _picture.canLocalise;
    const Estimate estimate =
        canSee ? location.estimator.Locate(location.database, _picture.cameraInVenue) : Estimate();
    const NativePose pose = ToNativePose(estimate.locationInCamera);
    const std::array<float, 16> cameraTransform = ToNativeTransform(_picture.cameraInSession);
    ChooseImages(location);

    onEstimate(pose.position.data(), pose.quaternion.data(), estimate.numTotalPoints, estimate.numMatchedPoints,
               estimate.numInliers, _imageIndices.data(), static_cast<std::int32_t>(_imageIndices.size()),
               cameraTransform.data(), location.config.name.c_str(), estimate.isValid, _pictureNumber);
}

void Localiser::ChooseImages(const Location& location) {
    const auto& [config, database, estimator] = location;
    _imageIndices = config.overrideImageIndices;
    if (!_imageIndices.empty()) return;

    const Vec3 facing = (database.origin.Inverse() * _picture.cameraInVenue).rotation * Axis::Forward;
    // The dot product of two directions is the cosine of the angle between them, so a smaller
    // angle gives a larger number. At 60 degrees the least is 0.5.
    const float leastAgreement = std::cos(glm::radians(config.filteringAngle));
    for (int i = 0; i < std::ssize(database.cameras); ++i) {
        // Takes the first that pass in the database's order, not the closest: if 0, 3 and 7 face
        // the right way and two are allowed, 0 and 3 are used.
        const bool passesFilter = std::ssize(_imageIndices) < config.numFilteringImages &&
                                  glm::dot(facing, database.cameras[i].rotation * Axis::Forward) >= leastAgreement;
        if (passesFilter || !config.enableFiltering) _imageIndices.push_back(i);
    }
}

}  // namespace Sim::Kelo
