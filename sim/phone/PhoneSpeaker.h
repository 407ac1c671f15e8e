#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/platform/SoundOutput.h"

namespace Sim {

/// Silent until a host plugs a real output in. It remembers the latest sounds, so that a test can listen.
class PhoneSpeaker final : public Engine::SoundOutput {
public:
    static constexpr std::size_t Memory = 256;

    void Play(const Engine::Sound& sound) override;
    void Stop(int group) override;
    void SetPaused(bool paused) override;

    /// Null unplugs it, which must happen before the output ends.
    void Plug(Engine::SoundOutput* output) { _plugged = output; }

    /// The names of the clips that have begun since the last call, oldest first; at most `Memory` of them.
    std::vector<std::string> TakePlayed();
    /// The names of the looping clips that can be heard now.
    std::vector<std::string> Looping() const;

private:
    std::array<std::shared_ptr<const Engine::AudioClip>, Memory> _played;
    std::size_t _playedCount = 0;
    std::vector<Engine::Sound> _looping;
    bool _paused = false;
    Engine::SoundOutput* _plugged = nullptr;
};

}  // namespace Sim
