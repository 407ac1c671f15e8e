/*
 * Plays a bird-photographing game through its buttons and compares scores, sounds, shader
 * parameters and the lifetime of the birds with what each press should cause. Most tests start a
 * round with a motionless flock, place single birds relative to the camera and then tap the photo
 * button. The reticle and flash materials belong to the loaded settings asset, so their parameters
 * are read straight from there. Played sounds are taken out of the speaker as they are read, so
 * each check covers what was heard since the last one.
 */
#include <set>

#include "engine/scene/Scene.h"
#include "experiences/skovia/SkoviaApplication.h"
#include "tests/support/ExperienceTest.h"
#include "tests/support/Pixels.h"

namespace Tests {
namespace {

using namespace Skovia::Scripts;

constexpr const char* Settings = "SkoviaExperienceData";

using SkoviaVisitTest = ExperienceTest;

TEST_F(SkoviaVisitTest, AVisitorPlaysThreeRoundsAndLeaves) {
    PlayVisit("skovia");
}

/// A flock of four that hovers out of reach overhead, until a test brings a bird down.
class SkoviaTest : public ExperienceTest {
protected:
    enum Escapes { Never = -1, Always = 1 };

    // Applies the settings before launching, so that the round starts with them. Zero speed keeps
    // a bird where Bring puts it, and the equal floor and ceiling distances leave a single height.
    // The sounds made on the way into the round are thrown away, so a test hears its own from the
    // start.
    void StartRound(Escapes chance = Never) {
        Tune(Settings,
             {{"BaseNumberOfUnitsToSpawn", 1}, {"UnitSpeed", 0}, {"FloorDistance", 30}, {"CeilingDistance", 30}});
        Configure(Settings, fmt::format(R"({{"cameraData": {{"birdEscapesChance": {}}}}})", static_cast<int>(chance)));
        Launch("snapquest");
        Play("tap StartButton\n until PhotoButton\n wait 0.5");
        Phone().speaker.TakePlayed();
    }

    /// Puts a bird of the flock at `place`, as the camera sees it.
    Ref<SkoviaBirdFlyer> Bring(int index, const Vec3& place) {
        // The bird may sit away from its root, so the root is moved by the distance the bird still
        // has to go. With the root at (0, 30, 0), the bird at (2, 30, 0) and a target of (1, 0,
        // 3), the root goes to (-1, 0, 3) and carries the bird onto the target. The frame that
        // follows lets the viewfinder take note before the test goes on.
        const auto bird = All("Bird").at(index)->GetComponentInParent<SkoviaBirdFlyer>();
        SceneObject& root = *bird->RootBirdObject;
        root.SetPosition(root.Position() + Eye().TransformPoint(place) - bird->Owner().Position());
        Frames();
        return bird;
    }

    static SceneObject& Eye() { return *All("ARCamera").at(0); }
    static SkoviaExperienceData& Data() {
        return *Resources::Load<SkoviaExperienceData>("Config/SkoviaExperienceData");
    }
    static int Reticle(std::string_view parameter) { return Data().reticleMaterial->GetInt(parameter); }
    // The effect stores the time at which it began, so this holds only until the clock moves on.
    // Ask directly after the press, before further frames run.
    static bool WasJustSetOff(const Asset<Material>& effect) {
        return effect->GetFloat("_timeOfPicture") == Time::Now();
    }
};

TEST_F(SkoviaTest, TheNearestBirdInTheViewfinderScoresPosesAndLeaves) {
    StartRound();
    // These two birds end up nearest to the camera, but one is off to the side and the other
    // behind it, so neither may count as in frame.
    Bring(0, {1, 0, 3});
    Bring(1, {0, 0, -2});
    EXPECT_EQ(Reticle("_isBirdInFrame"), 0);
    Bring(2, {0, 0, 40});
    EXPECT_EQ(Reticle("_isBirdInFrame"), 1);
    // At a depth of 6 this bird beats the one straight ahead at 40, although it is a little off
    // centre.
    const Ref<SkoviaBirdFlyer> near = Bring(3, {0.3f, 0.3f, 6});
    const Ref<SceneObject> root = near->RootBirdObject;

    Play("tap PhotoButton\n check Score 100");
    EXPECT_TRUE(near->BirdWasPhotographed());
    EXPECT_THAT(All("Bird"), SizeIs(4)) << "It is replaced at once";
    EXPECT_TRUE(WasJustSetOff(Data().cameraFlashMaterial));
    EXPECT_FALSE(WasJustSetOff(Data().reticleMaterial));
    EXPECT_THAT(Phone().speaker.TakePlayed(), ElementsAre(HasSubstr("Shutter"), HasSubstr("Dash")));

    // The view turns after the bird has struck its pose. Its place is then measured from the
    // turned camera, which shows that the bird is carried along with the view.
    Play("until Snapshot 1\n look 90 20");
    EXPECT_THAT(near->Owner().Position(), IsNear(Eye().TransformPoint({0, -0.64f, 2.2f}), 0.001f));
    EXPECT_TRUE(WaitUntil([&] { return !near; }, 2));
    EXPECT_THAT(Phone().speaker.TakePlayed(), ElementsAre(HasSubstr("Dash")));
    // The root outlives the flyer: it is still there 1.4 seconds later and gone after 1.6.
    Wait(1.4);
    EXPECT_TRUE(root);
    Wait(0.2);
    EXPECT_FALSE(root);
}

TEST_F(SkoviaTest, ABirdThatEscapesScoresNothingAndDropsOutOfTheViewfinder) {
    StartRound(Always);
    const Ref<SceneObject> root = Bring(0, {0, 0, 5})->RootBirdObject;

    Play("tap PhotoButton\n check Score 0");
    EXPECT_TRUE(WasJustSetOff(Data().reticleMaterial));
    EXPECT_THAT(Phone().speaker.TakePlayed(), ElementsAre(HasSubstr("Shutter")));
    EXPECT_THAT(All("Bird"), SizeIs(4));
    // An escaping bird leaves the viewfinder while its root still exists; the root follows between
    // 0.9 and 1.2 seconds after the fright begins.
    Play("until Fright 0.1\n wait 0.9");
    EXPECT_EQ(Reticle("_isBirdInFrame"), 0);
    EXPECT_TRUE(root);
    Wait(0.3);
    EXPECT_FALSE(root);
}

TEST_F(SkoviaTest, APhotographedBirdAndADestroyedOneAreNotChosen) {
    Tune(Settings, {{"flyToCameraPosSpeed", 0.1}});
    StartRound();
    Bring(0, {0, 0, 4});
    // A press counts again about one second after the last, so a wait of 1.1 outlasts the
    // cooldown.
    Play("tap PhotoButton\n wait 1.1");
    // This bird is put at 8, behind the spot where the first was photographed at 4. The score of
    // 200 and its own flag show that the choice passed over the first bird.
    const Ref<SkoviaBirdFlyer> further = Bring(0, {0, 0, 8});
    Play("tap PhotoButton\n check Score 200\n wait 1.1");
    EXPECT_TRUE(further->BirdWasPhotographed());

    // A new game destroys the flock, and the viewfinder is not updated until its countdown is over.
    Bring(0, {0, 0, 3});
    Data().GameLength.UpdateValue();
    Phone().speaker.TakePlayed();
    // The photo is asked for while the last bird in the viewfinder is already destroyed, and it
    // has to count as a miss.
    FindComponent<SkoviaUI>()->takePhoto();
    EXPECT_THAT(Phone().speaker.TakePlayed(), ElementsAre(HasSubstr("PhotoMiss")));
}

TEST_F(SkoviaTest, AMissMarksTheReticleAndTheCooldownIgnoresPresses) {
    StartRound();
    const auto button = All("PhotoButton").at(0)->GetComponent<Image>();
    Play("tap PhotoButton");
    EXPECT_TRUE(WasJustSetOff(Data().reticleMaterial));
    EXPECT_THAT(Phone().speaker.TakePlayed(), ElementsAre(HasSubstr("PhotoMiss")));

    // With a bird in view, a press that got through would sound the shutter and set off the flash,
    // so silence proves that it was ignored.
    Bring(0, {0, 0, 5});
    Play("wait 0.8\n tap PhotoButton");
    // The direct call goes around the button and shows that the cooldown is kept by the photo
    // method too.
    FindComponent<SkoviaUI>()->takePhoto();
    EXPECT_THAT(Phone().speaker.TakePlayed(), IsEmpty());
    EXPECT_FALSE(WasJustSetOff(Data().cameraFlashMaterial));
    EXPECT_EQ(Reticle("_cameraCooldown"), 1);
    EXPECT_EQ(button->color, Data().cameraData.buttonFadedOutColor);

    // Together with the 0.8 seconds above this makes one second since the miss, enough for the
    // cooldown to end.
    Wait(0.2);
    EXPECT_EQ(Reticle("_cameraCooldown"), 0);
    EXPECT_EQ(button->color, Color());
    Play("tap PhotoButton\n check Score 100");

    // The tap just above began a new cooldown, so this launch cuts one short.
    Launch("snapquest");
    EXPECT_EQ(Reticle("_cameraCooldown"), 0) << "A cooldown ends with its template";
}

TEST_F(SkoviaTest, AFlockOfFourHasEveryPoseAndEachEndsInADash) {
    StartRound();
    std::set<std::string> poses;
    for (int i = 0; i < 4; ++i) {
        // Index 0 is a different bird in each pass, because the one photographed before is no
        // longer first in the flock.
        const Ref<Animator> animator = Bring(0, {0, 0, 4})->HitBirdAnimator;
        Play("tap PhotoButton\n until Snapshot 1");
        poses.emplace(animator->CurrentState().name);

        std::string lastState;
        // The reference turns false when the animator is destroyed, which ends the loop and leaves
        // the name of the last state it was in.
        for (; animator; Frames()) lastState = animator->CurrentState().name;
        EXPECT_THAT(lastState, StartsWith("Dash"));
    }
    EXPECT_THAT(poses, AllOf(SizeIs(4), Each(StartsWith("Pose"))));
}

TEST_F(SkoviaTest, AClipThatIsMissingIsLoggedAndTakesNoTime) {
    // None of these names matches a clip of the bird. The flight must then log the problem and go
    // on with no time for pose or dash, so the bird is gone 0.2 seconds after the tap.
    Configure(Settings, R"({"birdData": {"birdHitAnimList": [
        {"hitTriggerName": "Party", "poseAnimationName": "Jig", "dashAnimationName": "Bolt"}]}})");
    StartRound();
    const Ref<SkoviaBirdFlyer> bird = Bring(0, {0, 0, 3});
    Play("tap PhotoButton\n wait 0.2");
    EXPECT_FALSE(bird);

    const std::vector<std::string> problems = TakeProblems();
    // The set drops repeated messages and sorts the rest, which is why the dash comes before the
    // pose here.
    EXPECT_THAT(std::set(problems.begin(), problems.end()),
                ElementsAre("error: --- SkoviaBirdFlyer:StartFlight - DashAnimationName of Bolt was not found in the "
                            "animation clips of HitBird",
                            "error: --- SkoviaBirdFlyer:StartFlight - PoseAnimationName of Jig was not found in the "
                            "animation clips of HitBird"));
}

TEST_F(SkoviaTest, TheGameCanBeLeftWithABirdOnItsWay) {
    // The bird is still flying towards the camera when each way out begins. The third way restarts
    // first and leaves from the new round. The closing wait gives a flight that was not stopped
    // time to show itself.
    for (const char* way :
         {"back", "tap CloseButton\n tap QuitButton", "tap CloseButton\n tap RestartButton\n wait 4\n back"}) {
        StartRound();
        Bring(0, {0, 0, 9});
        Play(fmt::format("tap PhotoButton\n {}\n expect app_exit\n wait 4", way));
        EXPECT_FALSE(IsThere("Flyer") || IsThere("Anchor") || IsThere("Camera_Transition_Node")) << way;
    }
}

TEST_F(SkoviaTest, TheTuningPanelHasItsRowsAndMovesThePlaceOfThePose) {
    StartRound();
    Play("tap TuningButton");
    const SceneObject& rows = *All("TuningRows").at(0);
    const auto labelOf = [&](int row) { return rows.Child(row).GetComponentInChildren<Label>()->Text(); };
    // Rows count from 0, so row 27 is the last of the 28.
    ASSERT_EQ(rows.ChildCount(), 28);
    EXPECT_EQ(labelOf(0), Data().EndTheGameDebugValue.variableName);
    EXPECT_EQ(labelOf(22), Data().flyToCameraPosSpeed.variableName);
    EXPECT_EQ(labelOf(27), Data().OpponentUnitPointsMultiplier.variableName);

    // A new flight speed is taken up during play, while moving the camera node restarts the round
    // and hides the photo button until the countdown is over.
    Data().flyToCameraPosSpeed.UpdateInputField("5");
    EXPECT_TRUE(IsThere("PhotoButton"));
    Data().CameraNodeXOffset.UpdateInputField("0.5");
    EXPECT_FALSE(IsThere("PhotoButton")) << "Play starts again, with its countdown";
    EXPECT_EQ(All("Camera_Transition_Node").at(0)->LocalPosition().x, 0.5f);
}

TEST_F(SkoviaTest, TheShadersShowWhatTheCameraTellsThem) {
    StartRound(Always);
    // The reticle has a dot in its middle, and the flash is brightest at the edge.
    const auto look = [] {
        const Bitmap picture = Global<Graphics>().DrawNow({270, 600});
        return std::pair(ColorAt(picture), ColorAt(picture, {0.5f, 0.01f}));
    };
    // The colour at the edge is kept as a baseline, because the ground there is not black and the
    // flash is judged by how much blue it adds.
    const auto [searching, ground] = look();
    EXPECT_THAT(searching, LooksLike(0xffffff));

    Bring(0, {0, 0, 5});
    EXPECT_THAT(look().first, LooksLike(0x4df273));

    Play("tap PhotoButton");
    EXPECT_GT(look().second.b, ground.b + 0.1f);
    // By then the flash has all but gone, and the shaking reticle passes the middle.
    Frames(19);
    // The rest of the flash may still tint the picture, so red is compared with green instead of
    // with an exact colour.
    const Color failed = look().first;
    EXPECT_GT(failed.r, 2 * failed.g);
}

}  // namespace
}  // namespace Tests
