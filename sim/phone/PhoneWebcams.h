/*
 * Lists simulated webcams by name and opens a stream for a name that is on the list.
 */
#pragma once

#include "engine/platform/Clock.h"
#include "engine/platform/Webcam.h"

namespace Sim {

/// Webcams that film colour bars, which drift sideways.
class PhoneWebcams final : public Engine::Webcams {
public:
    static constexpr int Width = 160;
    static constexpr int Height = 120;
    static constexpr int PicturesPerSecond = 30;

    explicit PhoneWebcams(const Engine::Clock& clock) : _clock(clock) {}

    std::vector<std::string> Names() const override { return pluggedIn; }
    std::unique_ptr<Engine::WebcamStream> Open(const std::string& name) override;

    // Names returns this list and Open checks against it, so a change applies from the next call
    // to either.
    std::vector<std::string> pluggedIn{"Simulated Webcam"};

private:
    const Engine::Clock& _clock;
};

}  // namespace Sim
