#pragma once

#include "experiences/common/queueline/BirdFlyer.h"
#include "experiences/common/queueline/QueuelineApplication.h"

namespace Templates::Experiences {

/// A queue-line game whose units are a flock of birds. They hang from the follow anchor, so they stay around the
/// visitor, and each that is taken out is replaced out of view.
class BirdGameApplication : public QueuelineApplication {
protected:
    // What each game supplies.

    virtual const BirdFlyer::FlightData& BirdData() const = 0;
    /// `bird` is the root of a new bird, already in its place. Returns its flyer.
    virtual Ref<BirdFlyer> StartFlight(SceneObject& bird) = 0;
    /// The game's own part of a frame.
    virtual void UpdateGameplay() = 0;

    /// A start press has been accepted, and the first round is about to be set up.
    virtual void PreparePlay() {}
    /// The birds are out, and the countdown is yet to come.
    virtual void OnBirdsSpawned() {}
    /// A watched tunable has changed: play starts again from round 1.
    virtual void UpdateRuntimeValues();

    void SpawnABird(bool offScreenOnly);
    /// Takes `bird` out of the flock, and leaves it to end its own life.
    void ReleaseBird(Ref<BirdFlyer> bird) { std::erase(_spawnedBirdList, bird); }

    /// Birds whose clocks have fallen into step, as all do after a resume, are given new times.
    void BirdSyncBreaker();

    std::vector<Ref<BirdFlyer>> _spawnedBirdList;

private:
    void ApplicationUpdate() final;
    void FixedUpdate() final { UpdateAnchorPosition(); }
    void FocusChanged(bool inFocus) final;

    void BeginExperience() final;
    void BeginGameplay() final;
    void RemoveUnits() final;

    int GetNumBirdsToSpawnThisRound() const;
    void SpawnBirdies();
};

}  // namespace Templates::Experiences
