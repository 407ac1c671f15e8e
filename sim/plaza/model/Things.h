#pragma once

#include "sim/plaza/model/Builder.h"

/// What stands on the plaza. Each is built on the ground at the builder's origin; a `seed` tells those of a kind apart.
namespace Sim::Plaza {

inline constexpr Color Sandstone = Rgb(0xf1dfbd), Terracotta = Rgb(0xd9805c), Whitewash = Rgb(0xfffaf0),
                       Ironwork = Rgb(0x35585e), Foliage = Rgb(0x5fae56), Brass = Rgb(0xf6c445);
/// For flags, flowers and awnings.
inline constexpr Color Festive[] = {Rgb(0xf2555a), Rgb(0xffcf45), Rgb(0x35b8c9), Rgb(0xf78fc0), Rgb(0x8a7be0)};

inline constexpr float FountainRadius = 1.9f;
inline constexpr float GateDepth = 0.9f;
inline constexpr float LampHeight = 3.6f;

void Fountain(const Builder& at);
void Gate(const Builder& at);

/// Its front stands on the origin, along x.
void House(const Builder& at, float width, int seed);

void Tree(const Builder& at, int seed);
void Hedge(const Builder& at, float length);
void Bench(const Builder& at);
void Lamp(const Builder& at);
/// Each of these two is 0.7 m wide and head high.
void Planter(const Builder& at);
void PosterColumn(const Builder& at);
/// Hangs from the origin's height, for `length` along x.
void Bunting(const Builder& at, float length);

void Sky(const Builder& at);

}  // namespace Sim::Plaza
