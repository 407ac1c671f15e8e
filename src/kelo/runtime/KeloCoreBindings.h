#pragma once

#include <cstdint>
#include <string>

/// One wrapper for each entry point of the native engine's C API. They are for the main thread, and throw
/// `NativeLibraryError` when the library or the entry point is missing. The callbacks may come on any thread.
namespace Orvane::Kelo::Core::KeloCoreBindings {

using KeloLoggingCallback = void (*)(const char* message);
using KeloMetricHandler = void (*)(const char* jsonString);

void CreateKeloInternal();
void StartKeloInternal();
void UpdateInternal(float deltaTime);
void PauseKeloInternal();
void UnpauseKeloInternal();
void StopKeloInternal();
void DestroyKeloInternal();
void OnApplicationSuspended();
void OnApplicationResume();
void UseSkipRuntimeManagement();
void DisableRuntimeManagement();

void SetARSessionPointerInternal(void* pointer);
void RegisterModel(const std::string& configName, const std::string& settings);
void FrameDataARGB8888(const std::uint8_t* bytes, std::uint32_t width, std::uint32_t height);
void FrameDataRGBA8888(const std::uint8_t* bytes, std::uint32_t width, std::uint32_t height);
void FrameDataYCbCr888(const std::uint8_t* bytes, std::uint32_t width, std::uint32_t height);

void EnablePlatformLogging();
void DisablePlatformLogging();
void SetKeloLoggingCallback(KeloLoggingCallback callback);
void RegisterMetricsCallback(KeloMetricHandler callback);

void StartProfiler();
void StopProfiler();
void WriteProfileToFile(const std::string& fileName);
void WriteProfileToLog();

}  // namespace Orvane::Kelo::Core::KeloCoreBindings
