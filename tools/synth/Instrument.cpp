/*
 * Holds the synthesiser's timbres in one fixed table and finds them by name. The table is built on
 * the first call and shared by later ones, so a lookup copies nothing.
 */
#include "synth/Instrument.h"

#include <algorithm>

namespace Tools {

// A partial reads as ratio, gain, fade: the marimba's {4, 0.3f, 22} on a 440 Hz note is a sine at
// 1760 Hz with gain 0.3, which falls to about a third in 1/22 of a second. A fade left out is 0,
// so the whistle's partial does not die away by itself. Other fields left out keep the defaults of
// Instrument, and those given must follow its order of declaration, or the table does not compile.
const Instrument* FindInstrument(std::string_view name) {
    // clang-format off
    static const std::vector<Instrument> Instruments{
        {.name = "marimba", .partials = {{1, 1, 6}, {4, 0.3f, 22}, {9.9f, 0.08f, 60}}, .release = 0.35f},
        {.name = "bell", .partials = {{1, 1, 3.5f}, {2, 0.25f, 6}, {3, 0.12f, 9}, {5.4f, 0.08f, 18}}, .release = 0.7f},
        {.name = "steelpan", .partials = {{1, 1, 5}, {2.004f, 0.7f, 6}, {3, 0.25f, 10}, {4.01f, 0.12f, 14}},
         .attack = 0.008f, .release = 0.3f},
        {.name = "pluck", .partials = {{1, 1, 6}, {2, 0.55f, 9}, {3, 0.3f, 13}, {4, 0.16f, 18}, {5, 0.08f, 26}}},
        {.name = "bass", .partials = {{1, 1, 3}, {2, 0.6f, 5}, {3, 0.3f, 8}, {4, 0.12f, 12}},
         .attack = 0.006f, .release = 0.06f},
        {.name = "flute", .partials = {{1, 1, 0.6f}, {2, 0.22f, 1}, {3, 0.08f, 1}}, .noise = {2, 0.08f, 8},
         .attack = 0.035f, .vibrato = 0.005f},
        {.name = "reed", .partials = {{1, 1, 1.5f}, {3, 0.45f, 2.5f}, {5, 0.2f, 4}, {7, 0.07f, 6}},
         .attack = 0.018f, .release = 0.05f, .vibrato = 0.003f},
        {.name = "trumpet",
         .partials = {{1, 0.6f, 0.4f}, {2, 0.7f, 0.5f}, {3, 0.55f, 0.7f}, {4, 0.4f, 0.9f}, {5, 0.25f, 1.2f},
                      {6, 0.15f, 1.6f}, {7, 0.08f, 2}},
         .attack = 0.03f, .release = 0.05f, .vibrato = 0.006f, .bend = -0.05f},
        {.name = "whistle", .partials = {{1, 1}}, .attack = 0.008f, .release = 0.03f, .vibrato = 0.012f},
        {.name = "wind", .noise = {1, 2}, .attack = 0.09f, .release = 0.16f},
        {.name = "splash", .noise = {1, 2, 9}, .release = 0.2f, .hitFrequency = 2500},
        {.name = "kick", .partials = {{1, 1, 16}, {2, 0.2f, 30}}, .release = 0.15f, .bend = 1.8f, .hitFrequency = 62},
        {.name = "tom", .partials = {{1, 1, 11}, {1.6f, 0.3f, 20}}, .noise = {6, 0.5f, 50},
         .release = 0.25f, .bend = 0.4f, .hitFrequency = 150},
        {.name = "snare", .partials = {{1, 0.6f, 30}}, .noise = {13, 1.5f, 22}, .bend = 0.3f, .hitFrequency = 200},
        {.name = "shaker", .noise = {1, 1.2f, 45}, .attack = 0.008f, .release = 0.04f, .hitFrequency = 6500},
        {.name = "cymbal", .noise = {1, 1.2f, 3.5f}, .release = 1, .hitFrequency = 6000},
        {.name = "block", .partials = {{1, 1, 55}, {2.6f, 0.4f, 90}}, .noise = {3, 0.5f, 200},
         .attack = 0.001f, .release = 0.06f, .hitFrequency = 950},
    };
    // clang-format on
    const auto found = std::ranges::find(Instruments, name, &Instrument::name);
    // The table is constant and lives as long as the program, so callers may keep the pointer.
    // Names must match exactly: "Bell" gives null.
    return found == Instruments.end() ? nullptr : &*found;
}

}  // namespace Tools
