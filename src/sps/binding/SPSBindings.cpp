/*
 * Forwards each call to the native function named in the template argument, with C++ arguments
 * turned into plain C ones.
 */
#include "sps/binding/SPSBindings.h"

#include "kelo/runtime/KeloLibrary.h"

namespace Orvane::Kelo::SPS::SPSBindings {

using Core::CallKelo;

void Feature_SetLocalizationStartedHandler(LocalizationStartedHandler handler) {
    CallKelo<"Orvane_SpatialPositioning_Feature_SetLocalizationStartedHandler">(handler);
}

void Feature_SetFeatureExtractionHandler(FeatureExtractionHandler handler) {
    CallKelo<"Orvane_SpatialPositioning_Feature_SetFeatureExtractionHandler">(handler);
}

void Feature_SetCameraPoseEstimationHandler(CameraPoseEstimationHandler handler) {
    CallKelo<"Orvane_SpatialPositioning_Feature_SetCameraPoseEstimationHandler">(handler);
}

void Feature_GetDBCameraPoses(const std::string& locationName, const float*& positions, const float*& quaternions,
                              std::int32_t& count) {
    // The engine gets the addresses of the caller's variables and fills them in. What it does not
    // write keeps its earlier value, so callers set them to null and 0 first.
    CallKelo<"Orvane_SpatialPositioning_Feature_GetDBCameraPoses">(locationName.c_str(), &positions, &quaternions,
                                                                   &count);
}

void Feature_SetAsync(bool async) {
    // The flag crosses as a 32-bit integer, 1 or 0.
    CallKelo<"Orvane_SpatialPositioning_Feature_SetAsync">(std::int32_t{async});
}

void Config_Update(const std::string& configName, const std::string& settings) {
    // Both texts are borrowed from the caller's strings, which live until the call returns.
    CallKelo<"Orvane_CAPI_UpdateConfig">(configName.c_str(), settings.c_str());
}

}  // namespace Orvane::Kelo::SPS::SPSBindings
