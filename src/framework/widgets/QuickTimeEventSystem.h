#pragma once

#include <functional>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "framework/Prelude.h"

namespace Templates::Shared {

/// A timed tap. An event's progress runs from 0 to 1: a tap inside the green window succeeds, and a tap outside it,
/// or none, fails. A shrinking circle has no window, and takes any tap until it has reached its end size.
class QuickTimeEventSystem final : public Component {
public:
    enum class QuickTimeEventType { FillBased, Circle, Arrow };

    void Describe(Fields& fields) override;

    /// Both are shares of the sweep: the green window, and the red zone that follows it.
    void UpdateGreenBarFill(float greenBarAmount, float endZoneSize);
    void InitializeArrowQTE(float greenBarAmount, float endZoneSize);
    void ResetQTEArrow();
    /// In degrees: the arrow sweeps from the left over the top to the right.
    Vec3 GetArrowRotation() const { return {0, 0, 90 - _progressNormalized * 180}; }

    /// Whether the panel and the button look ready for use.
    void Show(bool value);

    /// `speed` is the event's length in seconds. An event that still runs is dropped without a result.
    void StartQuickTimeEvent(float speed);
    void OnHitButton();
    void StopQuickTimeEvent(bool success);

    std::function<void(bool success)> onHit;

private:
    void Awake() override;
    /// Being hidden ends the dimming, which must not leave the button dim for good.
    void OnDisable() override { SetDimmed(false); }

    Task RunEvent(float duration);
    void SetProgress(float progress);
    bool IsHitInTime() const;

    Task DimButton();
    void SetDimmed(bool isDimmed);

    QuickTimeEventType _QTEType = QuickTimeEventType::FillBased;
    Ref<Button> _hitButton;
    /// Shown while a circle event runs.
    Ref<SceneObject> _quickTimeEventCircle;
    Ref<Image> _outerCircle;
    Asset<Texture> _enabledImage;
    Asset<Texture> _disabledImage;
    Ref<CanvasGroup> _qteCanvasGroup;
    Ref<CanvasGroup> _buttonCanvasGroup;
    Ref<SceneObject> _pointerArrow;
    float _outerCircleStartSize = 2;
    float _outerCircleEndSize = 0.75f;
    /// The red zones, which fill from the two ends of the sweep.
    Ref<Image> _backgroundBarMin;
    Ref<Image> _backgroundBarMax;
    float _greenBarFill = 0.3f;
    float _greenBarEndPoint = 0.05f;

    /// The progress at which the window opens and closes.
    Vec2 _greenBarRange{0};
    float _currentCircleSize = 0;
    float _progressNormalized = 0;
    TaskHandle _event;
    TaskHandle _dimming;
};

}  // namespace Templates::Shared
