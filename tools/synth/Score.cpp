/*
 * Turns the text of a score into voices of timed notes, and throws at the first thing it cannot
 * read. Parse hands each line to ReadLine, which sets a field of the score or finds the
 * instrument's voice and feeds it the line's tokens. A voice's step count is both its length so
 * far and the start of its next note, so order in the text is order in time. Whether the voices
 * fit together is checked after the last line, since a later line may lengthen one.
 */
#include "synth/Score.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Tools {
namespace {

constexpr float MaxStepSeconds = 10;
constexpr int MaxRepeats = 1000;

[[noreturn]] void Refuse(std::string_view text, const std::string& why) {
    throw std::runtime_error('"' + std::string(text) + "\" " + why);
}

template <class Number>
Number ReadPositive(std::istream& words, Number most, std::string_view after) {
    Number number = 0;
    if (!(words >> number) || number <= 0 || number > most) {
        Refuse(after, "needs a number above 0 and at most " + std::to_string(static_cast<int>(most)));
    }
    return number;
}

float Frequency(std::string_view note, const Instrument& instrument) {
    if (note == "x") return instrument.hitFrequency;

    constexpr std::string_view Semitones = "C.D.EF.G.A.B";
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G' || !std::isdigit(note.back())) Refuse(note, "is no note");
    const std::string_view accidental = note.substr(1, note.size() - 2);
    if (!accidental.empty() && accidental != "#" && accidental != "b") Refuse(note, "is no note");

    // A letter's place in the string is its distance from C in semitones, with dots for the black
    // keys. "Bb3" gives 11 - 1 = 10, then 10 - 9 - 12 = -11 from A4, or about 233 Hz.
    const int semitone = static_cast<int>(Semitones.find(note[0])) + (accidental == "#") - (accidental == "b");
    const int aboveA4 = semitone - 9 + 12 * (note.back() - '4');
    return 440 * std::exp2(static_cast<float>(aboveA4) / 12);
}

void AddStep(Score::Voice& voice, const std::string& token, float volume) {
    if (token == "-") {
        for (Score::Note& note : voice.notes) {
            // Each note that ends at the current step grows, so a whole chord is held. After "C5
            // ." the note ends at step 1 while the voice stands at 2, so "-" is then one more
            // rest.
            if (note.start + note.length == voice.steps) ++note.length;
        }
    } else if (token != ".") {
        std::istringstream chord(token);
        for (std::string note; std::getline(chord, note, '+');) {
            const std::size_t arrow = note.find('>');
            const float from = Frequency(note.substr(0, arrow), *voice.instrument);
            const float to = arrow == note.npos ? from : Frequency(note.substr(arrow + 1), *voice.instrument);
            voice.notes.push_back({voice.steps, 1, from, to, volume});
        }
    }
    ++voice.steps;
}

void AddTokens(Score::Voice& voice, std::istream& words) {
    const float volume = ReadPositive(words, 1.0f, voice.instrument->name);
    for (std::string token; words >> token;) {
        if (token == "|") continue;
        const std::size_t star = token.find('*');
        // The part before the star is added as often as the number after it says. A star with no
        // number behind it fails in ReadPositive, which names the token.
        std::istringstream count(star == token.npos ? "1" : token.substr(star + 1));
        for (int left = ReadPositive(count, MaxRepeats, token); left > 0; --left) {
            AddStep(voice, token.substr(0, star), volume);
        }
    }
}

// The reference points into the score's vector, so it holds only until another voice is added.
Score::Voice& VoiceOf(Score& score, std::string_view name) {
    const Instrument* const instrument = FindInstrument(name);
    if (!instrument) Refuse(name, "is no instrument");
    const auto known = std::ranges::find(score.voices, instrument, &Score::Voice::instrument);
    return known != score.voices.end() ? *known : score.voices.emplace_back(Score::Voice{instrument});
}

void ReadLine(Score& score, const std::string& line) {
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first.starts_with('#')) return;

    if (first == "step") {
        score.stepSeconds = ReadPositive(words, MaxStepSeconds, first);
    } else if (first == "level") {
        score.level = ReadPositive(words, 1.0f, first);
    } else if (first == "loop") {
        score.loops = true;
    } else {
        AddTokens(VoiceOf(score, first), words);
    }
}

/// A voice that does not fit its loop has nearly always been miscounted.
void CheckVoices(const Score& score) {
    if (score.voices.empty()) throw std::runtime_error("there is nothing to play");
    for (const Score::Voice& voice : score.voices) {
        // This must come before the remainder below: a voice with a note has at least one step, so
        // the division is never by 0.
        if (voice.notes.empty()) Refuse(voice.instrument->name, "plays no note");
        if (score.loops && score.Steps() % voice.steps != 0) {
            Refuse(voice.instrument->name, "has " + std::to_string(voice.steps) +
                                               " steps, which do not fill a loop of " + std::to_string(score.Steps()));
        }
    }
}

}  // namespace

Score Score::Parse(std::istream& text) {
    Score score;
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        try {
            ReadLine(score, line);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
        }
    }
    CheckVoices(score);
    return score;
}

int Score::Steps() const {
    // With no voices there is no largest element to dereference.
    return voices.empty() ? 0 : std::ranges::max_element(voices, {}, &Voice::steps)->steps;
}

}  // namespace Tools
