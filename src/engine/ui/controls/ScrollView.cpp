/*
 * Moves an offset by drag, then by a fading glide, within a range that ContentRect sets.
 */
#include "engine/ui/controls/ScrollView.h"

#include <cmath>

#include "engine/core/Time.h"

namespace Engine {
namespace {

/// The share of its speed that a glide has left after a second.
constexpr float GlideDecay = 0.05f;
constexpr float SlowestGlide = 20;

}  // namespace

Rect ScrollView::ContentRect(const Rect& viewport, float contentHeight) {
    // The range may have shrunk since the last pass, so the empty scroll clamps the old offset to
    // it.
    _range = std::max(contentHeight - viewport.Size().y, 0.0f);
    ScrollBy(0);
    return {viewport.min + Vec2(0, _scrolled - _range), viewport.max + Vec2(0, _scrolled)};
}

void ScrollView::Update() {
    // A frame with a drag has already moved, so it must not glide as well.
    if (std::exchange(_wasDragged, false) || _speed == 0) return;
    ScrollBy(_speed * Time::UnscaledDelta());
    _speed *= std::pow(GlideDecay, Time::UnscaledDelta());
    if (std::abs(_speed) < SlowestGlide) _speed = 0;
}

void ScrollView::Drag(float distance) {
    ScrollBy(distance);
    if (Time::UnscaledDelta() > 0) _speed = Lerp(_speed, distance / Time::UnscaledDelta(), 0.5f);
    _wasDragged = true;
}

}  // namespace Engine
