#pragma once

#include "engine/physics/Collider.h"
#include "experiences/drizzet/DrizzetExperienceData.h"

namespace Drizzet::Scripts {

/// A water balloon. Once started it flies straight ahead, tumbling and wobbling, and remembers what it last touched;
/// it destroys its object when its life is over.
class DrizzetBalloon final : public Component, public TriggerListener {
public:
    void Describe(Fields& fields) override { fields("balloonTransform", balloonTransform); }

    /// The values must outlive the balloon.
    void StartBalloon(const DrizzetExperienceData::SlingShotData& values);
    Ref<SceneObject> hitObject() const { return _hitObject; }

    /// Where `input` lies in the second range, given where it lies in the first.
    static float Remap(float min1, float max1, float min2, float max2, float input);
    /// Eases from 1 at x = 0 down to 0 at x = m, and is level outside.
    static float TruncFalloff(float x, float m);

    /// The root of the bones, all of which wobble.
    Ref<SceneObject> balloonTransform;

private:
    struct Bone {
        Ref<SceneObject> object;
        float seed = 0;
    };

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override { _hitObject = other.Owner(); }

    void Wobble();
    void Tumble();

    /// Null until it is started.
    const DrizzetExperienceData::SlingShotData* _slingShotValues = nullptr;
    std::vector<Bone> _bones;
    Ref<SceneObject> _hitObject;
    float _lifeTime = 0;
    float _speed = 0;
    float _startTime = 0;
};

}  // namespace Drizzet::Scripts
