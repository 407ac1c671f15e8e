#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "kelo/events/Delegate.h"

namespace Orvane::Kelo::Core {

/// The layout of a camera frame's tightly packed pixels.
enum class FrameFormat : std::int32_t { ARGB8888, RGBA8888, YCbCr888 };

/// Hears the native engine's text, on whichever thread the engine speaks.
using TextListener = Delegate<std::string_view>;

/// How the module drives the native engine.
class IKeloRuntime {
public:
    virtual ~IKeloRuntime() = default;

    virtual void AddLoggingCallback(TextListener listener) = 0;
    virtual void AddMetricsCallback(TextListener listener) = 0;
    virtual void Create() = 0;
    virtual void Start() = 0;
    virtual void Update(float deltaTime) = 0;
    virtual void RemoveLoggingCallback(const TextListener& listener) = 0;
    virtual void RemoveMetricsCallback(const TextListener& listener) = 0;
    virtual void Stop() = 0;
    virtual void Destroy() = 0;
    virtual void SendFrameData(std::span<const std::uint8_t> bytes, int width, int height, FrameFormat format) = 0;
    virtual void OnApplicationSuspended() = 0;
    virtual void OnApplicationResume() = 0;
    virtual void RegisterModel(const std::string& spec) = 0;
    virtual void SetARSessionPointer(void* pointer) = 0;
    virtual void EnableDebugLogs() = 0;
    virtual void EnablePlatformLogging() = 0;
    virtual void DisablePlatformLogging() = 0;
    virtual void EnableMetricsLogs() = 0;
};

}  // namespace Orvane::Kelo::Core
