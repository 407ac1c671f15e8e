/*
 * Ties Skovia's settings to the field names of their asset, one Describe for each nested group and
 * one for the whole. The derived groups describe their base's fields first.
 */
#include "experiences/skovia/SkoviaExperienceData.h"

namespace Skovia::Scripts {

void SkoviaExperienceData::BirdHitAnimationData::Describe(Fields& fields) {
    fields("poseAnimationName", poseAnimationName);
    fields("dashAnimationName", dashAnimationName);
    fields("hitTriggerName", hitTriggerName);
    fields("canFlip", canFlip);
}

void SkoviaExperienceData::BirdData::Describe(Fields& fields) {
    FlightData::Describe(fields);
    fields("birdHitAnimList", birdHitAnimList);
    fields("missedAnimationTrigger", missedAnimationTrigger);
    fields("staticPoseAnimationTrigger", staticPoseAnimationTrigger);
    fields("pippetTransitionDash", pippetTransitionDash);
    fields("birdAnimationSceneObjectName", birdAnimationSceneObjectName);
    fields("cameraTransitionNode", cameraTransitionNode);
    // DealHitAnimation refills its bag from this list and draws without a test, so an empty list
    // would leave it nothing to draw.
    fields.Check(!birdHitAnimList.empty(), "birdHitAnimList", "there must be at least one");
}

void SkoviaExperienceData::CameraData::Describe(Fields& fields) {
    fields("cameraBoxCastSize", cameraBoxCastSize);
    fields("birdEscapesChance", birdEscapesChance);
    // Read in two places: SkoviaCamera ignores presses within this time, and SkoviaUI keeps the
    // button faded for as long.
    fields("photoCooldownTime", photoCooldownTime);
    fields("cameraTimeParameter", cameraTimeParameter);
    fields("buttonFadedOutColor", buttonFadedOutColor);
}

void SkoviaExperienceData::Describe(Fields& fields) {
    QueuelineExperienceData::Describe(fields);
    fields("PlayerLeaderboardActor", PlayerLeaderboardActor);
    fields("LeaderboardOpponents", LeaderboardOpponents);
    fields("birdData", birdData);
    fields("cameraData", cameraData);
    // Both materials are written to without a null test, this one as early as
    // SkoviaApplication::Awake, hence Required.
    fields.Required("reticleMaterial", reticleMaterial);
    fields.Required("cameraFlashMaterial", cameraFlashMaterial);
    fields("flyToCameraPosSpeed", flyToCameraPosSpeed);
    fields("birdAnimHorizOffset", birdAnimHorizOffset);
    fields("anchorTargetDragSpeed", anchorTargetDragSpeed);
    fields("anchorCameraOffset", anchorCameraOffset);
    fields("birdHitObjectDelay", birdHitObjectDelay);
}

}  // namespace Skovia::Scripts
