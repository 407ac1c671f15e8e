#pragma once

#include "kelo/runtime/IKeloRuntime.h"

namespace Orvane::Kelo::Core {

/// Drives the engine in lib_Kelo.so. It has no state of its own: all runtimes share the engine and the listeners,
/// which stay until they are removed. Once a runtime exists, any thread may add and remove them.
class KeloRuntime final : public IKeloRuntime {
public:
    KeloRuntime();

    void AddLoggingCallback(TextListener listener) override;
    void AddMetricsCallback(TextListener listener) override;
    void Create() override;
    void Start() override;
    void Update(float deltaTime) override;
    void RemoveLoggingCallback(const TextListener& listener) override;
    void RemoveMetricsCallback(const TextListener& listener) override;
    void Stop() override;
    void Destroy() override;
    void SendFrameData(std::span<const std::uint8_t> bytes, int width, int height, FrameFormat format) override;
    void OnApplicationSuspended() override;
    void OnApplicationResume() override;
    void RegisterModel(const std::string& spec) override;
    void SetARSessionPointer(void* pointer) override;
    void EnableDebugLogs() override;
    void EnablePlatformLogging() override;
    void DisablePlatformLogging() override;
    void EnableMetricsLogs() override;

    void Pause();
    void Unpause();
    void UseSkipRuntimeManagement();
    void UseDisableRuntimeManagement();
};

}  // namespace Orvane::Kelo::Core
