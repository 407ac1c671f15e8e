#pragma once

#include <cstdint>

/// The game's random numbers: the same seed gives the same draws on every machine. Main thread only.
/// Reversed bounds are swapped.
namespace Engine::Random {

void Seed(std::uint64_t seed);

/// From `low` up to but not including `high`; `low` when they are equal.
int Range(int low, int high);

/// From `low` to `high`, both included.
float Range(float low, float high);

/// From 0 to 1, both included.
float Value();

}  // namespace Engine::Random
