#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "experiences/fennick/loop/LookAtCamera.h"
#include "experiences/fennick/loop/WhackAMoleSettingsData.h"

namespace Fennick::Scripts::GameLoop {

/// One character. It is hidden until it is triggered; then it comes out, hovers along a few paths and goes back in,
/// unless a tap sends it there first; then it cools down.
///
/// Its animator's controller leads it through all that, by way of the state behaviours. The controller has the state
/// "Intro", the int "CurrentPath" and the triggers "Tap" and "Exit".
class Tappable final : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(Asset<TappableSettingsData> data, Ref<SceneObject> cameraTransform);

    bool IsTappable() const { return _isTappable; }
    /// Neither out nor cooling down.
    bool Spawnable() const { return _spawnable; }

    void Trigger();
    /// Out for good, to be placed by hand.
    void TriggerDebug();
    /// Does nothing unless it is tappable.
    void OnTapped();

    void Pause() { animator->SetSpeed(0); }
    void Resume() { animator->SetSpeed(1); }
    /// Hidden and spawnable at once, wherever it was.
    void Reset();

    // For the state behaviours.

    void SetTappable(bool show) { _isTappable = show; }
    void HoverStart(int pathID) { _pathLock = pathID; }
    /// Counts only for the path that began last.
    void HoverEnd(int pathId);
    void ExitEnded();
    void EnableLookAt() { lookAtCamera->Enable(); }
    void DisableLookAt() { lookAtCamera->Disable(); }
    void OnHoverDash() { HoverDash(); }
    void OnDashOut() { DashOut(); }

    Event<> DashOut;
    Event<> DashIn;
    Event<> HoverDash;
    Event<> Tap;

private:
    static constexpr int NoPath = -1;

    void Awake() override;
    void Update() override;

    void Spawn(int numHovers);
    void SetNextPath(int invalid);
    void SetLookAtReverse();

    Ref<SceneObject> model;
    Ref<Animator> animator;
    Ref<WhackAMole::LookAtCamera> lookAtCamera;
    Ref<SceneObject> confetti;
    Ref<ParticleSystem> confettiFX;

    Asset<TappableSettingsData> _settingsData;
    Ref<SceneObject> _cameraTransform;

    bool _isTappable = false;
    bool _spawnable = false;
    /// Still to come after this one.
    int _numHovers = 0;
    int _currentPath = NoPath;
    int _pathLock = NoPath;
    /// Seconds. It is counted down by hand, since a task would end when the environment is hidden.
    std::optional<float> _cooldownLeft;
};

}  // namespace Fennick::Scripts::GameLoop
