/*
 * Hands each tunable to Fields under a key that equals its member's name, so a value stored under
 * that key reaches the member. The defaults stand in the declarations and are in place before this
 * can run.
 */
#include "framework/tunables/QueuelineBaseExperienceData.h"

namespace Templates::Shared {

// A tunable declared in the class but not listed here is unknown to Fields. An experience that
// overrides this to add its own has to call this version too, or the shared ones drop out.
void QueuelineBaseExperienceData::Describe(Fields& fields) {
    fields("EndTheGameDebugValue", EndTheGameDebugValue);
    fields("UseTimer", UseTimer);
    fields("PointsPerUnit", PointsPerUnit);
    fields("minOpponentScoreOffset", minOpponentScoreOffset);
    fields("maxOpponentScoreOffset", maxOpponentScoreOffset);
    fields("BaseNumberOfUnitsToSpawn", BaseNumberOfUnitsToSpawn);
    fields("NumberOfRounds", NumberOfRounds);
    fields("UnitsToAddForRound1", UnitsToAddForRound1);
    fields("UnitsToAddForRound2", UnitsToAddForRound2);
    fields("UnitsToAddForRound3", UnitsToAddForRound3);
    fields("GameLength", GameLength);
    fields("ExitDelay", ExitDelay);
    fields("OpponentUnitPointsMultiplier", OpponentUnitPointsMultiplier);
    fields("UnitScale", UnitScale);
    fields("UnitSpeed", UnitSpeed);
    fields("GyroscopeMinFollowAngle", GyroscopeMinFollowAngle);
    fields("FloorDistance", FloorDistance);
    fields("CeilingDistance", CeilingDistance);
    fields("AnchorDistance", AnchorDistance);
    fields("CameraNodeXOffset", CameraNodeXOffset);
    fields("CameraNodeYOffset", CameraNodeYOffset);
    fields("CameraNodeZOffset", CameraNodeZOffset);
    fields("UnitMinSpawnDepth", UnitMinSpawnDepth);
    fields("UnitMaxSpawnDepth", UnitMaxSpawnDepth);
}

}  // namespace Templates::Shared
