#pragma once

#include <cstdint>
#include <span>

#include "kelo/events/Delegate.h"
#include "sps/binding/RawPredictionData.h"

/// Hears the native engine's localisation callbacks: it turns each estimate into our space, keeps the latest of each
/// location and passes the valid ones on. Listeners run on the engine's thread, and one that has been removed is no
/// longer running.
namespace Orvane::Kelo::SPS::CameraPoseHandler {

inline constexpr std::size_t DescriptorSize = 256;
inline constexpr std::size_t KeypointSize = 2;
inline constexpr std::size_t PositionSize = 3;
inline constexpr std::size_t QuaternionSize = 4;
inline constexpr std::size_t TransformSize = 16;

using PoseListener = Core::Delegate<std::string_view, const RawPredictionData&>;
/// The keypoints and their descriptors last only for the call.
using FeatureExtractionListener = Core::Delegate<std::span<const glm::ivec2>, std::span<const float>>;
using LocalizationStartedListener = Core::Delegate<>;

void InitializeCallbacks();

void RegisterOnCameraPoseUpdated(PoseListener listener);
void UnregisterOnCameraPoseUpdated(const PoseListener& listener);
void RegisterOnFeatureExtraction(FeatureExtractionListener listener);
void UnregisterOnFeatureExtraction(const FeatureExtractionListener& listener);
void RegisterOnLocalizationStarted(LocalizationStartedListener listener);
void DeregisterOnLocalizationStarted(const LocalizationStartedListener& listener);

/// The location's latest estimate. After an invalid one the counts are 0 and the poses the identity; before any, all
/// is 0.
RawPredictionData GetRawPredictionData(std::string_view location);
/// The listeners stay.
void ResetCachedValues();

/// As the engine has them: not converted to our space.
std::vector<Pose> GetCameraDBPoses(const std::string& locationName);

/// The pose of a native 4 x 4 transform, in our space.
Pose GetPoseData(const float* cameraTransform);

// What `InitializeCallbacks` gives the engine; `SPSBindings` describes their arguments.

void OnLocalizationStarted() noexcept;
void OnFeatureExtraction(const std::int32_t* keypoints, const float* descriptors, std::int32_t numKeyPoints,
                         std::int32_t frameNumber) noexcept;
/// An estimate that lacks an array, or has a number that is not finite, counts as invalid.
void OnCameraPoseEstimation(const float* position, const float* quaternion, std::int32_t numTotalPoints,
                            std::int32_t numMatchedPoints, std::int32_t numInliers,
                            const std::int32_t* cameraPoseIndices, std::int32_t numCameraPoses,
                            const float* cameraTransform, const char* locationName, std::int32_t isValid,
                            std::int32_t frameNumber) noexcept;

}  // namespace Orvane::Kelo::SPS::CameraPoseHandler
