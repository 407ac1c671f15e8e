#pragma once

#include "experiences/common/queueline/BirdFlyer.h"
#include "experiences/common/queueline/QueuelineExperienceData.h"

namespace Drizzet::Scripts {

/// Drizzet's settings asset. Lengths are metres and times seconds.
struct DrizzetExperienceData final : QueuelineExperienceData {
    struct SlingShotData {
        void Describe(Fields& fields);

        Asset<Prefab> slingshotPullerPrefab;
        Asset<Prefab> slingshotBalloonPrefab;

        /// How far the drag position moves for each pixel that the finger moves up.
        FloatDebugValue slingShotPullMultiplier{0.00015f};
        /// The drag positions at rest, and fully pulled.
        FloatDebugValue slingShotDragCeil{-0.11f};
        FloatDebugValue slingShotDragFloor{-0.2f};
        /// The least share of a full pull that fires.
        FloatDebugValue slingShotReleasePercentMin{0.7f};
        /// From a launch until the slingshot is loaded again.
        FloatDebugValue slingShotFiringDelay{0.5f};

        FloatDebugValue slingShotBalloonScaleMultiplier{0.35f};
        FloatDebugValue slingShotBalloonLifeTime{2};
        FloatDebugValue slingShotBalloonSpeed{2};
        /// Degrees a frame.
        FloatDebugValue slingShotBalloonRotationSpeed{-1};
        FloatDebugValue balloonSplashScale{0.5f};

        // The names in the slingshot's controller.
        std::string slingshotReleaseTriggerName = "Release";
        std::string slingshotPullTriggerName = "Pull";
        std::string slingshotPullAnimationName = "Pull";
        std::string slingShotPullAmountParameterName = "PullAmount";

        // A settings file may hold these, but they have no effect.
        FloatDebugValue slingshotBalloonScaleMultiplier{1.25f};
        FloatDebugValue slingShotBalloonSpawnDistance{0.3f};
        std::string balloonMatInitTimeField = "_initializationTime";
    };

    struct BirdData : BirdFlyer::FlightData {
        BirdData() : FlightData{.flightAnimationName = "Pippet_Splash_Dash", .flightAnimationTrigger = "Flying"} {}
        void Describe(Fields& fields);

        /// A bird that is hit stays for as long as this clip of its hit animator lasts.
        std::string balloonHitAnimationName = "Splash_Reaction";
        std::string balloonAnimationTrigger = "Splash";
        /// From the hit to the sound of the bird dashing off.
        float timeBeforeDash = 0.5f;
    };

    void Describe(Fields& fields) override;

    SlingShotData slingShotData;
    BirdData birdData;
    Asset<Prefab> splashPrefab;

    /// A change restarts play, and has no other effect.
    FloatDebugValue anchorTargetDragSpeed{1};
    FloatDebugValue anchorCameraOffset{2};
};

}  // namespace Drizzet::Scripts
