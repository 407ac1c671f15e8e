#pragma once

#include "engine/render/Material.h"
#include "experiences/common/queueline/BirdFlyer.h"
#include "experiences/common/queueline/QueuelineExperienceData.h"

namespace Skovia::Scripts {

/// Skovia's settings asset. Lengths are metres, times seconds.
struct SkoviaExperienceData final : QueuelineExperienceData {
    /// One way for a photographed bird to show off, by the names in the hit animator's controller.
    struct BirdHitAnimationData {
        std::string poseAnimationName;
        std::string dashAnimationName;
        std::string hitTriggerName;
        /// Whether it may be played mirrored.
        bool canFlip = true;

        void Describe(Fields& fields);
    };

    struct BirdData : BirdFlyer::FlightData {
        BirdData() : FlightData{.flightAnimationName = "Pippet_Animation", .flightAnimationTrigger = "Pippet_Flying"} {}

        /// Content must list at least one.
        std::vector<BirdHitAnimationData> birdHitAnimList;
        /// Also the name of the escape's clip.
        std::string missedAnimationTrigger = "Pippet_Dash_Miss";
        /// A bool of the hit animator, held while the bird flies to the camera.
        std::string staticPoseAnimationTrigger = "Pippet_Static_Flying";

        // Content may set these three, to no effect.
        std::string pippetTransitionDash = "Pippet_Dash_Hit_Sunglasses";
        std::string birdAnimationSceneObjectName = "SkoviaBirdAnimationTarget";
        std::string cameraTransitionNode = "Camera_Transition_Node";

        void Describe(Fields& fields);
    };

    struct CameraData {
        /// The half extents of the box that the viewfinder sweeps forward.
        Vec3 cameraBoxCastSize{0};
        float birdEscapesChance = 0.35f;
        float photoCooldownTime = 1;
        /// The shader parameter that gets the time of a flash, or of a failed photo.
        std::string cameraTimeParameter = "_timeOfPicture";
        Color buttonFadedOutColor;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    BirdData birdData;
    CameraData cameraData;
    Asset<Material> reticleMaterial;
    Asset<Material> cameraFlashMaterial;

    /// Metres a second.
    FloatDebugValue flyToCameraPosSpeed{2};
    // These two have rows in the tuning panel, and no effect.
    FloatDebugValue birdAnimHorizOffset{1};
    FloatDebugValue anchorTargetDragSpeed{1};
    FloatDebugValue anchorCameraOffset{1};
    /// How long the rest of a photographed bird's tree outlives its dash.
    FloatDebugValue birdHitObjectDelay{1.5f};
};

}  // namespace Skovia::Scripts
