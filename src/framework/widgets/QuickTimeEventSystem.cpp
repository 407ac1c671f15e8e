/*
 * Runs a timed tap event in one of three looks. StartQuickTimeEvent starts RunEvent, which turns
 * the elapsed time into a progress and has SetProgress draw it each frame. A tap reaches
 * OnHitButton, which judges the state last drawn, while running out of time counts as a miss. Both
 * ways end in StopQuickTimeEvent, which clears _event and reports through onHit. A set _event is
 * what marks an event as running.
 */
#include "framework/widgets/QuickTimeEventSystem.h"

#include <cmath>

namespace Templates::Shared {
namespace {

constexpr float FullOpacity = 1;
constexpr float ReadyOpacity = 0.5f;
constexpr float IdleOpacity = 0.25f;

constexpr float DimSeconds = 1;

}  // namespace

void QuickTimeEventSystem::Describe(Fields& fields) {
    fields("_QTEType", _QTEType);
    fields("_hitButton", _hitButton);
    fields("_quickTimeEventCircle", _quickTimeEventCircle);
    fields("_outerCircle", _outerCircle);
    fields("_enabledImage", _enabledImage);
    fields("_disabledImage", _disabledImage);
    fields("_qteCanvasGroup", _qteCanvasGroup);
    fields("_buttonCanvasGroup", _buttonCanvasGroup);
    fields("_pointerArrow", _pointerArrow);
    fields("_outerCircleStartSize", _outerCircleStartSize);
    fields("_outerCircleEndSize", _outerCircleEndSize);
    fields("_backgroundBarMin", _backgroundBarMin);
    fields("_backgroundBarMax", _backgroundBarMax);
    fields("_greenBarFill", _greenBarFill);
    fields("_greenBarEndPoint", _greenBarEndPoint);
}

void QuickTimeEventSystem::Awake() {
    if (_hitButton) _hitButton->onClick.Add(this, &QuickTimeEventSystem::OnHitButton);
    UpdateGreenBarFill(_greenBarFill, _greenBarEndPoint);
}

void QuickTimeEventSystem::UpdateGreenBarFill(float greenBarAmount, float endZoneSize) {
    // The window closes endZoneSize before the end of the sweep: the defaults 0.3 and 0.05 give
    // 0.65 to 0.95.
    _greenBarRange = {1 - (greenBarAmount + endZoneSize), 1 - endZoneSize};
    // The bars are optional, but the range is set first because IsHitInTime needs it with or
    // without them.
    if (!_backgroundBarMin || !_backgroundBarMax) return;
    _backgroundBarMin->fillAmount = _greenBarRange.x;
    _backgroundBarMax->fillAmount = 1 - _greenBarRange.y;
}

void QuickTimeEventSystem::InitializeArrowQTE(float greenBarAmount, float endZoneSize) {
    UpdateGreenBarFill(greenBarAmount, endZoneSize);
    ResetQTEArrow();
}

void QuickTimeEventSystem::ResetQTEArrow() {
    _progressNormalized = 0;
    _pointerArrow->SetLocalRotation(Euler(GetArrowRotation()));
}

void QuickTimeEventSystem::Show(bool value) {
    // Changes opacity only; it neither starts nor stops an event.
    _qteCanvasGroup->alpha = value ? ReadyOpacity : IdleOpacity;
    _buttonCanvasGroup->alpha = value ? FullOpacity : IdleOpacity;
}

void QuickTimeEventSystem::StartQuickTimeEvent(float speed) {
    StopTask(_event);
    _event = StartTask(RunEvent(speed));
}

Task QuickTimeEventSystem::RunEvent(float duration) {
    if (_QTEType == QuickTimeEventType::Circle) {
        _quickTimeEventCircle->SetActive(true);
    } else {
        _qteCanvasGroup->alpha = FullOpacity;
    }
    // Progress is drawn before the time advances, so an event begins at exactly 0. A long last
    // frame can end it before 1 is drawn.
    for (float timer = 0; timer <= duration;) {
        SetProgress(InverseLerp(0, duration, timer));
        timer += Time::Delta();
        co_await NextFrame();
    }
    StopQuickTimeEvent(false);
}

void QuickTimeEventSystem::SetProgress(float progress) {
    _progressNormalized = progress;
    switch (_QTEType) {
        case QuickTimeEventType::FillBased: _outerCircle->fillAmount = progress; break;
        case QuickTimeEventType::Arrow: _pointerArrow->SetLocalRotation(Euler(GetArrowRotation())); break;
        case QuickTimeEventType::Circle:
            // Halfway through, the default sizes 2 and 0.75 give 1.375.
            _currentCircleSize = std::lerp(_outerCircleStartSize, _outerCircleEndSize, progress);
            _outerCircle->Owner().SetLocalScale(Vec3(_currentCircleSize));
            break;
    }
}

void QuickTimeEventSystem::OnHitButton() {
    // The dimming starts over, so it lasts a full second from the latest tap.
    StopTask(_dimming);
    _dimming = StartTask(DimButton());
    // Without a running event a tap brings on the dimming but no result.
    if (_event) StopQuickTimeEvent(IsHitInTime());
}

bool QuickTimeEventSystem::IsHitInTime() const {
    if (_QTEType == QuickTimeEventType::Circle) return _currentCircleSize >= _outerCircleEndSize;
    return _greenBarRange.x <= _progressNormalized && _progressNormalized <= _greenBarRange.y;
}

void QuickTimeEventSystem::StopQuickTimeEvent(bool success) {
    _qteCanvasGroup->alpha = ReadyOpacity;
    // The handle is emptied before onHit runs, so a callback may start the next event at once and
    // its new handle is kept.
    StopTask(std::exchange(_event, {}));
    if (_quickTimeEventCircle) _quickTimeEventCircle->SetActive(false);
    if (onHit) onHit(success);
}

Task QuickTimeEventSystem::DimButton() {
    SetDimmed(true);
    co_await Seconds(DimSeconds);
    SetDimmed(false);
}

void QuickTimeEventSystem::SetDimmed(bool isDimmed) {
    if (_outerCircle) _outerCircle->sprite = isDimmed ? _disabledImage : _enabledImage;
}

}  // namespace Templates::Shared
