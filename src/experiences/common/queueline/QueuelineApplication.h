#pragma once

#include "engine/render/Camera.h"
#include "experiences/common/frame/ExperienceApplication.h"
#include "experiences/common/queueline/QueuelineUI.h"

namespace Templates::Experiences {

/// The round flow of the short timed games: units appear in a ring around the visitor, a countdown announces the
/// round, a timer runs it, and a leaderboard ends it.
class QueuelineApplication : public ExperienceApplication {
protected:
    /// Whatever is typed into the tuning panel, no round has more units of one kind than this.
    static constexpr int MaxUnits = 5000;

    // What each game supplies.

    QueuelineExperienceData& Data() const override = 0;
    virtual QueuelineUI& UI() const = 0;

    /// The start button and the play-again button.
    virtual void BeginExperience() = 0;
    /// Puts a round's units in place of the last one's, and ends with `AwaitViewingAngle`.
    virtual void BeginGameplay() = 0;
    /// Sets the screen for the countdown, and ends with `StartCountdown`.
    virtual void StartGameplayNow() = 0;
    virtual void RemoveUnits() = 0;
    /// How far ahead of the visitor the anchor's target lies, in metres.
    virtual float AnchorCameraOffset() const = 0;

    // An override of these calls them.

    void Awake() override;
    /// The round begins.
    virtual void CountdownFinished();
    /// Time is up, or the tuning panel says so.
    virtual void EndExperienceGameplay();
    virtual void FocusChanged(bool inFocus);

    // The start-up steps.

    /// Gives the UI, once it is there, the actions of the round flow.
    void ConnectUI();
    void JoinViewingAngleEvents();
    /// Makes the tunables that shape a round call `handler` when they change, and the end-the-game button work.
    void WatchTunables(const std::function<void()>& handler);
    template <class... Values>
    void Watch(const std::function<void()>& handler, Values&... values) {
        (values.onValueChanged.Add(this, handler), ...);
    }
    void SetupMinigameManager();
    void SetupAnchorPoint();
    /// Does nothing once there is one.
    void SetupEnvironment();

    // The steps of a round.

    /// Back to round 1, with no points for anyone.
    void ResetGame();
    void AwaitViewingAngle();
    void StartCountdown();
    static int UnitCount(std::int64_t wanted);
    /// A random point of the ring, at the camera's height.
    Vec3 RingPosition(bool offScreenOnly) const;
    /// The same, at a random one of the units' heights.
    Vec3 SpawnPosition(bool offScreenOnly) const;
    bool IsRoundRunning() const { return _currentExperienceState == GameplayStates::ExperienceRunning; }
    void ScoreUnit() { _minigameManager.AddToScore(Data().PointsPerUnit.currentValue(), 1); }
    /// Moves the anchor towards its target by one fixed step's worth of metres.
    void UpdateAnchorPosition();

    void RestartApp() override;
    void Teardown() override;

    Ref<Camera> _arCamera;
    Ref<SceneObject> _cameraTransform;
    /// At the top of the scene, outside the template's tree.
    Ref<SceneObject> _moveableAnchorTransform;
    Ref<SceneObject> _environment;

    MinigameManager _minigameManager;
    GameplayStates _currentExperienceState = GameplayStates::WaitingToStart;

private:
    float ExitDelay() const final { return Data().ExitDelay.currentValue(); }
    void PlatformSuccess(const Orvane::PlatformV2::VenueExperience& experience) final;
    void OnApplicationPause(bool paused) final { OnApplicationFocus(!paused); }
    void OnApplicationFocus(bool hasFocus) final;
    void OnDestroy() final;

    void ViewingAngleFound();
    void ShowLookUpHint() { UI().ToggleLookUp(true); }
    void BeginNextRound();
    void ResetRound();
    Vec3 GetTargetAnchorPosition() const;
    void RemoveAnchors();

    Vec3 _initialCameraForward = Axis::Forward;
    Ref<SceneObject> _targetAnchorTransform;
    MinigameManager::ActiveLeaderboard _leaderboard;
    bool _viewingAngleFound = false;
};

}  // namespace Templates::Experiences
