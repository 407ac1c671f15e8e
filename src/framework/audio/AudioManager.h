#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/Prelude.h"
#include "framework/audio/SfxEvent.h"

namespace Templates::Shared {

struct SfxItem {
    SFX_EVENT sfxEvent{};
    Asset<AudioClip> clip;

    void Describe(Fields& fields);
};

/// The settings asset that gives each sound event its clip.
class AudioData {
public:
    void Describe(Fields& fields);

    /// The first entry for the event counts. Null when there is none.
    Asset<AudioClip> ClipFor(SFX_EVENT sfxEvent) const;

private:
    std::vector<SfxItem> _sfxItems;
};

/// Plays the sound events; one without a clip is silent. The experiences and their panels find it by type.
class AudioManager final : public Component {
public:
    void Describe(Fields& fields) override;

    /// On top of whatever is playing.
    void PlaySFX(SFX_EVENT sfxEvent);

    /// One at a time: the next cuts it off.
    void PlayStoppableSFX(SFX_EVENT sfxEvent);
    void StopStoppableSFX();

    void PlayBGM(SFX_EVENT sfxEvent);
    void StopBGM();

private:
    void Restart(AudioSource& source, SFX_EVENT sfxEvent) const;

    Asset<AudioData> _audioData;
    Ref<AudioSource> _audioSource;
    Ref<AudioSource> _stoppableSource;
};

}  // namespace Templates::Shared
