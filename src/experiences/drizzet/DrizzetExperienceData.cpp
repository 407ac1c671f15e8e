/*
 * Lists the settings by name for whatever Fields object is passed in. The outer Describe hands
 * over slingShotData and birdData as single entries, whose members are listed by their own
 * Describe methods. Types with a base let the base list its fields first.
 */
#include "experiences/drizzet/DrizzetExperienceData.h"

namespace Drizzet::Scripts {

void DrizzetExperienceData::SlingShotData::Describe(Fields& fields) {
    fields("slingshotPullerPrefab", slingshotPullerPrefab);
    fields("slingshotBalloonPrefab", slingshotBalloonPrefab);
    // With the defaults, a full pull spans 0.2 - 0.11 = 0.09, which at 0.00015 a pixel is 600
    // pixels of finger travel.
    fields("slingShotPullMultiplier", slingShotPullMultiplier);
    fields("slingShotDragCeil", slingShotDragCeil);
    fields("slingShotDragFloor", slingShotDragFloor);
    fields("slingShotReleasePercentMin", slingShotReleasePercentMin);
    fields("slingShotFiringDelay", slingShotFiringDelay);
    // Differs from slingshotBalloonScaleMultiplier below only in its capital S. This is the one
    // that DrizzetPuller reads when it launches a balloon, so the two keys must not be swapped.
    fields("slingShotBalloonScaleMultiplier", slingShotBalloonScaleMultiplier);
    fields("slingShotBalloonLifeTime", slingShotBalloonLifeTime);
    fields("slingShotBalloonSpeed", slingShotBalloonSpeed);
    fields("slingShotBalloonRotationSpeed", slingShotBalloonRotationSpeed);
    fields("balloonSplashScale", balloonSplashScale);
    fields("slingshotReleaseTriggerName", slingshotReleaseTriggerName);
    fields("slingshotPullTriggerName", slingshotPullTriggerName);
    fields("slingshotPullAnimationName", slingshotPullAnimationName);
    fields("slingShotPullAmountParameterName", slingShotPullAmountParameterName);
    fields("slingshotBalloonScaleMultiplier", slingshotBalloonScaleMultiplier);
    fields("slingShotBalloonSpawnDistance", slingShotBalloonSpawnDistance);
    fields("balloonMatInitTimeField", balloonMatInitTimeField);
}

void DrizzetExperienceData::BirdData::Describe(Fields& fields) {
    FlightData::Describe(fields);
    fields("balloonHitAnimationName", balloonHitAnimationName);
    fields("balloonAnimationTrigger", balloonAnimationTrigger);
    fields("timeBeforeDash", timeBeforeDash);
}

void DrizzetExperienceData::Describe(Fields& fields) {
    QueuelineExperienceData::Describe(fields);
    // These two are inherited, not declared in DrizzetExperienceData itself.
    fields("PlayerLeaderboardActor", PlayerLeaderboardActor);
    fields("LeaderboardOpponents", LeaderboardOpponents);
    fields("slingShotData", slingShotData);
    fields("birdData", birdData);
    fields("splashPrefab", splashPrefab);
    fields("anchorTargetDragSpeed", anchorTargetDragSpeed);
    fields("anchorCameraOffset", anchorCameraOffset);
}

}  // namespace Drizzet::Scripts
