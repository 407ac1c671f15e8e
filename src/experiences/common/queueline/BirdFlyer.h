#pragma once

#include "engine/animation/Animator.h"
#include "experiences/common/Prelude.h"
#include "framework/flight/SharedBirdUtils.h"

namespace Templates::Experiences {

/// A bird in two guises: flying, along a clip that its own clock scrubs, and hit.
class BirdFlyer : public Component {
public:
    /// The names in the flying animator's controller.
    struct FlightData {
        std::string flightAnimationName;
        std::string flightAnimationTrigger;
        std::string flightAnimationTimeParameter = "AnimationTime";
        /// The tree of one bird.
        Asset<Prefab> birdAnimationTargetPrefab;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    /// A bird holds nothing that needs releasing.
    void PrepareToDestroy() {}

    Ref<Animator> FlyingBirdAnimator;
    Ref<Animator> HitBirdAnimator;
    /// The root of the bird's tree.
    Ref<SceneObject> RootBirdObject;
    std::vector<Ref<SceneObject>> FlyingBirdDisplayContainers;
    std::vector<Ref<SceneObject>> HitBirdDisplayContainers;

    SharedBirdUtils::AnimationTimeData AnimTimeData;

protected:
    /// Starts at a random point of the flight, so that the flock does not flap in step.
    void TakeOff(const FlightData& flight, float speed);
    void AdvanceFlight();
    void ShowHitBird() { ShowGuise(false); }

    /// A clip that the animator lacks is logged under the name of the `setting` that named it, and counts as 0.
    float ClipLength(const Animator& animator, const std::string& clip, std::string_view setting) const;

private:
    void ShowGuise(bool flying);

    std::string _animationTimeParam;
};

}  // namespace Templates::Experiences
