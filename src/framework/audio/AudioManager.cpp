/*
 * Looks up the clip of a sound event and plays it on one of two sources. One-shots and background
 * music share `_audioSource`, while stoppable effects have `_stoppableSource` to themselves, so
 * cutting one off leaves the music alone. `Restart` changes the clip for both sources.
 */
#include "framework/audio/AudioManager.h"

namespace Templates::Shared {

void SfxItem::Describe(Fields& fields) {
    fields.Required("sfxEvent", sfxEvent);
    fields("clip", clip);
}

void AudioData::Describe(Fields& fields) {
    fields("_sfxItems", _sfxItems);
}

Asset<AudioClip> AudioData::ClipFor(SFX_EVENT sfxEvent) const {
    const auto item = std::ranges::find(_sfxItems, sfxEvent, &SfxItem::sfxEvent);
    return item == _sfxItems.end() ? nullptr : item->clip;
}

void AudioManager::Describe(Fields& fields) {
    fields.Required("_audioData", _audioData);
    fields.Required("_audioSource", _audioSource);
    fields.Required("_stoppableSource", _stoppableSource);
}

void AudioManager::PlaySFX(SFX_EVENT sfxEvent) {
    _audioSource->PlayOneShot(_audioData->ClipFor(sfxEvent));
}

void AudioManager::PlayStoppableSFX(SFX_EVENT sfxEvent) {
    Restart(*_stoppableSource, sfxEvent);
}

void AudioManager::StopStoppableSFX() {
    _stoppableSource->Stop();
}

void AudioManager::PlayBGM(SFX_EVENT sfxEvent) {
    Restart(*_audioSource, sfxEvent);
}

void AudioManager::StopBGM() {
    _audioSource->Stop();
}

void AudioManager::Restart(AudioSource& source, SFX_EVENT sfxEvent) const {
    // An event without a clip also ends what was playing, since the source is stopped and its clip
    // replaced by null before it plays.
    source.Stop();
    source.clip = _audioData->ClipFor(sfxEvent);
    source.Play();
}

}  // namespace Templates::Shared
