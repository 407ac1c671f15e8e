/*
 * Flies a launched balloon until its life runs out. Awake gathers the bones and gives each a noise
 * seed; StartBalloon then supplies the settings, and until it is called Update does nothing. From
 * then on every update counts the life down, rescales the bones, moves the owner forward and turns
 * the bones about the owner's new position.
 */
#include "experiences/drizzet/DrizzetBalloon.h"

namespace Drizzet::Scripts {
namespace {

constexpr float WobbleSeconds = 2;
constexpr float WobbleRate = 13;

std::size_t SiblingIndex(Ref<SceneObject> object) {
    if (!object->Parent()) return 0;
    const std::vector<Ref<SceneObject>> siblings = object->Parent()->Children();
    return std::ranges::find(siblings, object) - siblings.begin();
}

}  // namespace

// Nothing is clamped: Remap(0, 10, 100, 200, 15) gives 250. min1 and max1 must differ, since their
// distance is the divisor.
float DrizzetBalloon::Remap(float min1, float max1, float min2, float max2, float input) {
    return (max2 - min2) * (input - min1) / (max1 - min1) + min2;
}

float DrizzetBalloon::TruncFalloff(float x, float m) {
    const float left = 1 - InverseLerp(0, m, x);
    return left * left;
}

void DrizzetBalloon::Awake() {
    balloonTransform->ForEach(Search::ActiveOnly, [this](SceneObject& bone) { _bones.push_back({bone}); });
    Log::Info("{}", _bones.size());

    // The first seed is 0 and the rest are random. Bones with the same sibling index share a seed,
    // and so swell alike.
    std::vector<float> seeds{0};
    while (seeds.size() < _bones.size()) seeds.push_back(Random::Value());
    // The root may have more elder siblings than there are bones.
    for (Bone& bone : _bones) bone.seed = seeds[SiblingIndex(bone.object) % seeds.size()];
}

void DrizzetBalloon::StartBalloon(const DrizzetExperienceData::SlingShotData& values) {
    _slingShotValues = &values;
    _lifeTime = values.slingShotBalloonLifeTime.currentValue();
    _speed = values.slingShotBalloonSpeed.currentValue();
    _startTime = Time::Now();
}

void DrizzetBalloon::Update() {
    if (!_slingShotValues) return;
    _lifeTime -= Time::Delta();
    if (_lifeTime <= 0) return DestroyImmediate(Owner());

    Wobble();
    Owner().SetPosition(Owner().Position() + Owner().Forward() * _speed * Time::Delta());
    Tumble();
}

void DrizzetBalloon::Wobble() {
    const float age = Time::Now() - _startTime;
    // Falls from 1 at launch to 0 after WobbleSeconds. At 1 s it is 0.5 squared, 0.25, so a noise
    // value of 0.9 gives a scale of 1 + 0.4 * 0.25 = 1.1.
    const float strength = TruncFalloff(age, WobbleSeconds);
    for (const Bone& bone : _bones) {
        const auto swell = [&](float phase) {
            return 1 + (PerlinNoise(WobbleRate * age + phase, bone.seed) - 0.5f) * strength;
        };
        bone.object->SetLocalScale({swell(0.3f), 1, swell(0.6f)});
    }
}

void DrizzetBalloon::Tumble() {
    // The turn is applied to balloonTransform rather than to the owner, whose Forward() steers the
    // flight in Update.
    const Quat turn = AngleAxis(_slingShotValues->slingShotBalloonRotationSpeed.currentValue(), Owner().Right());
    const Vec3 centre = Owner().Position();
    const Pose bones = balloonTransform->GetPose();
    balloonTransform->SetPose({centre + turn * (bones.position - centre), turn * bones.rotation});
}

}  // namespace Drizzet::Scripts
