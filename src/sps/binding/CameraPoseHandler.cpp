/*
 * Checks and converts what the native engine reports and passes it to listeners. The listeners and
 * the cached estimates live in two global objects, which the engine's threads and the callers
 * share. A valid estimate is converted, cached and then announced; an invalid one replaces the
 * cached estimate and is not announced. `InitializeCallbacks` has to come first, since it makes
 * both objects before the engine gets a handler to call.
 */
#include "sps/binding/CameraPoseHandler.h"

#include <cmath>
#include <map>
#include <mutex>

#include <glm/gtc/type_ptr.hpp>

#include "ar/tracking/PoseConversions.h"
#include "kelo/events/ThreadSafeEvent.h"
#include "sps/Poses.h"
#include "sps/binding/SPSBindings.h"

namespace Orvane::Kelo::SPS::CameraPoseHandler {
namespace {

struct Listeners {
    Core::ThreadSafeEvent<std::string_view, const RawPredictionData&> onCameraPoseUpdated;
    Core::ThreadSafeEvent<std::span<const glm::ivec2>, std::span<const float>> onFeatureExtraction;
    Core::ThreadSafeEvent<> onLocalizationStarted;
};

/// The latest estimate of each location, for any thread. Only a location's first estimate allocates.
class PredictionCache {
public:
    // The copy is made under the lock, so a `Store` on another thread cannot change it halfway. An
    // unknown location gets zero poses, whose rotation is all 0 and so no usable rotation; the
    // counts are 0 too.
    RawPredictionData Get(std::string_view location) const {
        const std::scoped_lock lock(_mutex);
        const auto found = _latest.find(location);
        return found == _latest.end() ? RawPredictionData{ZeroPose, ZeroPose} : found->second;
    }

    // A known location is overwritten in place, which needs no new key.
    void Store(std::string_view location, const RawPredictionData& estimate) {
        const std::scoped_lock lock(_mutex);
        if (const auto found = _latest.find(location); found != _latest.end()) {
            found->second = estimate;
        } else {
            _latest.emplace(location, estimate);
        }
    }

    void Clear() {
        const std::scoped_lock lock(_mutex);
        _latest.clear();
    }

private:
    mutable std::mutex _mutex;
    // `std::less<>` lets `find` compare a `string_view` with the keys without building a string
    // first.
    std::map<std::string, RawPredictionData, std::less<>> _latest;
};

// A null array counts as not finite, and the test comes before the first read, so callers need no
// null check of their own.
bool AreFinite(const float* numbers, std::size_t count) {
    return numbers && std::all_of(numbers, numbers + count, [](float number) { return std::isfinite(number); });
}

bool IsFinite(const Pose& pose) {
    return AreFinite(glm::value_ptr(pose.position), PositionSize) &&
           AreFinite(glm::value_ptr(pose.rotation), QuaternionSize);
}

// The input has w first, as the constructor takes it: 1, 0, 0, 0 is no rotation. Copying the
// memory would mix up the parts, because glm by default stores x first. Nothing is converted to
// our space here.
Pose ReadPose(const float* position, const float* quaternionWFirst) {
    return {glm::make_vec3(position),
            Quat(quaternionWFirst[0], quaternionWFirst[1], quaternionWFirst[2], quaternionWFirst[3])};
}

// All 3 + 4 + 16 numbers are checked before any is converted. The counts stay 0 for the caller to
// fill in.
std::optional<RawPredictionData> ReadEstimate(const float* position, const float* quaternion,
                                              const float* cameraTransform) {
    if (!AreFinite(position, PositionSize) || !AreFinite(quaternion, QuaternionSize) ||
        !AreFinite(cameraTransform, TransformSize)) {
        return std::nullopt;
    }
    // The order is that of the struct's members: the mesh pose comes from the position and
    // quaternion, the parent pose from the camera's transform.
    const RawPredictionData estimate{
        AR::LocalizationUtilities::SetTransformFromLocalization(ReadPose(position, quaternion)),
        AR::LocalizationUtilities::SetParentPose(GetPoseData(cameraTransform))};
    // Numbers that are finite but vast overflow on the way.
    return IsFinite(estimate.WorldPose()) ? std::optional(estimate) : std::nullopt;
}

}  // namespace

void InitializeCallbacks() {
    // Only the main thread may make these.
    Global<Listeners>();
    Global<PredictionCache>();

    // The handlers go in last: from here on the engine may call them from its own threads, where
    // the two objects must not be made.
    SPSBindings::Feature_SetLocalizationStartedHandler(OnLocalizationStarted);
    SPSBindings::Feature_SetFeatureExtractionHandler(OnFeatureExtraction);
    SPSBindings::Feature_SetCameraPoseEstimationHandler(OnCameraPoseEstimation);
}

void RegisterOnCameraPoseUpdated(PoseListener listener) {
    Global<Listeners>().onCameraPoseUpdated.Add(std::move(listener));
}

// Remove a listener before destroying what it uses, since until then the engine's thread may be
// running it.
void UnregisterOnCameraPoseUpdated(const PoseListener& listener) {
    Global<Listeners>().onCameraPoseUpdated.Remove(listener);
}

void RegisterOnFeatureExtraction(FeatureExtractionListener listener) {
    Global<Listeners>().onFeatureExtraction.Add(std::move(listener));
}

void UnregisterOnFeatureExtraction(const FeatureExtractionListener& listener) {
    Global<Listeners>().onFeatureExtraction.Remove(listener);
}

void RegisterOnLocalizationStarted(LocalizationStartedListener listener) {
    Global<Listeners>().onLocalizationStarted.Add(std::move(listener));
}

void DeregisterOnLocalizationStarted(const LocalizationStartedListener& listener) {
    Global<Listeners>().onLocalizationStarted.Remove(listener);
}

RawPredictionData GetRawPredictionData(std::string_view location) {
    return Global<PredictionCache>().Get(location);
}

// An estimate that the engine is delivering meanwhile can still be stored just after the clearing.
void ResetCachedValues() {
    Global<PredictionCache>().Clear();
}

// The result is empty when either array is null or the count is not above 0.
std::vector<Pose> GetCameraDBPoses(const std::string& locationName) {
    const float* positions = nullptr;
    const float* quaternions = nullptr;
    std::int32_t count = 0;
    SPSBindings::Feature_GetDBCameraPoses(locationName, positions, quaternions, count);

    std::vector<Pose> poses;
    if (!positions || !quaternions) return poses;
    for (int i = 0; i < count; ++i) {
        // Pose 2, for example, takes floats 6 to 8 of the positions and 8 to 11 of the
        // quaternions. Each is copied at once because the arrays stay the engine's.
        poses.push_back(ReadPose(positions + i * PositionSize, quaternions + i * QuaternionSize));
    }
    return poses;
}

// Reads 16 floats with no null check; `ReadEstimate` has made that check before it calls this.
Pose GetPoseData(const float* cameraTransform) {
    const Mat4 matrix = glm::make_mat4(cameraTransform);
    return {AR::MatrixConverter::GetPosition(matrix), AR::MatrixConverter::GetRotation(matrix)};
}

// An exception that left a `noexcept` function would end the program, so the whole body of each
// callback runs inside `Guarded`.
void OnLocalizationStarted() noexcept {
    Guarded("the localisation-started callback", [] { Global<Listeners>().onLocalizationStarted(); });
}

void OnFeatureExtraction(const std::int32_t* keypoints, const float* descriptors, std::int32_t numKeyPoints,
                         std::int32_t /*frameNumber*/) noexcept {
    Guarded("the feature-extraction callback", [&] {
        auto& listeners = Global<Listeners>().onFeatureExtraction;
        // Without listeners there is no need to build the list of points.
        if (!listeners.HasListeners()) return;

        // A missing array or a negative count becomes 0, and the listeners are then called with
        // two empty spans. With 3 keypoints they get 3 points and 768 floats.
        const std::size_t count = keypoints && descriptors ? std::max(numKeyPoints, 0) : 0;
        std::vector<glm::ivec2> points(count);
        for (std::size_t i = 0; i < count; ++i) points[i] = glm::make_vec2(keypoints + i * KeypointSize);
        listeners(points, {descriptors, count * DescriptorSize});
    });
}

void OnCameraPoseEstimation(const float* position, const float* quaternion, std::int32_t numTotalPoints,
                            std::int32_t numMatchedPoints, std::int32_t numInliers,
                            const std::int32_t* cameraPoseIndices, std::int32_t numCameraPoses,
                            const float* cameraTransform, const char* locationName, std::int32_t isValid,
                            std::int32_t /*frameNumber*/) noexcept {
    Guarded("the camera-pose callback", [&] {
        if (!locationName) return Log::Error("Location name for camera pose estimation is null");

        // The indices are not used further, but a positive count without its array marks the
        // estimate as invalid. A null array with a count of 0 is accepted.
        const bool lacksIndices = numCameraPoses > 0 && !cameraPoseIndices;
        auto estimate = isValid && !lacksIndices ? ReadEstimate(position, quaternion, cameraTransform) : std::nullopt;
        if (!estimate) return Global<PredictionCache>().Store(locationName, {});

        estimate->NumInliers = numInliers;
        estimate->NumMatchedPoints = numMatchedPoints;
        estimate->NumTotalPoints = numTotalPoints;
        // Storing comes first, so that a listener can already read this estimate through
        // `GetRawPredictionData`. `Store` has released its lock by then, so that read does not
        // deadlock.
        Global<PredictionCache>().Store(locationName, *estimate);
        Global<Listeners>().onCameraPoseUpdated(locationName, *estimate);
    });
}

}  // namespace Orvane::Kelo::SPS::CameraPoseHandler
