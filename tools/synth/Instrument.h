#pragma once

#include <string_view>
#include <vector>

namespace Tools {

/// A timbre: sine partials and a band of noise, each fading at its own rate. Times are in seconds; a fade is how
/// quickly a sound dies away, as an exponent per second.
struct Instrument {
    struct Partial {
        /// Of the note's frequency.
        float ratio;
        float gain;
        float fade = 0;
    };

    std::string_view name;
    std::vector<Partial> partials;
    /// Centred on its ratio, so that it follows a note's glide.
    Partial noise{1, 0};

    float attack = 0.003f;
    /// How long it rings on after its note has ended.
    float release = 0.1f;
    /// Its depth, as a part of the frequency.
    float vibrato = 0;
    /// How far above its pitch a note starts, as a part of the frequency: a drum's thump, a trumpet's scoop.
    float bend = 0;
    /// The pitch of "x" in a score, in hertz.
    float hitFrequency = 440;
};

/// Null when there is none of that name.
const Instrument* FindInstrument(std::string_view name);

}  // namespace Tools
