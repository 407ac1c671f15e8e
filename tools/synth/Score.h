#pragma once

#include <istream>
#include <vector>

#include "synth/Instrument.h"

namespace Tools {

/// A sound or a tune, as a .score file writes it:
///
///     # A line that starts with a hash is a comment.
///     step 0.25                           seconds for each token
///     level 0.5                           the loudest sample, above 0 and at most 1
///     loop                                the end runs into the start, and shorter voices repeat
///     marimba 1   C5 . E5 - | C5+E5+G5    an instrument, its volume, and its tokens
///     whistle 0.5 C5>G6 -*3               a later line of the same instrument carries its voice on
///
/// A token is a note ("C5", "F#4", "Bb3"), a glide ("C5>G6"), a drum's hit ("x"), a chord of those joined by "+", a
/// rest (".") or one more step of what came before ("-"). "*3" repeats a token, and "|" is only for the reader.
struct Score {
    struct Note {
        /// In steps.
        int start;
        int length;
        /// In hertz, at its start and at its end.
        float from;
        float to;
        float volume;
    };

    struct Voice {
        const Instrument* instrument;
        std::vector<Note> notes;
        int steps = 0;
    };

    /// Throws `std::runtime_error`, naming the line where it can.
    static Score Parse(std::istream& text);

    /// Those of the longest voice.
    int Steps() const;

    float stepSeconds = 0.25f;
    float level = 0.5f;
    bool loops = false;
    std::vector<Voice> voices;
};

}  // namespace Tools
