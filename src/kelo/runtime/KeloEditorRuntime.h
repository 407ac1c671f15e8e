/*
 * Meets the whole of `IKeloRuntime` with empty bodies, so that callers can make the same calls
 * without loading a library.
 */
#pragma once

#include "kelo/runtime/IKeloRuntime.h"

namespace Orvane::Kelo::Core {

/// The runtime for a run without the native engine. It does nothing.
class KeloEditorRuntime final : public IKeloRuntime {
public:
    // The listener is dropped at once and never hears anything, so removing it later has nothing
    // to undo.
    void AddLoggingCallback(TextListener) override {}
    void AddMetricsCallback(TextListener) override {}
    // There is no state to set up, so these calls may come in any order or be repeated.
    void Create() override {}
    void Start() override {}
    void Update(float) override {}
    void RemoveLoggingCallback(const TextListener&) override {}
    void RemoveMetricsCallback(const TextListener&) override {}
    void Stop() override {}
    void Destroy() override {}
    // Neither the pixels nor the size is looked at, so even an empty frame is accepted.
    void SendFrameData(std::span<const std::uint8_t>, int, int, FrameFormat) override {}
    void OnApplicationSuspended() override {}
    void OnApplicationResume() override {}
    void RegisterModel(const std::string&) override {}
    void SetARSessionPointer(void*) override {}
    void EnableDebugLogs() override {}
    void EnablePlatformLogging() override {}
    void DisablePlatformLogging() override {}
    void EnableMetricsLogs() override {}
};

}  // namespace Orvane::Kelo::Core
