#pragma once

#include "framework/tunables/DebugValue.h"

namespace Templates::Shared {

enum class GameplayStates { WaitingToStart = 1, ExperienceRunning, Ended, WaitingForAngle };

/// The tunables of a short timed game with units that fly around the visitor. Lengths are metres, times seconds.
class QueuelineBaseExperienceData {
public:
    virtual ~QueuelineBaseExperienceData() = default;
    virtual void Describe(Fields& fields);

    /// A button that ends the round.
    BoolDebugValue EndTheGameDebugValue;
    BoolDebugValue UseTimer{true};

    IntDebugValue PointsPerUnit{100};
    /// How many units fewer, and more, than the visitor an opponent may score.
    IntDebugValue minOpponentScoreOffset{3};
    IntDebugValue maxOpponentScoreOffset{3};

    IntDebugValue BaseNumberOfUnitsToSpawn{100};
    IntDebugValue NumberOfRounds{3};
    IntDebugValue UnitsToAddForRound1{3};
    IntDebugValue UnitsToAddForRound2{6};
    IntDebugValue UnitsToAddForRound3{9};

    FloatDebugValue GameLength{30};
    /// How long the screen stays black before the template finishes.
    FloatDebugValue ExitDelay{0.2f};
    FloatDebugValue OpponentUnitPointsMultiplier{0.75f};

    FloatDebugValue UnitScale{1};
    FloatDebugValue UnitSpeed{1};
    /// Degrees of elevation below which the anchor no longer follows the phone's height.
    FloatDebugValue GyroscopeMinFollowAngle{-50};

    /// The band of heights above the camera in which units appear.
    FloatDebugValue FloorDistance{1};
    FloatDebugValue CeilingDistance{1};
    FloatDebugValue AnchorDistance{2};

    /// Where, seen from the camera, a caught unit flies to.
    FloatDebugValue CameraNodeXOffset;
    FloatDebugValue CameraNodeYOffset;
    FloatDebugValue CameraNodeZOffset;

    /// The band of distances from the camera at which units appear.
    FloatDebugValue UnitMinSpawnDepth{-5};
    FloatDebugValue UnitMaxSpawnDepth{5};

protected:
    QueuelineBaseExperienceData() = default;
};

}  // namespace Templates::Shared
