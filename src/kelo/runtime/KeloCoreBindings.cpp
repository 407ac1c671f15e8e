/*
 * Turns typed C++ calls into calls of the engine's C functions, found by name. Each wrapper goes
 * through `CallKelo`, which looks the function up on first use, keeps its address and casts it to
 * a signature deduced from the arguments. The parameter types here therefore decide how the C
 * function is called, and no compiler check compares them with the library. The wrappers keep no
 * state and pass no result back.
 */
#include "kelo/runtime/KeloCoreBindings.h"

#include "kelo/runtime/KeloLibrary.h"

namespace Orvane::Kelo::Core::KeloCoreBindings {

// The name is a template argument, so each entry point has its own stored address. A name that is
// wrong still compiles and throws only when the wrapper is called.
void CreateKeloInternal() {
    CallKelo<"Orvane_CAPI_CreateKelo">();
}

void StartKeloInternal() {
    CallKelo<"Orvane_CAPI_StartKelo">();
}

void UpdateInternal(float deltaTime) {
    CallKelo<"Orvane_CAPI_Update">(deltaTime);
}

void PauseKeloInternal() {
    CallKelo<"Orvane_CAPI_PauseKelo">();
}

void UnpauseKeloInternal() {
    CallKelo<"Orvane_CAPI_UnpauseKelo">();
}

void StopKeloInternal() {
    CallKelo<"Orvane_CAPI_StopKelo">();
}

void DestroyKeloInternal() {
    CallKelo<"Orvane_CAPI_DestroyKelo">();
}

void OnApplicationSuspended() {
    CallKelo<"Orvane_CAPI_OnApplicationSuspended">();
}

void OnApplicationResume() {
    CallKelo<"Orvane_CAPI_OnApplicationResume">();
}

void UseSkipRuntimeManagement() {
    CallKelo<"Orvane_CAPI_UseSkipRuntimeManagement">();
}

void DisableRuntimeManagement() {
    CallKelo<"Orvane_CAPI_DisableRuntimeManagement">();
}

void SetARSessionPointerInternal(void* pointer) {
    CallKelo<"Orvane_CAPI_SetARSessionPointer">(pointer);
}

void RegisterModel(const std::string& configName, const std::string& settings) {
    // `c_str()` makes the deduced type `const char*`; a `std::string` could not cross the C
    // interface. Both pointers are good only while the caller's strings live unchanged.
    CallKelo<"Orvane_CAPI_UpdateConfig">(configName.c_str(), settings.c_str());
}

void FrameDataARGB8888(const std::uint8_t* bytes, std::uint32_t width, std::uint32_t height) {
    // No byte count goes along, so the buffer must hold all the pixels that `width` and `height`
    // promise.
    CallKelo<"Orvane_CAPI_FrameData_ARGB8888">(bytes, width, height);
}

void FrameDataRGBA8888(const std::uint8_t* bytes, std::uint32_t width, std::uint32_t height) {
    CallKelo<"Orvane_CAPI_FrameData_RGBA8888">(bytes, width, height);
}

void FrameDataYCbCr888(const std::uint8_t* bytes, std::uint32_t width, std::uint32_t height) {
    CallKelo<"Orvane_CAPI_FrameData_YCbCr888">(bytes, width, height);
}

void EnablePlatformLogging() {
    CallKelo<"Orvane_CAPI_EnablePlatformLogging">();
}

void DisablePlatformLogging() {
    CallKelo<"Orvane_CAPI_DisablePlatformLogging">();
}

void SetKeloLoggingCallback(KeloLoggingCallback callback) {
    // A plain function pointer, with no room for an object: the handler has to find its state by
    // itself.
    CallKelo<"Orvane_CAPI_SetLoggingCallback">(callback);
}

void RegisterMetricsCallback(KeloMetricHandler callback) {
    CallKelo<"Orvane_CAPI_RegisterMetricsCallback">(callback);
}

void StartProfiler() {
    CallKelo<"Orvane_CAPI_StartProfiler">();
}

void StopProfiler() {
    CallKelo<"Orvane_CAPI_StopProfiler">();
}

void WriteProfileToFile(const std::string& fileName) {
    CallKelo<"Orvane_CAPI_WriteProfileToFile">(fileName.c_str());
}

void WriteProfileToLog() {
    CallKelo<"Orvane_CAPI_WriteProfileToLog">();
}

}  // namespace Orvane::Kelo::Core::KeloCoreBindings
