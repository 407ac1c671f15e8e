#pragma once

#include <memory>

namespace Engine {

class AudioClip;

struct Sound {
    std::shared_ptr<const AudioClip> clip;
    /// From 0 to 1.
    float volume = 1;
    bool loops = false;
    /// Above 0. The sounds of one group are stopped together.
    int group = 0;
};

/// The device's speaker, which mixes whatever it is given. Main thread only; none of it throws.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    virtual void Play(const Sound& sound) = 0;
    virtual void Stop(int group) = 0;
    /// Holds every sound where it is, those that begin meanwhile included.
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace Engine
