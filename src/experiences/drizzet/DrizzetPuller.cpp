/*
 * Turns the finger's movement into a pull, a released pull into a flying balloon, and a balloon's
 * touch on a dry bird into a splash and a reported hit. SetupSlingshot must come first, as the
 * other steps read its values; Start then builds the splash pool. After that ProcessUpdate drives
 * each frame: it pulls or fires if the slingshot is loaded, and in either case checks the balloons
 * in flight.
 */
#include "experiences/drizzet/DrizzetPuller.h"

#include "experiences/drizzet/DrizzetBirdsFlyer.h"

namespace Drizzet::Scripts {
namespace {

constexpr float SplashSeconds = 1;

bool HoldsDryBird(Ref<SceneObject> object) {
    const Ref<DrizzetBirdsFlyer> bird = object ? object->GetComponentInChildren<DrizzetBirdsFlyer>() : nullptr;
    return bird && !bird->WasHitWithBalloon;
}

}  // namespace

void DrizzetPuller::Describe(Fields& fields) {
    fields("SlingshotAnim", SlingshotAnim);
    fields("BalloonSpawnPoint", BalloonSpawnPoint);
}

void DrizzetPuller::SetupSlingshot(const DrizzetExperienceData::SlingShotData& values, Ref<SceneObject> cameraTransform,
                                   Asset<Prefab> splashPrefab, Ref<AudioManager> audioManager) {
    _slingshotValues = &values;
    _cameraTransform = cameraTransform;
    _splashPrefab = std::move(splashPrefab);
    _audioManager = audioManager;

    const std::optional<float> length = SlingshotAnim->ClipLength(values.slingshotPullAnimationName);
    if (!length) Log::Error("The slingshot has no clip \"{}\"", values.slingshotPullAnimationName);
    // Without the clip the length is 0: the pull is then never shown, and the drag percentage
    // alone decides whether a shot fires.
    _slingShotPullAnimLength = length.value_or(0);
    ResetSlingshot();
}

void DrizzetPuller::Start() {
    StartSplashPool();
    ResetSlingshot();
    staticBalloon = FindObject("Static_Balloon");
}

void DrizzetPuller::OnDestroy() {
    for (const Ref<DrizzetBalloon>& balloon : _activeBalloons) {
        if (balloon) DestroyImmediate(balloon->Owner());
    }
    for (const Ref<SceneObject>& splash : _activeSplashes) DestroyImmediate(splash);
    if (_splashPool) _splashPool->Clear();
}

std::vector<Ref<SceneObject>> DrizzetPuller::ProcessUpdate(bool touchIsActive, const Vec2& touchDelta) {
    if (IsLoaded()) {
        if (touchIsActive) {
            PullSlingshot(touchDelta);
        } else if (_currentSlingshotState == SlingshotStates::Pulling) {
            TryFireSlingshot();
        }
    }
    return BurstBalloonsOnBirds();
}

// Pulling.

bool DrizzetPuller::IsLoaded() const {
    // The Firing state lasts only for the Fire call, since TryFireSlingshot resets it straight
    // after; the wait between shots comes from the time. Fired at 10 s with a delay of 0.5, the
    // slingshot is loaded after 10.5.
    return _currentSlingshotState != SlingshotStates::Firing &&
           Time::Now() > _lastFiringTime + _slingshotValues->slingShotFiringDelay.currentValue();
}

void DrizzetPuller::PullSlingshot(const Vec2& delta) {
    SlingshotAnim->SetBool(_slingshotValues->slingshotPullTriggerName, true);
    // Tested before the state changes, so the sound plays once for each pull.
    if (_currentSlingshotState != SlingshotStates::Pulling) _audioManager->PlaySFX(SFX_EVENT::SFX_DZ_Slingshot_Pull);
    _currentSlingshotState = SlingshotStates::Pulling;

    const float rest = _slingshotValues->slingShotDragCeil.currentValue();
    const float full = _slingshotValues->slingShotDragFloor.currentValue();
    const float moved = delta.y * _slingshotValues->slingShotPullMultiplier.currentValue();
    // The position starts at 0, above rest, so the clamp brings a first small move to rest. With
    // the defaults, 200 pixels down is -0.03: the first such move gives -0.11 and no pull, the
    // next -0.14 and 0.03 / 0.09, a third of the pull. The floor must lie below the ceiling.
    _currDragPos = glm::clamp(_currDragPos + moved, full, rest);
    _currDragPercent = InverseLerp(rest, full, _currDragPos);
    ShowPull();
}

void DrizzetPuller::ResetSlingshot() {
    _currDragPos = 0;
    _currDragPercent = 0;
    _currentSlingshotState = SlingshotStates::Idle;
    ShowPull();
}

void DrizzetPuller::ShowPull() {
    SlingshotAnim->SetFloat(_slingshotValues->slingShotPullAmountParameterName,
                            _currDragPercent * _slingShotPullAnimLength);
}

// Firing.

void DrizzetPuller::TryFireSlingshot() {
    if (IsPulledFarEnough()) Fire();
    // Comes last, because the test above needs the percentage that this clears.
    ResetSlingshot();
}

bool DrizzetPuller::IsPulledFarEnough() const {
    const float least = _slingshotValues->slingShotReleasePercentMin.currentValue();
    const float shown = SlingshotAnim->GetFloat(_slingshotValues->slingShotPullAmountParameterName);
    // With a least share of 0.7 and the default positions, the drag position must come down to
    // -0.11 - 0.7 * 0.09 = -0.173.
    return _currDragPercent >= least && shown >= least * _slingShotPullAnimLength;
}

void DrizzetPuller::Fire() {
    _lastFiringTime = Time::Now();
    _audioManager->PlaySFX(SFX_EVENT::SFX_DZ_Launch);
    SlingshotAnim->SetTrigger(_slingshotValues->slingshotReleaseTriggerName);
    StartTask(StaticBalloonReset());
    _currentSlingshotState = SlingshotStates::Firing;
    LaunchBalloon();
    SlingshotAnim->SetBool(_slingshotValues->slingshotPullTriggerName, false);
    // Raised after the launch, so that listeners already find the new balloon in
    // ActiveBalloonCount.
    Launched();
}

/// Hides the resting balloon until the slingshot can fire again.
Task DrizzetPuller::StaticBalloonReset() {
    staticBalloon->SetActive(false);
    co_await Seconds(_slingshotValues->slingShotFiringDelay.currentValue());
    staticBalloon->SetActive(true);
}

void DrizzetPuller::LaunchBalloon() {
    SceneObject& balloon = *Instantiate(_slingshotValues->slingshotBalloonPrefab, BalloonSpawnPoint);
    // Cut loose from the spawn point, so that the slingshot's movement does not carry it along.
    // The scale set next is then its scale in the world.
    balloon.SetParent(nullptr);
    balloon.SetLocalScale(Vec3(_slingshotValues->slingShotBalloonScaleMultiplier.currentValue()));
    _activeBalloons.emplace_back(balloon.GetComponent<DrizzetBalloon>())->StartBalloon(*_slingshotValues);
}

// Hits.

std::vector<Ref<SceneObject>> DrizzetPuller::BurstBalloonsOnBirds() {
    std::vector<Ref<SceneObject>> hits;
    for (auto newest = _activeBalloons.rbegin(); newest != _activeBalloons.rend(); ++newest) {
        const Ref<DrizzetBalloon> balloon = *newest;
        // A balloon that touched something else, or a bird already soaked, flies on. Two balloons
        // that reach one dry bird in the same frame both burst, so the same object can be returned
        // twice.
        if (!balloon || !HoldsDryBird(balloon->hitObject())) continue;

        CreateSplash(balloon->hitObject()->Position());
        hits.push_back(balloon->hitObject());
        // The list's reference turns null here, but its entry is erased only after the loop, which
        // keeps the iterators valid.
        DestroyImmediate(balloon->Owner());
    }
    // Both those that have just burst, and those whose life ran out.
    std::erase_if(_activeBalloons, [](const Ref<DrizzetBalloon>& balloon) { return !balloon; });
    return hits;
}

void DrizzetPuller::StartSplashPool() {
    _splashPool.emplace(ObjectPool<Ref<SceneObject>>::Setup{
        .create = [this] { return Instantiate(_splashPrefab); },
        .onGet = [](Ref<SceneObject> splash) { splash->SetActive(true); },
        .onRelease = [](Ref<SceneObject> splash) { splash->SetActive(false); },
        .onDestroy = [](Ref<SceneObject> splash) { DestroyImmediate(splash); },
        .defaultCapacity = 3,
        .maxSize = 6,
    });
}

void DrizzetPuller::CreateSplash(const Vec3& position) {
    const Ref<SceneObject> splash = _splashPool.value().Get();
    splash->SetPose({position, LookRotation(Euler(90, 0, 0) * (_cameraTransform->Position() - position))});
    splash->SetLocalScale(Vec3(_slingshotValues->balloonSplashScale.currentValue()));
    StartTask(SplashLife(splash));
}

Task DrizzetPuller::SplashLife(Ref<SceneObject> splash) {
    _activeSplashes.push_back(splash);
    co_await Seconds(SplashSeconds);
    // Leaves the list before it enters the pool, so that OnDestroy does not meet the same splash
    // in both.
    std::erase(_activeSplashes, splash);
    _splashPool->Release(splash);
}

}  // namespace Drizzet::Scripts
