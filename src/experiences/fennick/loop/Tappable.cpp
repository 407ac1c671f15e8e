/*
 * Carries one character through an outing. `Spawn` shows the model, draws a path and plays the
 * intro; from there the animator's states call back to open it for taps, to report the end of a
 * hover and to finish the outing. `ExitEnded` then hides it and starts the cooldown that `Update`
 * counts down.
 */
#include "experiences/fennick/loop/Tappable.h"

namespace Fennick::Scripts::GameLoop {
namespace {

constexpr std::string_view IntroState = "Intro";
constexpr std::string_view PathParameter = "CurrentPath";
constexpr std::string_view TapTrigger = "Tap";
constexpr std::string_view ExitTrigger = "Exit";

constexpr int DebugHovers = 1000;

}  // namespace

void Tappable::Describe(Fields& fields) {
    fields("model", model);
    fields("animator", animator);
    fields("lookAtCamera", lookAtCamera);
    fields("confetti", confetti);
}

void Tappable::Awake() {
    Utils::CheckObject(model, "model");
    Utils::CheckObject(animator, "animator");
    Utils::CheckObject(lookAtCamera, "lookAtCamera");
    confettiFX = confetti->GetComponent<ParticleSystem>();
    Reset();
}

void Tappable::Initialize(Asset<TappableSettingsData> data, Ref<SceneObject> cameraTransform) {
    _settingsData = std::move(data);
    _cameraTransform = cameraTransform;
    lookAtCamera->Initialize(cameraTransform);
    _spawnable = true;
}

void Tappable::Reset() {
    animator->SetEnabled(false);
    // A trigger that was set but not yet used would otherwise carry over into the next outing.
    animator->ResetTrigger(TapTrigger);
    animator->ResetTrigger(ExitTrigger);
    model->SetActive(false);

    _isTappable = false;
    // `Awake` resets too, and a character without settings must not be offered for spawning.
    _spawnable = _settingsData != nullptr;
    _cooldownLeft.reset();
}

void Tappable::Trigger() {
    Utils::CheckObject(_settingsData, "_settingsData");
    Spawn(Random::Range(_settingsData->minHovers, _settingsData->maxHovers));
}

void Tappable::TriggerDebug() {
    Utils::CheckObject(_settingsData, "_settingsData");
    // From the top, even when it is on its way in or cooling down.
    Reset();
    // `Reset` leaves the look-at alone, and it would go on turning a character that is being
    // placed by hand.
    lookAtCamera->Disable();
    Spawn(DebugHovers);
}

void Tappable::Spawn(int numHovers) {
    _numHovers = numHovers;
    _spawnable = false;
    SetNextPath(NoPath);

    model->SetActive(true);
    animator->SetEnabled(true);
    animator->Play(IntroState);
    SetLookAtReverse();
    DashIn();
}

void Tappable::SetNextPath(int invalid) {
    const int numPaths = std::max(_settingsData->numPaths, 1);
    _currentPath = numPaths < 2 ? 0 : Random::Range(0, numPaths);
    // Avoids flying the same path twice in a row: with 4 paths, drawing 3 again gives (3 + 1) % 4
    // = 0. With a single path it stays 0. `NoPath` is never drawn, so it rules nothing out.
    if (_currentPath == invalid) _currentPath = (invalid + 1) % numPaths;
    animator->SetInteger(PathParameter, _currentPath);
}

// Reverses the look-at when the character faces the camera. Measured from the line of sight, a
// forward at 180 degrees has its left at 90, which is positive; a forward at 0 has it at -90. It
// is decided once per spawn, so the side does not flip midway.
void Tappable::SetLookAtReverse() {
    const Vec3 left = AngleAxis(-90, Axis::Up) * Owner().Forward();
    const Vec3 fromCamera = Owner().Position() - _cameraTransform->Position();
    lookAtCamera->SetReverse(SignedAngle(fromCamera, fromCamera + left, Axis::Up) > 0);
}

void Tappable::HoverEnd(int pathId) {
    // Both are hashes of state names, not the index kept in `_currentPath`.
    if (pathId != _pathLock) return;
    if (_numHovers <= 0) return animator->SetTrigger(ExitTrigger);

    --_numHovers;
    SetNextPath(_currentPath);
}

void Tappable::OnTapped() {
    // The flag is cleared in the same step as it is read, so a further tap does nothing until a
    // state sets it again.
    if (!std::exchange(_isTappable, false)) return;

    Tap();
    animator->SetTrigger(TapTrigger);
    confettiFX->Stop();
    confettiFX->Play();
}

void Tappable::ExitEnded() {
    // Must come first, as it makes the character spawnable and clears the cooldown, both of which
    // are set differently below.
    Reset();
    _spawnable = false;
    _cooldownLeft = _settingsData->tappableCooldownDuration;
}

void Tappable::Update() {
    if (!_cooldownLeft) return;
    *_cooldownLeft -= Time::Delta();
    if (*_cooldownLeft > 0) return;

    _cooldownLeft.reset();
    _spawnable = true;
}

}  // namespace Fennick::Scripts::GameLoop
