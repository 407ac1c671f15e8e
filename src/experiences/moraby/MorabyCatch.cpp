/*
 * Carries a catch from the press to its end as two tasks, with the arrow's sweep between them. The
 * first flies the butterfly to the camera; a plain one is then inspected and replaced within that
 * task, while an interactable one starts the sweep. The sweep's result starts the second task,
 * which plays the hit or the miss and then replaces the butterfly. `_currentlyCatchingButterfly`
 * bars a second catch until `CleanupTandrel` clears it.
 */
#include "experiences/common/queueline/FlyTowards.h"
#include "experiences/moraby/MorabyApplication.h"

namespace Moraby::Scripts {
namespace {

using enum MorabyButterfly::ButterflyAnimationTriggers;
using enum SFX_EVENT;

// The dog's clips are timed to these, in seconds.
constexpr float InspectionLength = 2.75f;
constexpr float CaughtVanishDelay = 0.75f;
constexpr float MissedVanishDelay = 1;

}  // namespace

void MorabyApplication::OnCatchButterflyButtonPressed() {
    // Keeps the tap sound, too, from playing outside a round or during a catch. `TouchButterfly`
    // enters below this check and so skips the test of the round.
    if (_currentlyCatchingButterfly || !IsRoundRunning()) return;
    _audioManager->PlaySFX(SFX_MB_Tap);
    CheckToHitButterfly();
}

void MorabyApplication::CheckToHitButterfly() {
    if (_currentlyCatchingButterfly) return;
    if (const Ref<MorabyButterfly> butterfly = GetButterflyRaycast(GetReticlePosition())) {
        _catchTask = StartTask(StartCatchingButterfly(butterfly));
    }
}

Task MorabyApplication::StartCatchingButterfly(Ref<MorabyButterfly> butterfly) {
    // Set before the first wait, so that a press during the flight finds the catch taken.
    _currentlyCatchingButterfly = butterfly;
    butterfly->ChangeButterflyAnimationState(Transition_Pose);
    co_await FlyToCamera(butterfly->Owner());
    if (!butterfly->isInteractable()) co_return co_await InspectButterfly(butterfly);

    co_await Seconds(Data().qteDelay.currentValue());
    _audioManager->PlayStoppableSFX(SFX_MB_QTE);
    // Raised before the sweep starts, since `StopCatchingButterfly` drops a result that is not
    // awaited. The task ends on the next line, and the butterfly stays held until the result
    // comes.
    _awaitsSweep = true;
    _ui->quickTimeEventSystem->StartQuickTimeEvent(Data().quickTimeEventSpeed.currentValue());
}

Task MorabyApplication::FlyToCamera(Ref<SceneObject> butterfly) {
    FaceVisitor(*butterfly);
    // As a child of the camera it moves with the phone while it flies, and no longer with the
    // environment.
    butterfly->SetParent(_cameraTransform);

    const Vec3 target = Data().CameraNode();
    while (FlyTowards(*butterfly, target, Data().butterflyFlyToCameraSpeed.currentValue())) co_await NextFrame();
}

Task MorabyApplication::InspectButterfly(Ref<MorabyButterfly> butterfly) {
    SpawnTandrel();
    _audioManager->PlaySFX(SFX_MB_Inspect);
    // What remains of the dog's clip after the inspection: a clip of 4 seconds leaves 1.25, and a
    // shorter or missing one leaves 0.
    const float rest = std::max(PlayTandrelAnimation(TandrelAnimations::Inspect) - InspectionLength, 0.0f);
    co_await Seconds(InspectionLength);

    butterfly->ChangeButterflyAnimationState(Dash);
    // The sum outlasts both clips. With 1.25 left and a dash of 1 second it waits 2.25, and only
    // then is the butterfly replaced.
    co_await Seconds(rest + butterfly->GetLengthOfButterflyAnimation(Dash));
    ReplaceCaughtButterfly(false);
}

void MorabyApplication::StopCatchingButterfly(bool success) {
    // The flag is lowered as it is read, so a sweep gives one result at most, and one that comes
    // in after the catch was cut short does nothing.
    if (std::exchange(_awaitsSweep, false)) _catchTask = StartTask(StopCatchingButterflyCo(success));
}

Task MorabyApplication::StopCatchingButterflyCo(bool success) {
    SpawnTandrel();
    _audioManager->StopStoppableSFX();
    _audioManager->PlaySFX(SFX_MB_Tap);
    _audioManager->PlaySFX(success ? SFX_SucccessDing : SFX_MB_QTE_Miss);
    _audioManager->PlaySFX(success ? SFX_MB_Catch : SFX_MB_Miss);

    // The visible part vanishes while the dog's clip is still playing. The root, when it is a
    // separate object, stays until the replacement below.
    Destroy(_currentlyCatchingButterfly->animator->Owner(), success ? CaughtVanishDelay : MissedVanishDelay);
    // Scored before the wait, so a round that ends during the clip keeps the points.
    if (success) ScoreUnit();
    co_await Seconds(PlayTandrelAnimation(success ? TandrelAnimations::Catch : TandrelAnimations::Miss));

    // A missed butterfly is replaced as well, so the number to catch does not shrink.
    ReplaceCaughtButterfly(true);
    // The replacement has stopped this very task through `CleanupTandrel`, so no `co_await` may be
    // put between it and this line, or the arrow would not be reset.
    _ui->quickTimeEventSystem->ResetQTEArrow();
}

/// With another of its kind, out of view at the camera's height. That ends the catch. The butterfly may be gone
/// already, when its animator was on its root.
void MorabyApplication::ReplaceCaughtButterfly(bool interactable) {
    _butterflySpawner->RemoveButterflyAndSpawnNewOne(_currentlyCatchingButterfly, RingPosition(true), interactable);
    CleanupTandrel();
}

// The dog.

void MorabyApplication::SpawnTandrel() {
    _tandrelObject = Instantiate(Data().tandrelPrefab, _cameraTransform);
    _tandrelObject->SetLocalScale(Vec3(Data().tandrelScale.currentValue()));
    _tandrelObject->SetLocalPosition(Data().TandrelPosition());
    _tandrelAnimator = _tandrelObject->GetComponentInChildren<Animator>();
    // Turned last, because the direction depends on where the dog stands.
    FaceVisitor(*_tandrelObject);
}

/// Upright on the screen, however the phone is held.
void MorabyApplication::FaceVisitor(SceneObject& object) const {
    object.LookAt(_cameraTransform->Position(), _cameraTransform->Up());
}

float MorabyApplication::PlayTandrelAnimation(TandrelAnimations animation) {
    // Only starts the clip. The caller has to wait out the length that is returned.
    _tandrelAnimator->SetTrigger(ToText(animation));
    return GetLengthOfTandrelAnimation(animation);
}

float MorabyApplication::GetLengthOfTandrelAnimation(TandrelAnimations animation) const {
    return _tandrelAnimator->ClipLength(ToText(animation)).value_or(0);
}

// Runs at the end of a catch and also whenever the units are removed, so it has to cope with any
// stage, even with no catch at all.
void MorabyApplication::CleanupTandrel() {
    Destroy(std::exchange(_tandrelObject, {}));
    // The task may be in the middle of a wait, and must not wake up to a dog or a butterfly that
    // is gone.
    StopTask(_catchTask);
    _awaitsSweep = false;
    // From here on the next press can start a catch.
    _currentlyCatchingButterfly = nullptr;
}

}  // namespace Moraby::Scripts
