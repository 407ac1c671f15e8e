#pragma once

#include <optional>

#include "sim/kelo/LibraryLog.h"
#include "sim/kelo/SpatialPositioningApi.h"
#include "sim/kelo/localiser/CallbackThread.h"
#include "sim/kelo/localiser/Features.h"
#include "sim/kelo/localiser/LocaliserConfig.h"
#include "sim/kelo/localiser/NativePose.h"
#include "sim/kelo/localiser/PoseEstimator.h"
#include "sim/phone/NativeSession.h"

namespace Sim::Kelo {

/// Behaves like a visual localiser without being one: a few times a second it reports where each active location
/// is, from the phone's true pose and the location's database. It runs once it has a session and someone to tell.
/// A model or a database that it lacks is a warning in the log, and no estimates come.
class Localiser {
public:
    /// Seconds from one picture to the next, before subsampling.
    static constexpr float PictureInterval = 0.1f;

    explicit Localiser(LibraryLog& log) : _log(log) {}

    /// Ignores a configuration that is not about localising.
    void Configure(std::string_view name, std::string_view settings);
    void SetAsync(bool async);

    void Tick(float seconds, const NativeSession& session);

    /// Good until the next call.
    const NativePoseList& DatabaseCameras(std::string_view locationName);

    Orvane_LocalizationStartedHandler onStarted = nullptr;
    Orvane_FeatureExtractionHandler onFeatures = nullptr;
    Orvane_CameraPoseEstimationHandler onEstimate = nullptr;

private:
    struct Location {
        LocationConfig config;
        LocationDatabase database;
        PoseEstimator estimator = {};
    };

    void Load();
    bool IsDue(const Location& location) const { return _pictureNumber % location.config.subsampleRate == 0; }

    void ExaminePicture();
    void ReportFeatures();
    void ReportEstimate(Location& location);
    void ChooseImages(const Location& location);

    LibraryLog& _log;
    LocaliserConfig _config;
    bool _mustLoad = false;
    std::vector<Location> _locations;

    bool _hasStarted = false;
    float _sinceLastPicture = 0;
    std::int32_t _pictureNumber = 0;
    /// The phone as it was for the latest picture.
    NativeSession _picture;

    Features _features;
    std::vector<std::int32_t> _imageIndices;
    NativePoseList _databaseCameras;

    std::optional<CallbackThread> _thread;
};

}  // namespace Sim::Kelo
