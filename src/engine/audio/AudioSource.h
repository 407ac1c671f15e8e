#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one clip that can be stopped, and any number of one-shots on top of it. It is silent while it is not active
/// and enabled, and plays nothing for a clip that is not set.
///
///     "AudioSource": { "clip": "Sounds/Music", "loop": true, "volume": 0.8 }
class AudioSource final : public Component {
public:
    AudioSource();
    void Describe(Fields& fields) override;

    /// Starts `clip` from its beginning, in place of what the last `Play` started.
    void Play();
    /// One-shots ring out.
    void Stop();

    void PlayOneShot(const Asset<AudioClip>& oneShot);

    // A change is heard from the next sound on.
    Asset<AudioClip> clip;
    bool loop = false;
    /// From 0 to 1.
    float volume = 1;

private:
    void OnDisable() override;

    int _clipGroup;
    int _oneShotGroup;
};

}  // namespace Engine
