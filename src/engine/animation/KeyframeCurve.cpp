#include "engine/animation/KeyframeCurve.h"

#include <algorithm>

namespace Engine {
namespace {

using Keys = std::vector<KeyframeCurve::Key>;

/// Per second, at the key `index`.
Vec3 SlopeAt(const Keys& keys, std::size_t index, Interpolation interpolation, bool isClosed) {
    const std::size_t last = keys.size() - 1;
    const bool isEnd = index == 0 || index == last;
    if (isEnd && !isClosed && interpolation == Interpolation::Smooth) return Vec3(0);

    // The spans that meet here, by their first keys. An open end has only one.
    const std::size_t before = index > 0 ? index - 1 : isClosed ? last - 1 : 0;
    const std::size_t after = index < last ? index : isClosed ? 0 : last - 1;
    const auto rise = [&](std::size_t span) { return keys[span + 1].value - keys[span].value; };
    const auto duration = [&](std::size_t span) { return keys[span + 1].time - keys[span].time; };

    const Vec3 slope = (rise(before) + rise(after)) / (duration(before) + duration(after));
    if (interpolation == Interpolation::Flowing) return slope;

    // Up to three times the gentler side's slope, a cubic stays between its keys.
    const Vec3 limit =
        3.0f * glm::min(glm::abs(rise(before)) / duration(before), glm::abs(rise(after)) / duration(after));
    const Vec3 keepsGoing(glm::greaterThan(rise(before) * rise(after), Vec3(0)));
    return glm::clamp(slope, -limit, limit) * keepsGoing;
}

}  // namespace

KeyframeCurve::KeyframeCurve(const Keys& keys, Interpolation interpolation, bool repeats) {
    const bool isClosed = repeats && keys.front().value == keys.back().value;
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const float duration = keys[i + 1].time - keys[i].time;
        const Vec3 rise = keys[i + 1].value - keys[i].value;
        Span& span = _spans.emplace_back(Span{keys[i].time, 1 / duration, keys[i].value});
        if (interpolation == Interpolation::Linear) {
            span.b = rise;
        } else if (interpolation != Interpolation::Step) {
            const Vec3 leaving = SlopeAt(keys, i, interpolation, isClosed) * duration;
            const Vec3 arriving = SlopeAt(keys, i + 1, interpolation, isClosed) * duration;
            span.b = leaving;
            span.c = 3.0f * rise - 2.0f * leaving - arriving;
            span.d = leaving + arriving - 2.0f * rise;
        }
    }
    // The last key holds for good, and keeps the heading that it was reached with.
    const Vec3 heading = _spans.empty() ? Vec3(0) : DirectionAt(keys.back().time);
    _spans.push_back({keys.back().time, 0, keys.back().value, heading});
}

Vec3 KeyframeCurve::ValueAt(float time) const {
    const Span& span = SpanAt(time);
    const float t = span.Progress(time);
    return span.a + (span.b + (span.c + span.d * t) * t) * t;
}

Vec3 KeyframeCurve::DirectionAt(float time) const {
    const Span& span = SpanAt(time);
    const float t = span.Progress(time);
    return span.b + (2.0f * span.c + 3.0f * t * span.d) * t;
}

const KeyframeCurve::Span& KeyframeCurve::SpanAt(float time) const {
    // Curves are short, and counting has no branch to guess wrong.
    const auto hasBegun = [time](const Span& span) { return span.start <= time; };
    return _spans[std::count_if(_spans.begin() + 1, _spans.end(), hasBegun)];
}

}  // namespace Engine
