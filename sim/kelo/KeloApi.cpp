/*
 * Passes each C call to the one Library, inside Enter or EnterOften, which turn a std::exception
 * into a reported failure. Created and Running guard the order of calls by throwing when there is
 * no engine or it is not running. Logging, metrics and the profiler are reached without either
 * check, so they work before an engine exists.
 */
#include "sim/kelo/KeloApi.h"

#include "sim/kelo/Library.h"

using namespace Sim::Kelo;

namespace {

std::string TextOf(const char* text) {
    // A std::string must not be built from a null pointer, so this is checked first.
    if (!text) throw Misuse("a text is null");
    return text;
}

void TakeFrame(std::string_view format, unsigned pixelSize, const std::uint8_t* pixels, std::uint32_t width,
               std::uint32_t height) {
    // The three pixel formats share this name in failure reports.
    EnterOften("FrameData", [&](Library& library) {
        // Called only for its check, which throws unless the engine runs.
        library.Running();
        if (!pixels) throw Misuse("the frame has no pixels");
        // The product starts as a std::size_t so that it is not worked out in 32 bits. A frame of
        // 1920 by 1080 with 4 bytes a pixel spans 8,294,400 bytes, so the rows must follow each
        // other without padding.
        library.profile.AddFrame(format, width, height, {pixels, std::size_t{width} * height * pixelSize});
    });
}

}  // namespace

void Orvane_CAPI_SetLoggingCallback(Orvane_TextCallback callback) {
    // A null callback turns this off, as the log tests it before each use.
    Enter("SetLoggingCallback", [&](Library& library) { library.log.SetCallback(callback); });
}

void Orvane_CAPI_RegisterMetricsCallback(Orvane_TextCallback callback) {
    Enter("RegisterMetricsCallback", [&](Library& library) { library.metricsCallback = callback; });
}

void Orvane_CAPI_EnablePlatformLogging() {
    Enter("EnablePlatformLogging", [](Library& library) { library.log.UsePlatformLog(true); });
}

void Orvane_CAPI_DisablePlatformLogging() {
    Enter("DisablePlatformLogging", [](Library& library) { library.log.UsePlatformLog(false); });
}

void Orvane_CAPI_StartProfiler() {
    // Ticks are counted in any case; this adds their time. The sum is not reset, so a second start
    // goes on from the first.
    Enter("StartProfiler", [](Library& library) { library.profile.isTiming = true; });
}

void Orvane_CAPI_StopProfiler() {
    Enter("StopProfiler", [](Library& library) { library.profile.isTiming = false; });
}

void Orvane_CAPI_WriteProfileToFile(const char* fileName) {
    // A null name or a file that cannot be written ends up as a failure in the profile and the
    // log.
    EnterOften("WriteProfileToFile", [&](Library& library) { library.profile.WriteTo(TextOf(fileName)); });
}

void Orvane_CAPI_WriteProfileToLog() {
    EnterOften("WriteProfileToLog", [](Library& library) { library.log.Info(library.profile.ToJson()); });
}

void Orvane_CAPI_CreateKelo() {
    Enter("CreateKelo", [](Library& library) { library.Create(); });
}

void Orvane_CAPI_StartKelo() {
    // Created rather than Running, since the engine does not run yet. A second start is refused
    // inside Start.
    Enter("StartKelo", [](Library& library) { library.Created().Start(); });
}

void Orvane_CAPI_StopKelo() {
    // Running does the checking here, as Stop itself accepts any state.
    Enter("StopKelo", [](Library& library) { library.Running().Stop(); });
}

void Orvane_CAPI_DestroyKelo() {
    Enter("DestroyKelo", [](Library& library) { library.Destroy(); });
}

void Orvane_CAPI_UseSkipRuntimeManagement() {
    // The choice belongs to the engine, not the library, so a newly created engine is back to
    // shortening.
    Enter("UseSkipRuntimeManagement", [](Library& library) { library.Created().longTicks = LongTicks::Skip; });
}

void Orvane_CAPI_DisableRuntimeManagement() {
    Enter("DisableRuntimeManagement", [](Library& library) { library.Created().longTicks = LongTicks::Keep; });
}

void Orvane_CAPI_Update(float deltaTime) {
    EnterOften("Update", [&](Library& library) { library.Tick(deltaTime); });
}

void Orvane_CAPI_UpdateConfig(const char* configName, const char* settings) {
    Enter("UpdateConfig", [&](Library& library) {
        // Recorded before the check for a running engine, so the profile shows a refused
        // configuration too. TextOf has also ruled out null by the time the raw pointers are used
        // below.
        library.profile.AddConfiguration(TextOf(configName), TextOf(settings));
        library.Running().Configure(configName, settings);
    });
}

void Orvane_CAPI_SetARSessionPointer(void* session) {
    // The cast checks nothing. SetSession refuses null and a wrong signature.
    Enter("SetARSessionPointer",
          [&](Library& library) { library.Running().SetSession(static_cast<const Sim::NativeSession*>(session)); });
}

void Orvane_CAPI_FrameData_ARGB8888(const std::uint8_t* pixels, std::uint32_t width, std::uint32_t height) {
    TakeFrame("ARGB8888", 4, pixels, width, height);
}

void Orvane_CAPI_FrameData_RGBA8888(const std::uint8_t* pixels, std::uint32_t width, std::uint32_t height) {
    TakeFrame("RGBA8888", 4, pixels, width, height);
}

void Orvane_CAPI_FrameData_YCbCr888(const std::uint8_t* pixels, std::uint32_t width, std::uint32_t height) {
    // Each pixel has all three bytes of its own, so 640 by 480 makes 921,600 bytes.
    TakeFrame("YCbCr888", 3, pixels, width, height);
}

void Orvane_CAPI_OnApplicationSuspended() {
    // Suspension and pausing are separate flags, and ticks count only when both are off.
    // Suspending twice is reported as a failure.
    Enter("OnApplicationSuspended", [](Library& library) { library.Running().SetSuspended(true); });
}

void Orvane_CAPI_OnApplicationResume() {
    Enter("OnApplicationResume", [](Library& library) { library.Running().SetSuspended(false); });
}

void Orvane_CAPI_PauseKelo() {
    Enter("PauseKelo", [](Library& library) { library.Running().SetPaused(true); });
}

void Orvane_CAPI_UnpauseKelo() {
    Enter("UnpauseKelo", [](Library& library) { library.Running().SetPaused(false); });
}
