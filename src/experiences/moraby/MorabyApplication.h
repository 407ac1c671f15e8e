#pragma once

#include "experiences/common/queueline/QueuelineApplication.h"
#include "experiences/moraby/MorabyButterflySpawner.h"
#include "experiences/moraby/MorabyUI.h"

namespace Moraby::Scripts {

/// The butterfly game. The visitor aims the reticle at a butterfly and presses the catch button: it flies to the
/// camera, and Tandrel the dog turns up. He only inspects a plain one. An interactable one starts the arrow's sweep,
/// and a second press inside the green window nets it for points.
///
/// One catch runs at a time, from the first press until `CleanupTandrel`.
class MorabyApplication final : public QueuelineApplication {
public:
    /// Each is the name of a trigger and of a clip of the dog.
    enum class TandrelAnimations { Catch, Miss, Inspect };

    void Describe(Fields& fields) override { fields("_experienceData", _experienceData); }

    /// This game takes none.
    void SetParameters(std::string /*parameters*/) override {}

    /// The butterflies' parent; empty before the first round.
    Ref<SceneObject> environment() const { return _environment; }
    /// Starts to catch the butterfly under the reticle, whatever the state of the round.
    void TouchButterfly() { CheckToHitButterfly(); }

private:
    MorabyExperienceData& Data() const override { return *_experienceData; }
    MorabyUI& UI() const override { return *_ui; }
    float AnchorCameraOffset() const override { return 1; }

    void Awake() override;
    void SetupExperience() override;
    void SetupUI();

    // The rounds.

    void BeginExperience() override;
    void BeginGameplay() override;
    int GetNumButterfliesToSpawnThisRound() const;
    void SpawnButterflies(int count, bool interactable);
    void StartGameplayNow() override;
    void InitializeQTE();
    void EndExperienceGameplay() override;
    void RemoveUnits() override;

    // Each frame.

    void ApplicationUpdate() override;
    void FollowVisitor();
    Vec2 GetReticlePosition() const { return _ui->GetReticlePosition(); }
    /// Empty when the ray meets nothing, or something else first.
    Ref<MorabyButterfly> GetButterflyRaycast(const Vec2& screenPoint) const;

    // The catch, in MorabyCatch.cpp.

    void OnCatchButterflyButtonPressed();
    void CheckToHitButterfly();
    Task StartCatchingButterfly(Ref<MorabyButterfly> butterfly);
    Task FlyToCamera(Ref<SceneObject> butterfly);
    Task InspectButterfly(Ref<MorabyButterfly> butterfly);
    void StopCatchingButterfly(bool success);
    Task StopCatchingButterflyCo(bool success);
    void ReplaceCaughtButterfly(bool interactable);

    void SpawnTandrel();
    void FaceVisitor(SceneObject& object) const;
    /// Returns the clip's length.
    float PlayTandrelAnimation(TandrelAnimations animation);
    /// In seconds; 0 when there is no such clip.
    float GetLengthOfTandrelAnimation(TandrelAnimations animation) const;
    /// Ends the catch, however far it has got. The butterfly is left to the spawner.
    void CleanupTandrel();

    Asset<MorabyExperienceData> _experienceData;
    Ref<MorabyButterflySpawner> _butterflySpawner;
    Ref<MorabyUI> _ui;

    Ref<MorabyButterfly> _currentlyCatchingButterfly;
    /// The part of the catch before the sweep, or the part after it.
    TaskHandle _catchTask;
    /// A sweep outlives a catch that is cut short, and its result is not for the next one.
    bool _awaitsSweep = false;
    Ref<SceneObject> _tandrelObject;
    Ref<Animator> _tandrelAnimator;
};

}  // namespace Moraby::Scripts
