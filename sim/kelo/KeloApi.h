#pragma once

#include <cstdint>

/// The C API of lib_Kelo.so. Calls come from one thread; texts and pixels need to last only for the call.
#pragma GCC visibility push(default)
extern "C" {

using Orvane_TextCallback = void (*)(const char* text);

// At any time.
void Orvane_CAPI_SetLoggingCallback(Orvane_TextCallback callback);
/// Hears a JSON object for each second that the engine runs.
void Orvane_CAPI_RegisterMetricsCallback(Orvane_TextCallback callback);
void Orvane_CAPI_EnablePlatformLogging();
void Orvane_CAPI_DisablePlatformLogging();
void Orvane_CAPI_StartProfiler();
void Orvane_CAPI_StopProfiler();
void Orvane_CAPI_WriteProfileToFile(const char* fileName);
void Orvane_CAPI_WriteProfileToLog();

// In this order. There is one engine at a time.
void Orvane_CAPI_CreateKelo();
void Orvane_CAPI_StartKelo();
void Orvane_CAPI_StopKelo();
void Orvane_CAPI_DestroyKelo();

// While the engine exists: what becomes of a tick that is overlong. It is cut short, unless it is to be skipped or
// nothing is to be managed.
void Orvane_CAPI_UseSkipRuntimeManagement();
void Orvane_CAPI_DisableRuntimeManagement();

// While it runs.
void Orvane_CAPI_Update(float deltaTime);
void Orvane_CAPI_UpdateConfig(const char* configName, const char* settings);
/// `session` points to a `Sim::NativeSession`.
void Orvane_CAPI_SetARSessionPointer(void* session);
void Orvane_CAPI_FrameData_ARGB8888(const std::uint8_t* pixels, std::uint32_t width, std::uint32_t height);
void Orvane_CAPI_FrameData_RGBA8888(const std::uint8_t* pixels, std::uint32_t width, std::uint32_t height);
void Orvane_CAPI_FrameData_YCbCr888(const std::uint8_t* pixels, std::uint32_t width, std::uint32_t height);
void Orvane_CAPI_OnApplicationSuspended();
void Orvane_CAPI_OnApplicationResume();
void Orvane_CAPI_PauseKelo();
void Orvane_CAPI_UnpauseKelo();
}
#pragma GCC visibility pop
