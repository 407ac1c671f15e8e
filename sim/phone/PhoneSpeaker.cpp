/*
 * Records each sound in a ring of recent clips, keeps the looping ones in a list, and passes calls
 * on to the plugged output if there is one.
 */
#include "sim/phone/PhoneSpeaker.h"

#include "engine/audio/AudioClip.h"

namespace Sim {

void PhoneSpeaker::Play(const Engine::Sound& sound) {
    _played[_playedCount++ % Memory] = sound.clip;
    if (sound.loops) _looping.push_back(sound);
    if (_plugged) _plugged->Play(sound);
}

void PhoneSpeaker::Stop(int group) {
    std::erase_if(_looping, [group](const Engine::Sound& sound) { return sound.group == group; });
    if (_plugged) _plugged->Stop(group);
}

void PhoneSpeaker::SetPaused(bool paused) {
    _paused = paused;
    if (_plugged) _plugged->SetPaused(paused);
}

std::vector<std::string> PhoneSpeaker::TakePlayed() {
    const std::size_t end = std::exchange(_playedCount, 0);
    std::vector<std::string> names;
    // After 300 sounds `i` runs from 44 to 299, which skips the 44 overwritten clips.
    for (std::size_t i = end - std::min(end, Memory); i < end; ++i) names.emplace_back(_played[i % Memory]->Name());
    return names;
}

std::vector<std::string> PhoneSpeaker::Looping() const {
    std::vector<std::string> names;
    // The list itself is kept, so the loops are reported again after the pause.
    if (_paused) return names;
    for (const Engine::Sound& sound : _looping) names.emplace_back(sound.clip->Name());
    return names;
}

}  // namespace Sim
