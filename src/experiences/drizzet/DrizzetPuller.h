#pragma once

#include "engine/core/ObjectPool.h"
#include "experiences/drizzet/DrizzetBalloon.h"
#include "framework/audio/AudioManager.h"

namespace Drizzet::Scripts {

/// The slingshot: a finger that moves down the screen pulls it, and lifting the finger fires a balloon if the pull
/// was deep enough. Its balloons and splashes live at the top of the scene, and are destroyed with it.
class DrizzetPuller final : public Component {
public:
    enum class SlingshotStates { Idle, Pulling, Firing };

    void Describe(Fields& fields) override;

    /// Comes before all else. The values must outlive the slingshot.
    void SetupSlingshot(const DrizzetExperienceData::SlingShotData& values, Ref<SceneObject> cameraTransform,
                        Asset<Prefab> splashPrefab, Ref<AudioManager> audioManager);

    /// One frame of play. Returns the objects on which balloons have burst in it, one for each balloon.
    std::vector<Ref<SceneObject>> ProcessUpdate(bool touchIsActive, const Vec2& touchDelta);

    void PullSlingshot(const Vec2& delta);
    void TryFireSlingshot();
    /// Lets the bands go slack, without a shot.
    void ResetSlingshot();
    void CreateSplash(const Vec3& position);

    std::size_t ActiveBalloonCount() const { return _activeBalloons.size(); }

    Event<> Launched;

    Ref<Animator> SlingshotAnim;
    /// Balloons fly along its forward direction.
    Ref<SceneObject> BalloonSpawnPoint;

private:
    void Start() override;
    void OnDestroy() override;

    bool IsLoaded() const;
    bool IsPulledFarEnough() const;
    void ShowPull();
    void Fire();
    void LaunchBalloon();
    Task StaticBalloonReset();
    std::vector<Ref<SceneObject>> BurstBalloonsOnBirds();

    void StartSplashPool();
    Task SplashLife(Ref<SceneObject> splash);

    const DrizzetExperienceData::SlingShotData* _slingshotValues = nullptr;
    Ref<SceneObject> _cameraTransform;
    Ref<AudioManager> _audioManager;
    /// The balloon that rests in the pouch.
    Ref<SceneObject> staticBalloon;

    SlingshotStates _currentSlingshotState = SlingshotStates::Idle;
    float _slingShotPullAnimLength = 0;
    float _currDragPos = 0;
    /// From 0 at rest to 1 fully pulled.
    float _currDragPercent = 0;
    float _lastFiringTime = 0;
    std::vector<Ref<DrizzetBalloon>> _activeBalloons;

    Asset<Prefab> _splashPrefab;
    std::optional<ObjectPool<Ref<SceneObject>>> _splashPool;
    /// Those that are out of the pool.
    std::vector<Ref<SceneObject>> _activeSplashes;
};

}  // namespace Drizzet::Scripts
