#include "hosts/desktop/window/Mixer.h"

#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace Desktop {
namespace {

using namespace Engine;

constexpr int SampleRate = 44'100, Stereo = 2;
/// About 23 ms: prompt, yet safe while drawing keeps every core busy.
constexpr int BufferSamples = 1024;
/// A sound beyond so many at once is dropped.
constexpr int Voices = 32;
constexpr int AnyChannel = -1, AllChannels = -1, Forever = -1;

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char*, ...) {}

/// ALSA, where SDL has brought it along, would write lines of its own into the log. SDL reports what matters.
void QuietenAlsa() {
    using SetHandler = int (*)(decltype(&IgnoreAlsaError));
    const auto setHandler = reinterpret_cast<SetHandler>(::dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(IgnoreAlsaError);
}

bool OpenDevice() {
    QuietenAlsa();
    return Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, Stereo, BufferSamples) == 0;
}

}  // namespace

Mixer::Mixer(Sim::PhoneSpeaker& speaker) : _speaker(speaker), _isOpen(OpenDevice()) {
    if (!_isOpen) {
        Log::Info("There is no sound: {}", Mix_GetError());
        return;
    }
    Mix_AllocateChannels(Voices);
    _speaker.Plug(this);
}

Mixer::~Mixer() {
    if (!_isOpen) return;
    _speaker.Plug(nullptr);
    _decoded.clear();
    Mix_CloseAudio();
}

void Mixer::Play(const Sound& sound) {
    Mix_Chunk* const samples = SamplesOf(sound.clip);
    const int channel = Mix_GroupAvailable(AnyChannel);
    if (!samples || channel < 0) return;

    Mix_GroupChannel(channel, sound.group);
    Mix_Volume(channel, static_cast<int>(sound.volume * MIX_MAX_VOLUME));
    Mix_PlayChannel(channel, samples, sound.loops ? Forever : 0);
    if (_paused) Mix_Pause(channel);
}

void Mixer::Stop(int group) {
    Mix_HaltGroup(group);
}

void Mixer::SetPaused(bool paused) {
    _paused = paused;
    (paused ? Mix_Pause : Mix_Resume)(AllChannels);
}

Mix_Chunk* Mixer::SamplesOf(const std::shared_ptr<const AudioClip>& clip) {
    const auto [entry, isNew] = _decoded.try_emplace(clip, nullptr, Mix_FreeChunk);
    Samples& samples = entry->second;
    if (!isNew) return samples.get();

    Guarded(clip->Name(), [&] {
        const std::string file = clip->ReadFile();
        samples.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE));
        if (!samples) throw InvalidDataError(Mix_GetError());
    });
    return samples.get();
}

}  // namespace Desktop
