#include "engine/audio/AudioSource.h"

#include "engine/content/Codecs.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SoundOutput.h"

namespace Engine {
namespace {

struct SoundGroups {
    int last = 0;
};

int NewGroup() {
    return ++Global<SoundGroups>().last;
}

SoundOutput& Output() {
    return *CurrentPlatform().sound;
}

}  // namespace

AudioSource::AudioSource() : _clipGroup(NewGroup()), _oneShotGroup(NewGroup()) {}

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip);
    fields("loop", loop);
    fields("volume", volume);
}

void AudioSource::Play() {
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;
    _playback = Playback{clip, loop, Global<GameClock>().now};
    Output().Play({clip, Clamp01(volume), loop, _clipGroup});
}

void AudioSource::Stop() {
    if (std::exchange(_playback, std::nullopt)) Output().Stop(_clipGroup);
}

bool AudioSource::IsPlaying() const {
    if (!_playback) return false;
    return _playback->loops || Global<GameClock>().now < _playback->startTime + _playback->clip->Length();
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& oneShot) {
    if (oneShot && IsActiveAndEnabled()) Output().Play({oneShot, Clamp01(volume), false, _oneShotGroup});
}

void AudioSource::OnDisable() {
    Stop();
    Output().Stop(_oneShotGroup);
}

}  // namespace Engine
