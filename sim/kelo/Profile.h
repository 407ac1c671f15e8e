#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Sim::Kelo {

/// What has reached the library since it was loaded: the latest calls, configurations and failures, and the number of
/// ticks and frames. While the profiler is on, it also adds up the time that the ticks take.
class Profile {
public:
    void AddCall(std::string_view entryPoint);
    void AddConfiguration(std::string name, std::string settings);
    void AddFailure(std::string text);
    void AddTick(std::chrono::nanoseconds took);
    void AddFrame(std::string_view format, std::uint32_t width, std::uint32_t height,
                  std::span<const std::uint8_t> bytes);

    std::string ToJson() const;
    void WriteTo(const std::string& fileName) const;

    bool isTiming = false;

private:
    struct Frame {
        std::string_view format;
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        std::uint64_t byteSum = 0;
    };

    std::deque<std::string> _calls;
    std::deque<std::pair<std::string, std::string>> _configurations;
    std::deque<std::string> _failures;
    std::uint64_t _ticks = 0;
    std::uint64_t _frames = 0;
    std::chrono::nanoseconds _tickTime{0};
    Frame _lastFrame;
};

}  // namespace Sim::Kelo
