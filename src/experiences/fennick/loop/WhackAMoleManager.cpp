/*
 * Runs the game as a chain of phases driven by the UI and the round's clock. A new game and a new
 * round both lead to `StartNextRound`, which shows the game and starts the countdown. Its end
 * starts the clock, and from then on `Update` ticks that clock, sends characters out and turns
 * touches into taps. When time is up, `RoundOver` shows the ending panel, and the UI's buttons
 * lead back into the chain. Characters report their moves and taps through events, which become
 * sounds and score here. `SetTappables` has to come before `Start`.
 */
#include "experiences/fennick/loop/WhackAMoleManager.h"

#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"

namespace Fennick::Scripts::GameLoop {
namespace {

constexpr float TouchReach = 1000;

}  // namespace

WhackAMoleManager::WhackAMoleManager(Ref<FennickUI> ui, Asset<WhackAMoleSettingsData> gameSettings,
                                     Ref<AudioManager> audioManager)
    : _ui(ui), _gameSettings(std::move(gameSettings)), _audioManager(audioManager) {
    _ui->AddNextRoundButtonListener(Bind(this, &WhackAMoleManager::StartNewRound));
    _ui->AddPlayAgainButtonListener(Bind(this, &WhackAMoleManager::StartNewGame));
    _ui->AddCountdownListener(Bind(this, &WhackAMoleManager::OnCountdownFinished));
    BeginInterval();
    SetupGameManager();
}

// Runs once, from the constructor. Later games reuse the same leaderboard by way of
// `ResetLeaderboard`.
void WhackAMoleManager::SetupGameManager() {
    const WhackAMoleSettingsData& settings = *_gameSettings;
    _leaderboard = MinigameManager::GenerateLeaderboard({
        .PlayerActor = settings.leaderboardData->playerLeaderboardActor,
        .OpponentActorList = settings.leaderboardData->leaderboard,
        .PerUnitPoints = settings.scorePerTap,
        .MinOpponentUnitOffset = settings.minOpponentScoreOffset,
        .MaxOpponentUnitOffset = settings.maxOpponentScoreOffset,
        .OpponentUnitPointsMultiplier = settings.opponentUnitPointsMultiplier,
    });
    _miniGameManager.TimerUpdated = Bind(_ui.Get(), &FennickUI::UpdateTimer);
    _miniGameManager.TimerEnded = Bind(this, &WhackAMoleManager::RoundOver);
    _miniGameManager.ScoreChanged = Bind(_ui.Get(), &FennickUI::UpdateScore);
}

void WhackAMoleManager::SetTappables(std::vector<Ref<Tappable>> tappables, Ref<SceneObject> cameraTransform) {
    _tappables = std::move(tappables);
    InitializeTappables(cameraTransform);
}

void WhackAMoleManager::InitializeTappables(Ref<SceneObject> cameraTransform) {
    for (const Ref<Tappable>& tappable : Tappables()) {
        tappable->DashIn.Add(this, &WhackAMoleManager::OnPopIn);
        tappable->DashOut.Add(this, &WhackAMoleManager::OnPopOut);
        tappable->HoverDash.Add(this, &WhackAMoleManager::OnDash);
        tappable->Tap.Add(this, &WhackAMoleManager::OnTapped);
        tappable->Initialize(_gameSettings->tappablesettings, cameraTransform);
    }
}

// Treats a list that was not set like an empty one, so that loops need no check. `Start` looks at
// `_tappables` itself, as it has to tell the two apart.
std::span<const Ref<Tappable>> WhackAMoleManager::Tappables() const {
    if (!_tappables) return {};
    return *_tappables;
}

void WhackAMoleManager::Start() {
    if (!_tappables) throw NullReferenceError("Tappables not set");
    StartNewGame();
}

void WhackAMoleManager::StartNewGame() {
    ResetGame();
    StartNextRound();
}

// Calls the characters back and rewinds the clock, but skips the resets of rounds, score and
// leaderboard that `ResetGame` makes.
void WhackAMoleManager::StartNewRound() {
    for (const Ref<Tappable>& tappable : Tappables()) tappable->Reset();
    _miniGameManager.StartNewRound();
    _miniGameManager.ResetTimer();
    StartNextRound();
}

void WhackAMoleManager::ResetGame() {
    for (const Ref<Tappable>& tappable : Tappables()) tappable->Reset();
    _miniGameManager.ResetTimer();
    _miniGameManager.ResetRounds();
    _miniGameManager.ResetScore();
    MinigameManager::ResetLeaderboard(_leaderboard);
}

void WhackAMoleManager::StartNextRound() {
    _ui->ShowStartPanel(false);
    _ui->ShowGameUI(true);
    _ui->ShowEndingPanel(false);
    _ui->ResetTimer(_gameSettings->roundTimer);
    _miniGameManager.ResetPlayerUnitsObtained();

    // First, as a countdown without steps finishes at once.
    _phase = Phase::Countdown;
    _ui->StartCountdown();
}

// The spawn interval is not restarted here. If the countdown took longer than the interval last
// drawn, the round's first update already tries to send a character out.
void WhackAMoleManager::OnCountdownFinished() {
    _miniGameManager.StartTimer(_gameSettings->roundTimer);
    _phase = Phase::Round;
}

void WhackAMoleManager::Update() {
    if (_phase != Phase::Round || _paused) return;
    _miniGameManager.UpdateMinigameManager();
    // That tick may have ended the round, and drawn up its leaderboard.
    if (_phase != Phase::Round) return;
    CheckTrigger();
    CheckTouches();
}

void WhackAMoleManager::CheckTrigger() {
    if (Time::Now() - _lastTime <= _currentTriggerTime) return;
    TriggerTappable();
    // A new interval begins even if nobody could be sent out, so a full field is tried again after
    // 0.5 to 1 second with the default settings, not on the next frame.
    BeginInterval();
}

// The constructor calls this as well, so that the first attempt is measured from a drawn interval
// and not from zeros.
void WhackAMoleManager::BeginInterval() {
    _lastTime = Time::Now();
    _currentTriggerTime = Random::Range(_gameSettings->minTriggerTime, _gameSettings->maxTriggerTime);
}

void WhackAMoleManager::TriggerTappable() {
    const std::span<const Ref<Tappable>> tappables = Tappables();
    _readyTappableIndices.clear();
    for (std::size_t i = 0; i < tappables.size(); ++i) {
        if (tappables[i]->Spawnable()) _readyTappableIndices.push_back(i);
    }

    const int ready = static_cast<int>(_readyTappableIndices.size());
    // Those not ready are out or cooling down, and count towards the cap. With 8 characters and a
    // cap of 6, 2 ready means 8 - 2 = 6 are busy and nobody goes; 3 ready means 5, and one goes.
    // The test for 0 is needed on its own: with 4 characters, all busy, the cap would not stop the
    // draw from an empty list.
    if (ready == 0 || std::ssize(tappables) - ready >= _gameSettings->spawnCap) return;
    tappables[_readyTappableIndices[Random::Range(0, ready)]]->Trigger();
}

void WhackAMoleManager::CheckTouches() {
    if (Input::Touches().empty()) return;

    // The location's mesh is among the colliders, so a real thing in the way takes the tap.
    const Ray ray = Camera::Main()->ScreenPointToRay(Input::Touches().front().position);
    const std::optional<RaycastHit> hit = Physics::Raycast(ray, TouchReach);
    if (!hit) return;
    // The collider may belong to a part of the character, hence the search upwards. Whether the
    // tap counts is left to the character.
    if (const Ref<Tappable> tappable = hit->collider->Owner().GetComponentInParent<Tappable>()) tappable->OnTapped();
}

void WhackAMoleManager::OnTapped() {
    _audioManager->PlaySFX(SFX_EVENT::SFX_FN_Tap);
    _miniGameManager.AddToScore(_gameSettings->scorePerTap, 1);
}

void WhackAMoleManager::RoundOver() {
    // Set before anything else, because the clock's tick in `Update` leads here, and `Update`
    // looks at the phase right after it to skip spawning and touches.
    _phase = Phase::RoundEnd;
    _miniGameManager.RoundEnded();
    RoundCompleted(_miniGameManager.RoundsCompletedInSession());

    ShowRoundEndUI();
    _miniGameManager.SetTimerPause(true);
    _ui->SetupEndPanel(_miniGameManager.RefreshLeaderboardForRound(_leaderboard), _miniGameManager.GameplayRound(),
                       _gameSettings->numRounds);
}

void WhackAMoleManager::ShowRoundEndUI() {
    _ui->ShowEndingPanel(true);
    _ui->ShowGameUI(false);
}

void WhackAMoleManager::Pause() {
    // This flag holds back `Update` as a whole, and with it new characters and touches.
    _paused = true;
    _miniGameManager.SetTimerPause(true);
    for (const Ref<Tappable>& tappable : Tappables()) tappable->Pause();
}

void WhackAMoleManager::Resume() {
    _paused = false;
    _miniGameManager.SetTimerPause(false);
    for (const Ref<Tappable>& tappable : Tappables()) tappable->Resume();

    if (_phase != Phase::RoundEnd) return;
    // Hiding the panel ended its sequence, which would have brought the button that leads on.
    ShowRoundEndUI();
    _ui->SkipEndPanelAnimation(_miniGameManager.GameplayRound(), _gameSettings->numRounds);
}

void WhackAMoleManager::ResumeFromTrackingLost() {
    // A round in progress simply goes on, and an ended one has its panel back from `Resume`.
    if (_phase == Phase::Countdown) _ui->StartCountdown();
}

void WhackAMoleManager::Reset() {
    Teardown();
    _tappables.reset();
    // The characters have been let go by now, so this resets just the clock, the rounds, the score
    // and the leaderboard.
    ResetGame();
}

void WhackAMoleManager::Teardown() {
    _phase = Phase::Idle;
    _paused = false;
    // Leaves an empty list, so that a later `Pause` or `Resume` no longer reaches the old
    // characters. `Reset` goes on to unset it, after which `Start` throws.
    _tappables.emplace();
}

}  // namespace Fennick::Scripts::GameLoop
