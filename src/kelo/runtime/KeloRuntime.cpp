/*
 * Passes the runtime's calls on to the engine's C bindings and carries the engine's text back to
 * listeners. Calls go straight down, with log lines around the ones that change the engine's state
 * or logging. Text comes up through two free functions, given to the engine as callbacks, which
 * raise the events in the global `KeloEvents`. Text flows only when a listener has been added and
 * the matching `EnableDebugLogs` or `EnableMetricsLogs` has been called; the two may come in
 * either order.
 */
#include "kelo/runtime/KeloRuntime.h"

#include "ar/Prelude.h"
#include "kelo/events/ThreadSafeEvent.h"
#include "kelo/runtime/KeloCoreBindings.h"

namespace Orvane::Kelo::Core {
namespace {

// Global because the C callbacks bring no pointer to a runtime. The events are thread-safe since
// the engine may speak on one thread while listeners are added or removed on another.
struct KeloEvents {
    ThreadSafeEvent<std::string_view> OnLoggingCallback;
    ThreadSafeEvent<std::string_view> OnMetricsCallback;
};

// Runs on the engine's thread, called from C code that a listener's exception must not unwind
// through, hence `Guarded`.
void HandleLog(const char* message) {
    // "ready" reaches the listeners as "[Kelo] ready", and null as the bare prefix. They get a
    // view of a temporary string, so one that keeps the text must copy it.
    Guarded("a listener of the engine's log",
            [&] { Global<KeloEvents>().OnLoggingCallback(fmt::format("[Kelo] {}", message ? message : "")); });
}

void HandleMetrics(const char* jsonString) {
    // Without a prefix, which would spoil the JSON. Null becomes empty text, which a listener that
    // parses has to expect.
    Guarded("a listener of the engine's metrics",
            [&] { Global<KeloEvents>().OnMetricsCallback(jsonString ? jsonString : ""); });
}

}  // namespace

KeloRuntime::KeloRuntime() {
    // Made here, on the main thread, before any other thread can ask for them.
    Global<KeloEvents>();
}

void KeloRuntime::AddLoggingCallback(TextListener listener) {
    Global<KeloEvents>().OnLoggingCallback.Add(std::move(listener));
}

void KeloRuntime::RemoveLoggingCallback(const TextListener& listener) {
    Global<KeloEvents>().OnLoggingCallback.Remove(listener);
}

void KeloRuntime::AddMetricsCallback(TextListener listener) {
    Global<KeloEvents>().OnMetricsCallback.Add(std::move(listener));
}

void KeloRuntime::RemoveMetricsCallback(const TextListener& listener) {
    Global<KeloEvents>().OnMetricsCallback.Remove(listener);
}

void KeloRuntime::Create() {
    Log::Info("Attempting to Create Kelo Service.");
    // Throws when the library or entry point is missing, so the second log line appears only after
    // the call has returned. The other logged pairs work the same way.
    KeloCoreBindings::CreateKeloInternal();
    Log::Info("Kelo Service created.");
}

void KeloRuntime::Start() {
    Log::Info("Attempting to Start Kelo Service.");
    KeloCoreBindings::StartKeloInternal();
    Log::Info("Kelo Service started.");
}

void KeloRuntime::Pause() {
    Log::Info("Attempting to Pause Kelo Service.");
    KeloCoreBindings::PauseKeloInternal();
    Log::Info("Kelo Service paused.");
}

void KeloRuntime::Unpause() {
    Log::Info("Attempting to Unpause Kelo Service.");
    KeloCoreBindings::UnpauseKeloInternal();
    Log::Info("Kelo Service unpaused.");
}

void KeloRuntime::Stop() {
    Log::Info("Attempting to Stop Kelo Service.");
    KeloCoreBindings::StopKeloInternal();
    Log::Info("Kelo Service stopped.");
}

void KeloRuntime::Destroy() {
    Log::Info("Attempting to Destroy Kelo Service.");
    KeloCoreBindings::DestroyKeloInternal();
    Log::Info("Kelo Service destroyed.");
}

void KeloRuntime::Update(float deltaTime) {
    KeloCoreBindings::UpdateInternal(deltaTime);
}

// The span's length is not passed on, so the caller must make it fit: a 640 by 480 frame in
// ARGB8888 takes 640 * 480 * 4 = 1228800 bytes. The sizes become unsigned on the way, so a
// negative one would arrive as a huge number.
void KeloRuntime::SendFrameData(std::span<const std::uint8_t> bytes, int width, int height, FrameFormat format) {
    switch (format) {
        case FrameFormat::ARGB8888: return KeloCoreBindings::FrameDataARGB8888(bytes.data(), width, height);
        case FrameFormat::RGBA8888: return KeloCoreBindings::FrameDataRGBA8888(bytes.data(), width, height);
        case FrameFormat::YCbCr888: return KeloCoreBindings::FrameDataYCbCr888(bytes.data(), width, height);
    }
    // Each case returns, so only a number outside the enumeration gets here; its frame is dropped.
    Log::Error("Unsupported frame format");
}

void KeloRuntime::OnApplicationSuspended() {
    KeloCoreBindings::OnApplicationSuspended();
}

void KeloRuntime::OnApplicationResume() {
    KeloCoreBindings::OnApplicationResume();
}

void KeloRuntime::RegisterModel(const std::string& spec) {
    // Every spec goes under this one configuration name, whichever model it describes.
    KeloCoreBindings::RegisterModel("NNModels", spec);
}

void KeloRuntime::SetARSessionPointer(void* pointer) {
    Log::Info("Attempting to pass session pointer.");
    KeloCoreBindings::SetARSessionPointerInternal(pointer);
    Log::Info("Session Pointer Passed.");
}

void KeloRuntime::EnableDebugLogs() {
    Log::Info("Setting Logging Callback.");
    // Installs the same function each time, so repeating the call does not add a second route to
    // the listeners.
    KeloCoreBindings::SetKeloLoggingCallback(&HandleLog);
}

void KeloRuntime::EnableMetricsLogs() {
    Log::Info("Setting Metrics Callback.");
    KeloCoreBindings::RegisterMetricsCallback(&HandleMetrics);
    Log::Info("Metrics Callback set.");
}

void KeloRuntime::EnablePlatformLogging() {
    Log::Info("Enabling Platform Logging.");
    KeloCoreBindings::EnablePlatformLogging();
    Log::Info("Platform Logging Enabled.");
}

void KeloRuntime::DisablePlatformLogging() {
    Log::Info("Disabling Platform Logging.");
    KeloCoreBindings::DisablePlatformLogging();
    Log::Info("Platform Logging Disabled.");
}

void KeloRuntime::UseSkipRuntimeManagement() {
    KeloCoreBindings::UseSkipRuntimeManagement();
}

void KeloRuntime::UseDisableRuntimeManagement() {
    Log::Info("Attempting to disable Runtime Management.");
    KeloCoreBindings::DisableRuntimeManagement();
    Log::Info("Runtime Management disabled.");
}

}  // namespace Orvane::Kelo::Core
