/*
 * Turns calls on a component into requests to the platform's sound output. Each source draws two
 * group numbers of its own, so stopping its clip spares its one-shots and the other sources.
 */
#include "engine/audio/AudioSource.h"

#include "engine/content/Codecs.h"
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
    // This comes before the check, so `Play` ends the old sound even when no new one can start.
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;
    Output().Play({clip, Clamp01(volume), loop, _clipGroup});
}

void AudioSource::Stop() {
    Output().Stop(_clipGroup);
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& oneShot) {
    if (oneShot && IsActiveAndEnabled()) Output().Play({oneShot, Clamp01(volume), false, _oneShotGroup});
}

void AudioSource::OnDisable() {
    // Unlike `Stop` alone, disabling also cuts off the one-shots.
    Stop();
    Output().Stop(_oneShotGroup);
}

}  // namespace Engine
