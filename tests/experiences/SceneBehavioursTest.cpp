/*
 * Builds small scenes from JSON, steps them by frames and checks what the components
 * ConfettiLookAt, LookAtCamera and StandeeActivation do to their objects. Two tests share a camera
 * tagged MainCamera, and the order in which it is added matters: the confetti finds it in place,
 * while the face has to run a frame without it. The standee test uses no camera.
 */
#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

class SceneBehaviours : public RuntimeTest {
protected:
    Ref<SceneObject> AddCamera() {
        return Build(R"({"tag": "MainCamera", "position": [0, 2, 0], "components": {"Camera": {}}})");
    }
};

TEST_F(SceneBehaviours, ConfettiTravelsToTheCameraAndStaysOnIt) {
    const Ref<SceneObject> camera = AddCamera();
    const Ref<SceneObject> confetti = Build(R"({"position": [10, 2, 0], "components": {"ConfettiLookAt": {}}})");

    // The confetti starts 10 units away and is halfway after 60 frames. At that pace it arrives at
    // frame 120, so at frame 130 its position must equal the camera's exactly.
    Frames(60);
    EXPECT_THAT(confetti->Position(), IsNear(Vec3(5, 2, 0), 0.01f));
    Frames(70);
    EXPECT_EQ(confetti->Position(), camera->Position());
    EXPECT_THAT(confetti->Forward(), IsNear(Axis::Forward, 0.001f));

    DestroyImmediate(camera);
    Frames();
}

TEST_F(SceneBehaviours, LookingAtTheCameraTurnsAboutTheVerticalOnly) {
    const Ref<SceneObject> face = Build(R"({"position": [3, 0, 0], "components": {"LookAtCamera": {}}})");
    Frames();

    AddCamera();
    Frames();
    EXPECT_THAT(face->Forward(), IsNear(-Axis::Right, 0.001f));

    // Straight below the camera no horizontal direction is left to turn to, and the object is
    // expected to face forward.
    face->SetPosition({0, 0, 0});
    Frames();
    EXPECT_THAT(face->Forward(), IsNear(Axis::Forward, 0.001f));
}

TEST_F(SceneBehaviours, AStandeeActivatesThoseOfItsFirstEightPartsThatItHas) {
    const auto activated = [this](std::string_view parts) {
        const Ref<SceneObject> standee = Build(fmt::format(
            R"({{"components": {{"StandeeActivation": {{"activationObjects": [{}]}}}},
                "children": [{{"name": "A", "active": false}}, {{"name": "B", "active": false}}]}})",
            parts));
        Frames();
        return std::pair(standee->Child(0).IsActive(), standee->Child(1).IsActive());
    };

    EXPECT_THAT(activated(""), Pair(false, false));
    EXPECT_THAT(activated(R"(null, "#B")"), Pair(false, true));
    // Seven nulls put A in eighth place and B in ninth, so A is activated and B is ignored.
    EXPECT_THAT(activated(R"(null, null, null, null, null, null, null, "#A", "#B")"), Pair(true, false));
}

}  // namespace
}  // namespace Tests
