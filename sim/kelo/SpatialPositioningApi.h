#pragma once

#include <cstdint>

/// The localisation part of lib_Kelo.so's C API, for an engine that runs. What a callback's arguments point to lasts
/// only for the call, and a callback does not call the library.
#pragma GCC visibility push(default)
extern "C" {

using Orvane_LocalizationStartedHandler = void (*)();

/// Each keypoint is a pixel's x and y, and has a descriptor of 256 floats.
using Orvane_FeatureExtractionHandler = void (*)(const std::int32_t* keypoints, const float* descriptors,
                                                 std::int32_t numKeyPoints, std::int32_t frameNumber);

/// `position` and `quaternion` (w first) take the location to the camera. `cameraTransform` is where the AR session
/// had the camera's sensor then, 4 x 4 in column order. The indices are those of the database's pictures that were
/// used.
using Orvane_CameraPoseEstimationHandler = void (*)(const float* position, const float* quaternion,
                                                    std::int32_t numTotalPoints, std::int32_t numMatchedPoints,
                                                    std::int32_t numInliers, const std::int32_t* cameraPoseIndices,
                                                    std::int32_t numCameraPoses, const float* cameraTransform,
                                                    const char* locationName, std::int32_t isValid,
                                                    std::int32_t frameNumber);

void Orvane_SpatialPositioning_Feature_SetLocalizationStartedHandler(Orvane_LocalizationStartedHandler handler);
void Orvane_SpatialPositioning_Feature_SetFeatureExtractionHandler(Orvane_FeatureExtractionHandler handler);
void Orvane_SpatialPositioning_Feature_SetCameraPoseEstimationHandler(Orvane_CameraPoseEstimationHandler handler);

/// The poses of an active location's pictures, 3 and 4 floats each, good until the next call; none for another.
void Orvane_SpatialPositioning_Feature_GetDBCameraPoses(const char* locationName, const float** positions,
                                                        const float** quaternions, std::int32_t* count);

/// Whether the callbacks come on a thread of the library's own, or on the one that ticks.
void Orvane_SpatialPositioning_Feature_SetAsync(std::int32_t async);
}
#pragma GCC visibility pop
