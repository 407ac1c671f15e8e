#pragma once

#include "engine/core/Math.h"
#include "engine/render/Graphics.h"

namespace Desktop {

/// Chooses how many pixels a frame is drawn with: all that are shown; four times as many, for smooth edges, while the
/// machine has time to spare; or fewer, while that keeps a slow one at 30 frames a second.
class PictureScale {
public:
    glm::ivec2 Apply(glm::ivec2 shown) const { return glm::max(glm::round(Engine::Vec2(shown) * Scale()), 1.0f); }
    Engine::Edges Edges() const { return _steps == SmoothStep ? Engine::Edges::Smooth : Engine::Edges::Sharp; }

    /// Takes the time that a frame's work took. Only a run of slow or of quick frames changes the scale, so a
    /// template's launch does not.
    void Observe(float seconds) {
        _slowRun = seconds > (_steps == SmoothStep ? SlowWhenSmooth : Slow) ? _slowRun + 1 : 0;
        _quickRun = seconds < (_steps == 0 ? QuickEnoughToSmooth : Quick) ? _quickRun + 1 : 0;
        if (_slowRun == SlowRun) StepDown(1);
        if (_quickRun == QuickRun) StepDown(-1);
    }

private:
    static constexpr float Slow = 1.0f / 32, Quick = 1.0f / 48;
    static constexpr int SlowRun = 8, QuickRun = 60;
    /// Each step leaves about three quarters of the pixels, so one back up never turns quick into slow.
    static constexpr float Step = 0.87f;
    static constexpr int MostSteps = 5;
    /// The step above the full size, which makes a frame up to three times as dear.
    static constexpr int SmoothStep = -1;
    static constexpr float SlowWhenSmooth = 1.0f / 36, QuickEnoughToSmooth = 1.0f / 120;

    float Scale() const { return std::pow(Step, static_cast<float>(std::max(_steps, 0))); }

    void StepDown(int steps) {
        _steps = std::clamp(_steps + steps, SmoothStep, MostSteps);
        _slowRun = _quickRun = 0;
    }

    int _steps = SmoothStep;
    int _slowRun = 0;
    int _quickRun = 0;
};

}  // namespace Desktop
