/*
 * Drives a game through its rounds: set-up, the wait for a viewing angle, countdown, play and
 * ending panel. BeginGameplay leads to AwaitViewingAngle, StartGameplayNow and StartCountdown;
 * CountdownFinished then opens play, and the timer's end or a tunable closes it through
 * EndExperienceGameplay. `_currentExperienceState` tells the per-frame code whether a round is
 * running. The UI must exist before ConnectUI and SetupMinigameManager, since both attach
 * callbacks to it.
 */
#include "experiences/common/queueline/QueuelineApplication.h"

#include "framework/flight/SharedBirdUtils.h"

namespace Templates::Experiences {

void QueuelineApplication::Awake() {
    ExperienceApplication::Awake();
    Utils::CheckObject(_orvaneARMain, "_orvaneARMain");
    _arCamera = _orvaneARMain->GetARCamera(ARCameraType::Default);
    Utils::CheckObject(_arCamera, "_cameraTransform");
    _cameraTransform = _arCamera->Owner();
    // Taken once, so the anchor's target keeps to this direction however the visitor turns later.
    _initialCameraForward = _cameraTransform->Forward();
}

void QueuelineApplication::PlatformSuccess(const Orvane::PlatformV2::VenueExperience& experience) {
    Log::Info("Dashboard Experience: {}", experience.name);
}

void QueuelineApplication::ConnectUI() {
    UI().beginExperience = UntilQuit(&QueuelineApplication::BeginExperience);
    UI().beginNextRound = UntilQuit(&QueuelineApplication::BeginNextRound);
    UI().SetupUIForExperienceReadyToBegin();
}

void QueuelineApplication::JoinViewingAngleEvents() {
    SharedBirdUtils::ViewingAngleFound().Add(this, &QueuelineApplication::ViewingAngleFound);
    SharedBirdUtils::ViewingAngleNotFound().Add(this, &QueuelineApplication::ShowLookUpHint);
}

void QueuelineApplication::WatchTunables(const std::function<void()>& handler) {
    QueuelineExperienceData& data = Data();
    Watch(UntilQuit(&QueuelineApplication::EndExperienceGameplay), data.EndTheGameDebugValue);
    // GyroscopeMinFollowAngle needs no restart and is not listed: the anchor reads it afresh at
    // each step.
    Watch(handler, data.UseTimer, data.BaseNumberOfUnitsToSpawn, data.NumberOfRounds, data.UnitsToAddForRound1,
          data.UnitsToAddForRound2, data.UnitsToAddForRound3, data.GameLength, data.UnitScale, data.UnitSpeed,
          data.FloorDistance, data.CeilingDistance, data.AnchorDistance, data.CameraNodeXOffset, data.CameraNodeYOffset,
          data.CameraNodeZOffset, data.UnitMinSpawnDepth, data.UnitMaxSpawnDepth);
}

void QueuelineApplication::SetupMinigameManager() {
    const QueuelineExperienceData& data = Data();
    _leaderboard = MinigameManager::GenerateLeaderboard({
        .PlayerActor = data.PlayerLeaderboardActor,
        .OpponentActorList = data.LeaderboardOpponents,
        .PerUnitPoints = data.PointsPerUnit.currentValue(),
        .MinOpponentUnitOffset = data.minOpponentScoreOffset.currentValue(),
        .MaxOpponentUnitOffset = data.maxOpponentScoreOffset.currentValue(),
        .OpponentUnitPointsMultiplier = data.OpponentUnitPointsMultiplier.currentValue(),
    });
    _minigameManager.TimerUpdated = Bind(&UI(), &QueuelineUI::UpdateTimer);
    _minigameManager.TimerEnded = Bind(this, &QueuelineApplication::EndExperienceGameplay);
    _minigameManager.TimerReset = Bind(&UI(), &QueuelineUI::ResetTimer);
    _minigameManager.ScoreChanged = Bind(&UI(), &QueuelineUI::UpdateScore);
}

void QueuelineApplication::SetupEnvironment() {
    if (!_environment) _environment = Instantiate(Data().environmentPrefab, Owner());
}

// The follow anchor.

void QueuelineApplication::SetupAnchorPoint() {
    _moveableAnchorTransform = CreateObject("Anchor");
    _targetAnchorTransform = CreateObject("Target");
    // Both start on the target, because UpdateAnchorPosition closes a gap at only one metre a
    // second.
    _moveableAnchorTransform->SetPosition(GetTargetAnchorPosition());
    _targetAnchorTransform->SetPosition(GetTargetAnchorPosition());
}

Vec3 QueuelineApplication::GetTargetAnchorPosition() const {
    if (!_cameraTransform) return {};
    const Vec3 ahead = _cameraTransform->Position() + _initialCameraForward * AnchorCameraOffset();
    return SharedBirdUtils::LockVectorToElevationMinimum(ahead, Data().GyroscopeMinFollowAngle.currentValue());
}

void QueuelineApplication::UpdateAnchorPosition() {
    // One test serves for both anchors, which are made together and destroyed together.
    if (!_targetAnchorTransform) return;
    const Vec3 target = GetTargetAnchorPosition();
    _targetAnchorTransform->SetPosition(target);
    // The step is the fixed delta itself, read as metres: at 0.02 s it moves 0.02 m, so a gap of
    // half a metre takes 25 steps.
    _moveableAnchorTransform->SetPosition(
        MoveTowards(_moveableAnchorTransform->Position(), target, Time::FixedDelta()));
}

void QueuelineApplication::RemoveAnchors() {
    DestroyImmediate(_moveableAnchorTransform);
    DestroyImmediate(_targetAnchorTransform);
}

// A round, from its set-up to its end.

int QueuelineApplication::UnitCount(std::int64_t wanted) {
    if (wanted > MaxUnits) Log::Warning("{} units are too many: the round has {}", wanted, MaxUnits);
    // Clamped while still 64 bits wide, so the narrowing cannot wrap: 6000 gives 5000, and -3
    // gives 0 without a warning.
    return static_cast<int>(std::clamp<std::int64_t>(wanted, 0, MaxUnits));
}

Vec3 QueuelineApplication::RingPosition(bool offScreenOnly) const {
    const auto draw = offScreenOnly ? SharedBirdUtils::GetSpawnPosOffScreen : SharedBirdUtils::GetPosAroundCamera;
    return draw(*_arCamera, Data().UnitMinSpawnDepth.currentValue(), Data().UnitMaxSpawnDepth.currentValue());
}

Vec3 QueuelineApplication::SpawnPosition(bool offScreenOnly) const {
    const Vec3 inRing = RingPosition(offScreenOnly);
    // The ring lies at the camera's height, so both limits are offsets from it: -1 and 2 spread
    // the units from one metre below the camera to two above.
    const float height = Random::Range(Data().FloorDistance.currentValue(), Data().CeilingDistance.currentValue());
    return inRing + Axis::Up * height;
}

void QueuelineApplication::ResetRound() {
    _minigameManager.ResetPlayerUnitsObtained();
    _minigameManager.ResetTimer();
}

void QueuelineApplication::ResetGame() {
    ResetRound();
    // The round must be back at its start before units are spawned, since their number depends on
    // it.
    _minigameManager.ResetRounds();
    _minigameManager.ResetScore();
    MinigameManager::ResetLeaderboard(_leaderboard);
}

void QueuelineApplication::AwaitViewingAngle() {
    // Once an angle has been found the flag stays set, so later rounds go straight to the
    // countdown. Until then the start comes from the ViewingAngleFound event, which
    // JoinViewingAngleEvents must have joined beforehand.
    if (_viewingAngleFound) return StartGameplayNow();
    UI().SetupUIForNewRound();
    StartTask(SharedBirdUtils::WaitForValidViewingAngle(Data().GyroscopeMinFollowAngle.currentValue()));
}

void QueuelineApplication::ViewingAngleFound() {
    _viewingAngleFound = true;
    StartGameplayNow();
}

void QueuelineApplication::StartCountdown() {
    ResetRound();
    UICountdown& countdown = *UI().countdown;
    // A countdown that was cut short has left its listener behind.
    countdown.CountdownCompleted.RemoveAll(this);
    countdown.CountdownCompleted.Add(this, UntilQuit(&QueuelineApplication::CountdownFinished));
    // The countdown takes a round index that starts at 0: round 1 passes 0, round 2 passes 1.
    countdown.DisplayCountdown(_minigameManager.GameplayRound() - 1);
}

void QueuelineApplication::CountdownFinished() {
    UI().countdown->CountdownCompleted.RemoveAll(this);
    UI().SetupUIForRoundBegin();
    // With UseTimer off no clock is started, and the round lasts until something else calls
    // EndExperienceGameplay.
    if (Data().UseTimer.currentValue()) _minigameManager.StartTimer(Data().GameLength.currentValue());
    // Units can be on screen throughout the countdown; IsRoundRunning turns true only here.
    _currentExperienceState = GameplayStates::ExperienceRunning;
}

void QueuelineApplication::EndExperienceGameplay() {
    // Set before anything else, so a frame whose timer tick ends the round can see that through
    // IsRoundRunning and stop its own work.
    _currentExperienceState = GameplayStates::Ended;
    _minigameManager.SetTimerPause(true);
    _minigameManager.RoundEnded();
    Analytics().UpdateRound(_minigameManager.RoundsCompletedInSession());

    // The leaderboard is refreshed as the argument is built, so the panel gets entries that
    // include this round.
    UI().SetupUIForExperienceGameplayEnded(_minigameManager.RefreshLeaderboardForRound(_leaderboard),
                                           _minigameManager.GameplayRound(), Data().NumberOfRounds.currentValue());
}

void QueuelineApplication::BeginNextRound() {
    // Unlike ResetGame this leaves the score and the leaderboard alone, so points add up over the
    // rounds. StartNewRound has to precede BeginGameplay, which may size its units by the round
    // number.
    ResetRound();
    _minigameManager.StartNewRound();
    BeginGameplay();
}

// Leaving the game, for a while or for good.

void QueuelineApplication::OnApplicationFocus(bool hasFocus) {
    // Pause events arrive here too, inverted, so one departure may be reported twice; an override
    // of FocusChanged must bear hearing the same state again. Before the game runs, both kinds are
    // ignored.
    if (IsRunning()) FocusChanged(hasFocus);
}

/// Coming back resumes only what leaving stopped: a paused timer stays paused, and so does a countdown that waits
/// for the confirmation.
void QueuelineApplication::FocusChanged(bool inFocus) {
    _minigameManager.SetOutOfFocus(!inFocus);
    if (!inFocus) return UI().countdown->PauseCountdown();

    if (!UI().IsConfirmationOpen()) UI().countdown->ResumeCountdown();
    CheckForCameraPermission();
}

/// Back to the start panel, where the game waits for its start as it did at first: what the round left behind,
/// such as Drizzet's slingshot, must not play on behind the panel.
void QueuelineApplication::RestartApp() {
    // Makes IsRoundRunning false first, so that play stops while the rest is being cleared.
    _currentExperienceState = GameplayStates::WaitingToStart;
    _minigameManager.SetTimerPause(true);
    UI().countdown->CancelCountdown();
    UI().SetupUIForExperienceReset();
    RemoveUnits();
    ResetGame();
}

void QueuelineApplication::Teardown() {
    SharedBirdUtils::ViewingAngleFound().RemoveAll(this);
    SharedBirdUtils::ViewingAngleNotFound().RemoveAll(this);
    // Units go before the anchors that may carry them; the other way round, their parent would be
    // destroyed while the game still lists them.
    RemoveUnits();
    RemoveAnchors();
    ShowBlackScreen();
    StopMusic();
}

/// The anchors and what they carry are not in the template's tree, so they go here even when there was no quit.
void QueuelineApplication::OnDestroy() {
    Log::Info("{}: OnDestroy", TypeName(typeid(*this)));
    // Teardown is virtual, so the game's own clean-up runs as well. It may already have run when
    // the game was quit, so each step of an override must bear repeating.
    Teardown();
    ExperienceApplication::OnDestroy();
}

}  // namespace Templates::Experiences
