#pragma once

#include <span>
#include <string>
#include <vector>

#include "synth/Score.h"

namespace Tools {

/// Enough for a phone's speaker, at half the size.
inline constexpr int SampleRate = 22050;

/// One channel, the loudest sample of which is the score's level. A loop is exactly as long as its steps, and what
/// rings on past its end is heard at its start; any other sound lasts until it has died away.
std::vector<float> Synthesise(const Score& score);

/// The bytes of a 16-bit WAV file.
std::string ToWav(std::span<const float> samples);

}  // namespace Tools
