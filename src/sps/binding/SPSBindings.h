#pragma once

#include <cstdint>
#include <string>

/// The native engine's localisation entry points, for the main thread. Each throws when it cannot be found.
/// The engine may call the handlers on threads of its own; what their arguments point to lasts only for the call.
namespace Orvane::Kelo::SPS::SPSBindings {

using LocalizationStartedHandler = void (*)();

/// Each keypoint is two integers, x then y, and has a descriptor of 256 floats.
using FeatureExtractionHandler = void (*)(const std::int32_t* keypoints, const float* descriptors,
                                          std::int32_t numKeyPoints, std::int32_t frameNumber);

/// Right-handed. The quaternion has w first, and the camera's transform is 4 x 4 in column order.
using CameraPoseEstimationHandler = void (*)(const float* position, const float* quaternion,
                                             std::int32_t numTotalPoints, std::int32_t numMatchedPoints,
                                             std::int32_t numInliers, const std::int32_t* cameraPoseIndices,
                                             std::int32_t numCameraPoses, const float* cameraTransform,
                                             const char* locationName, std::int32_t isValid, std::int32_t frameNumber);

void Feature_SetLocalizationStartedHandler(LocalizationStartedHandler handler);
void Feature_SetFeatureExtractionHandler(FeatureExtractionHandler handler);
void Feature_SetCameraPoseEstimationHandler(CameraPoseEstimationHandler handler);

/// The two arrays, of 3 and 4 floats a pose, stay the engine's: copy them at once.
void Feature_GetDBCameraPoses(const std::string& locationName, const float*& positions, const float*& quaternions,
                              std::int32_t& count);

void Feature_SetAsync(bool async);

void Config_Update(const std::string& configName, const std::string& settings);

}  // namespace Orvane::Kelo::SPS::SPSBindings
