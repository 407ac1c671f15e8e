#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

enum class Interpolation {
    /// Rounded, and never swings past a key that is a turning point.
    Smooth,
    /// Rounded, and never slows down for a key: for flight paths.
    Flowing,
    Linear,
    /// Holds each key until the next.
    Step,
};

/// Three numbers over time, through keys. Before the first key and after the last it holds their values.
class KeyframeCurve {
public:
    struct Key {
        float time = 0;
        Vec3 value{0};
    };

    KeyframeCurve() = default;
    /// There is at least one key, and their times rise. A rounded curve that `repeats` and ends where it began has
    /// no kink there.
    KeyframeCurve(const std::vector<Key>& keys, Interpolation interpolation, bool repeats);

    Vec3 ValueAt(float time) const;
    /// Where it is heading, of no particular length; zero where it stands still.
    Vec3 DirectionAt(float time) const;

private:
    /// The cubic `a + bt + ct² + dt³`, with t running from 0 to 1.
    struct Span {
        float start;
        float perSecond;
        Vec3 a, b{0}, c{0}, d{0};

        float Progress(float time) const { return Clamp01((time - start) * perSecond); }
    };

    const Span& SpanAt(float time) const;

    std::vector<Span> _spans;
};

}  // namespace Engine
