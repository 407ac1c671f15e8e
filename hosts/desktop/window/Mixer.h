#pragma once

#include <map>
#include <memory>

#include "engine/platform/SoundOutput.h"
#include "sim/phone/PhoneSpeaker.h"

struct Mix_Chunk;

namespace Desktop {

/// Makes the phone's speaker heard on the computer for as long as it lives. With no sound device it stays silent.
/// It must end before SDL does.
class Mixer final : private Engine::SoundOutput {
public:
    explicit Mixer(Sim::PhoneSpeaker& speaker);
    ~Mixer() override;

private:
    using Samples = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    void Play(const Engine::Sound& sound) override;
    void Stop(int group) override;
    void SetPaused(bool paused) override;

    /// Decoded when first asked for; null for a file that cannot be.
    Mix_Chunk* SamplesOf(const std::shared_ptr<const Engine::AudioClip>& clip);

    Sim::PhoneSpeaker& _speaker;
    bool _isOpen;
    bool _paused = false;
    std::map<std::shared_ptr<const Engine::AudioClip>, Samples> _decoded;
};

}  // namespace Desktop
