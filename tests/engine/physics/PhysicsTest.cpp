/*
 * Places colliders from short JSON texts and checks rays, box sweeps and trigger reports against
 * distances worked out by hand. Put builds an object, SweptBy turns a sweep into names, and Feeler
 * notes whom it touched and may react from inside the report. Queries answer at once, but contacts
 * are found as time passes, so those tests wait before they look. The default ray starts at the
 * origin and runs along positive z.
 */
#include "engine/physics/Physics.h"
#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

class Feeler final : public Component, public TriggerListener {
public:
    std::vector<std::string> felt;
    std::function<void(Collider&)> react;

private:
    void OnTriggerEnter(Collider& other) override {
        felt.push_back(other.Owner().Name());
        // The name is noted first, so it is on record even if the reaction destroys one of the two
        // objects.
        if (react) react(other);
    }
};

class PhysicsTest : public RuntimeTest {
protected:
    PhysicsTest() { Global<TypeRegistry>().Add<Feeler>(); }

    Ref<SceneObject> Put(std::string_view name, std::string_view components, std::string_view pose) {
        return Build(fmt::format(R"({{"name": "{}", "components": {{ {} }}, {} }})", name, components, pose));
    }

    std::vector<std::string> SweptBy(const Pose& pose, float maxDistance = Physics::Unlimited) {
        Physics::BoxCastAll(pose, {1, 0.5f, 0.25f}, _hits, maxDistance);
        std::vector<std::string> names;
        for (const Ref<Collider>& hit : _hits) names.push_back(hit->Owner().Name());
        return names;
    }

private:
    // Reused between sweeps, which works because a cast replaces the old content instead of adding
    // to it.
    std::vector<Ref<Collider>> _hits;
};

constexpr std::string_view Ball = R"("SphereCollider": {})", Crate = R"("BoxCollider": {})",
                           Wall = R"("MeshRenderer": {"mesh": "Quad"}, "MeshCollider": {})";

TEST_F(PhysicsTest, ARayMeetsEachShapeWhereItsObjectPutsIt) {
    // A sphere has radius 0.5 and grows with the largest scale, whatever its sign: -4 makes it 2,
    // so the ray meets it at 5 - 2 = 3. At 0.3 to the side the half chord is 0.4, giving 899.6. A
    // ray that starts inside a sphere does not hit it. The wall is hit from both faces, and a
    // width of 3 at 1.4 still reaches 0.1 past the axis.
    const struct {
        std::string_view components, pose;
        std::optional<float> distance;
    } cases[] = {
        {Ball, R"("position": [0, 0, 5], "scale": [1, -4, 1])", 3},
        {Ball, R"("position": [0.3, 0, 900])", 899.6f},
        {Ball, R"("position": [0.4, 0.4, 5])", {}},
        {Ball, R"("position": [0, 0, -5])", {}},
        {Ball, R"("position": [0, 0, 0.2])", {}},
        {Ball, R"("position": [0, 0, 5], "scale": 0)", {}},
        {R"("SphereCollider": {"radius": 0.05, "center": [1, 0, 0]})", R"("position": [-2, 0, 5], "scale": 2)", 4.9f},
        {R"("SphereCollider": {"enabled": false})", R"("position": [0, 0, 5])", {}},
        {Crate, R"("position": [0, 0, 5], "scale": [4, 1, 1], "rotation": [0, 90, 0])", 3},
        {Crate, R"("position": [0.53, 0, 5])", {}},
        {Wall, R"("position": [1.4, 0, 5], "scale": [-3, 1, 1])", 5},
        {Wall, R"("position": [0.1, 0, 5], "rotation": [0, 180, 0])", 5},
        {Wall, R"("position": [0.6, 0, 5])", {}},
        {R"("MeshCollider": {})", R"("position": [0, 0, 5])", {}},
    };
    for (const auto& [components, pose, distance] : cases) {
        const Ref<SceneObject> object = Put("Target", components, pose);
        const std::optional<RaycastHit> hit = Physics::Raycast({});
        EXPECT_EQ(hit.has_value(), distance.has_value()) << components << pose;
        if (hit && distance) EXPECT_THAT(hit->point, IsNear(Vec3(0, 0, *distance), 0.015)) << components << pose;
        DestroyImmediate(object);
    }
}

TEST_F(PhysicsTest, TheNearestWithinReachIsHit) {
    const Ref<SceneObject> ball = Put("Ball", Ball, R"("position": [0, 0, 5])");
    Put("Wall", Wall, R"("position": [0, 0, 3])");
    Put("Crate", Crate, R"("position": [0, 0, 7])");
    EXPECT_EQ(Physics::Raycast({})->collider->Owner().Name(), "Wall");
    EXPECT_FALSE(Physics::Raycast({}, 2.9f));

    // No frame passes between the move and the ray, so a query has to use the current position.
    ball->SetPosition({0, 0, 2});
    EXPECT_EQ(Physics::Raycast({})->collider->Owner().Name(), "Ball");
    EXPECT_FALSE(Physics::Raycast({.direction = Vec3(NAN)}));
}

TEST_F(PhysicsTest, ABoxCastFindsAllThatItsSweepTouches) {
    // Turned towards x, the box spans 0.25 either way along x, 0.5 along y and 1 along z. The
    // sphere at -0.7 reaches -0.2 and touches, while the one at -0.8 stops at -0.3. OffTheCorner
    // is 0.4 away on two axes, about 0.57 in all, and misses. Tilting lowers a crate's edge from
    // 0.65 to about 0.44, below the box's top at 0.5.
    Put("AtStart", Ball, R"("position": [-0.7, 0, 0])");
    Put("Behind", Ball, R"("position": [-0.8, 0, 0])");
    Put("Grazed", Ball, R"("position": [4, 0, 1.45])");
    Put("OffTheCorner", Ball, R"("position": [4, 0.9, 1.4])");
    Put("Tilted", Crate, R"("position": [6, 1.15, 0], "rotation": [45, 0, 0])");
    Put("Above", Crate, R"("position": [6, 1.15, 0])");
    Put("FarWall", Wall, R"("position": [800, 0, 0], "rotation": [0, 90, 0], "scale": 20)");
    Put("SideWall", Wall, R"("position": [5, 0, 1.1], "scale": 20)");

    const Pose towardsX{Vec3(0), Euler(0, 90, 0)};
    EXPECT_THAT(SweptBy(towardsX), ElementsAre("AtStart", "Grazed", "Tilted", "FarWall"));
    // The front face starts at 0.25 and ends at 5.25, short of the tilted crate, which begins at
    // 5.5.
    EXPECT_THAT(SweptBy(towardsX, 5), ElementsAre("AtStart", "Grazed"));
}

TEST_F(PhysicsTest, AnyScaleGivesSoundAnswers) {
    // Gives the extreme shapes a trigger to be tested against while frames run.
    Put("Feeler", R"("SphereCollider": {"isTrigger": true}, "Feeler": {})", R"("position": [0, 50, 0])");
    for (const std::string_view components : {Ball, Crate, Wall}) {
        for (const float scale : {1e-30f, 1e9f, 1e19f, 1e30f, -3e38f, INFINITY, NAN}) {
            const Ref<SceneObject> object = Put("Target", components, R"("position": [0, 0, 5])");
            object->SetLocalScale(Vec3(scale));
            const std::optional<RaycastHit> hit = Physics::Raycast({});
            // A miss is acceptable, for instance when a huge sphere encloses the ray's start. A
            // reported hit must still lie on the object and not come from overflowed or undefined
            // arithmetic.
            if (hit) EXPECT_THAT(hit->point, IsNear(Vec3(0, 0, 5), 0.01)) << components << scale;
            SweptBy({});
            Frames(2);
            DestroyImmediate(object);
        }
    }
}

TEST_F(PhysicsTest, AContactWithATriggerIsReportedOnceUntilItIsBroken) {
    const auto feeler = Put("Feeler", R"("SphereCollider": {}, "Feeler": {})", R"("scale": 1)")->GetComponent<Feeler>();
    const Ref<SceneObject> zone = Put("Zone", R"("BoxCollider": {"isTrigger": true})", R"("position": [0.9, 0, 0])");
    Put("Wall", Wall, R"("position": [0, 0, 0.4])");
    Wait(0.1);
    // The wall overlaps the feeler as well, but neither of them is a trigger yet, so it goes
    // unreported.
    EXPECT_THAT(feeler->felt, ElementsAre("Zone"));

    // The zone's nearest edge is now 0.4 away on two axes, about 0.57 and beyond the radius of
    // 0.5, which breaks the contact. Its return counts as new, while the lasting one with the wall
    // is not repeated.
    zone->SetPosition({0.9f, 0.9f, 0});
    feeler->Owner().GetComponent<Collider>()->isTrigger = true;
    Wait(0.1);
    zone->SetPosition({0, 0, 0});
    Wait(0.1);
    EXPECT_THAT(feeler->felt, ElementsAre("Zone", "Wall", "Zone"));
}

TEST_F(PhysicsTest, AListenerMayDestroyEitherSide) {
    const auto feeler =
        Put("Feeler", R"("BoxCollider": {"isTrigger": true}, "Feeler": {})", R"("scale": 1)")->GetComponent<Feeler>();
    for (const char* name : {"First", "Second", "Third", "Fourth"}) Put(name, Ball, R"("scale": 1)");
    std::vector<std::string> felt;
    feeler->react = [&](Collider& other) {
        // The notes are copied before anything is destroyed, because they vanish with the feeler.
        // First removes Second before its turn, and Third removes the feeler, so Fourth is not
        // reported either.
        felt = feeler->felt;
        DestroyImmediate(other.Owner().Name() == "First" ? FindObject("Second") : feeler->Owner());
    };
    Wait(0.1);
    EXPECT_THAT(felt, ElementsAre("First", "Third"));
}

}  // namespace
}  // namespace Tests
