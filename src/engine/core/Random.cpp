#include "engine/core/Random.h"

#include <cmath>
#include <random>

#include "engine/core/Global.h"

namespace Engine::Random {
namespace {

// The standard fixes this generator's output but not that of its distributions, so the mapping is done here.
struct Generator {
    std::mt19937_64 next;
};

std::uint64_t Bits(int count) {
    return Global<Generator>().next() >> (64 - count);
}

}  // namespace

void Seed(std::uint64_t seed) {
    Global<Generator>().next.seed(seed);
}

int Range(int low, int high) {
    if (low > high) std::swap(low, high);
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Bits(32) * span >> 32));
}

float Range(float low, float high) {
    if (low > high) std::swap(low, high);
    return std::lerp(low, high, Value());
}

float Value() {
    constexpr int Precision = 24;
    return static_cast<float>(Bits(Precision)) / ((1 << Precision) - 1);
}

}  // namespace Engine::Random
