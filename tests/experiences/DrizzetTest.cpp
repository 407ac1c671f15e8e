/*
 * Plays rounds of a slingshot game through scripted touches, and checks the objects in the scene,
 * the sounds played and the score shown. Most tests tune the settings before the launch to get one
 * motionless bird, then shoot with Pull(). As the phone points away from that bird,
 * DropBalloonsOn() carries the balloons in the air to a target, so a hit does not depend on aim.
 * Taking the speaker's sounds also clears them, so a check hears only what came after the last
 * one.
 */
#include "engine/scene/Scene.h"
#include "experiences/drizzet/DrizzetApplication.h"
#include "experiences/drizzet/DrizzetBirdsFlyer.h"
#include "tests/support/ExperienceTest.h"

namespace Tests {
namespace {

using namespace Drizzet::Scripts;

class DrizzetTest : public ExperienceTest {
protected:
    static constexpr auto Settings = "DrizzetExperienceData";
    // A pull fires somewhere between 414 and 426 pixels, so this is well past the threshold.
    static constexpr int FullPull = 600;

    void StartRound() {
        Launch("drzzt");
        Play("tap StartButton\nuntil Reticle");
        // Drops the sounds of the launch and the button, which would otherwise show up in a test's
        // first check.
        Phone().speaker.TakePlayed();
    }

    /// One bird that hangs still, and is far from where the phone points.
    void StartRoundWithOneBird() {
        Tune(Settings, {{"BaseNumberOfUnitsToSpawn", 1}, {"UnitsToAddForRound1", 0}, {"UnitSpeed", 0}});
        StartRound();
        Play("look 0 -60");
    }

    // The drag starts at y 900 and goes down, so 600 ends at 300; a negative number pulls upwards.
    void Pull(int pixels) { Play(fmt::format("drag 540 900 540 {} 0.2", 900 - pixels)); }

    static DrizzetPuller& Slingshot() { return *FindComponent<DrizzetPuller>(); }
    static DrizzetExperienceData& Data() {
        return *Resources::Load<DrizzetExperienceData>("Config/DrizzetExperienceData");
    }

    /// Carries every balloon that is in the air to `target`, clear of the others, and lets them touch it.
    void DropBalloonsOn(const SceneObject& target) {
        // Balloons are set 0.2 apart so that they touch the target and not one another; the frames
        // that follow let the contacts be noticed.
        Vec3 place = target.Position();
        for (const Ref<SceneObject>& balloon : All("Balloon")) {
            balloon->SetPosition(place);
            place += 0.2f * balloon->Right();
        }
        Frames(2);
    }
};

TEST_F(DrizzetTest, TheVisitPlays) {
    PlayVisit("drizzet");
}

TEST_F(DrizzetTest, OnlyADeepEnoughPullFires) {
    StartRoundWithOneBird();
    // The pairs close in on the threshold from both sides. A mere touch and an upward pull fire
    // nothing, though the pull sound is played for both.
    const std::pair<int, bool> pulls[] = {{0, false}, {-600, false}, {414, false}, {426, true}, {900, true}};
    for (const auto& [pixels, fires] : pulls) {
        SCOPED_TRACE(pixels);
        Pull(pixels);
        EXPECT_EQ(IsThere("Balloon"), fires);
        EXPECT_EQ(IsThere("Static_Balloon"), !fires);
        EXPECT_EQ(IsThere("PullHint"), !fires);

        const std::vector<std::string> played = Phone().speaker.TakePlayed();
        EXPECT_THAT(played, Contains(EndsWith("SlingshotPull")).Times(1));
        EXPECT_THAT(played, Contains(EndsWith("SlingshotLaunch")).Times(fires ? 1 : 0));
        // Gives the next balloon time to be loaded, as a pull before that would fire nothing.
        Wait(2.1);
    }
}

TEST_F(DrizzetTest, ThePouchFollowsTheFingerAndARoundsEndLetsItGoWithoutAShot) {
    StartRoundWithOneBird();
    const auto pouchHeight = [] { return Camera::Main()->WorldToScreenPoint(FindObject("Pouch")->Position()).y; };
    const auto finger = [this](TouchPhase phase, float y) {
        Phone().input.Push(TouchEvent{0, phase, {540, y}});
        Frames(3);
    };
    const float atRest = pouchHeight();

    finger(TouchPhase::Began, 900);
    finger(TouchPhase::Moved, 600);
    const float halfWay = pouchHeight();
    EXPECT_LT(halfWay, atRest - 100);
    finger(TouchPhase::Moved, 300);
    EXPECT_LT(pouchHeight(), halfWay - 100);

    // Ends the round while the finger is still down, so the release below comes too late to shoot.
    Data().EndTheGameDebugValue.UpdateValue();
    finger(TouchPhase::Ended, 300);
    EXPECT_NEAR(pouchHeight(), atRest, 1);
    Play("until NextRoundButton\ntap NextRoundButton\nuntil Reticle");
    Frames(3);
    // Covers the sounds since the round began, through the start of the next one, so a shot that
    // was merely put off would be heard too.
    EXPECT_THAT(Phone().speaker.TakePlayed(), Not(Contains(EndsWith("SlingshotLaunch"))));
}

TEST_F(DrizzetTest, WhileAFingerPullsTheHintKeepsOnlyItsWordsOffThePouch) {
    StartRoundWithOneBird();
    const auto finger = [this](TouchPhase phase, float y) {
        Phone().input.Push(TouchEvent{0, phase, {540, y}});
        Frames(3);
    };
    EXPECT_TRUE(IsThere("PullGuide"));

    finger(TouchPhase::Began, 900);
    finger(TouchPhase::Moved, 800);
    EXPECT_TRUE(IsThere("PullText"));
    EXPECT_FALSE(IsThere("PullGuide"));

    // Too short to fire: the hint shows it again.
    finger(TouchPhase::Ended, 800);
    EXPECT_FALSE(IsThere("Balloon"));
    EXPECT_TRUE(IsThere("PullGuide"));
}

TEST_F(DrizzetTest, NoPullIsTakenUntilTheNextBalloonIsLoaded) {
    StartRoundWithOneBird();
    Pull(FullPull);
    // This pull comes before the next balloon is loaded and must be ignored, not saved up.
    Pull(FullPull);
    EXPECT_THAT(All("Balloon"), SizeIs(1));
    EXPECT_FALSE(IsThere("Static_Balloon"));

    Wait(0.3);
    EXPECT_TRUE(IsThere("Static_Balloon"));
    Pull(FullPull);
    EXPECT_THAT(All("Balloon"), SizeIs(2));
}

TEST_F(DrizzetTest, AMissWobblesThroughTheReticleAndIsForgottenWhenItsLifeEnds) {
    StartRoundWithOneBird();
    Pull(FullPull);
    const Ref<DrizzetBalloon> balloon = FindComponent<DrizzetBalloon>();
    // Reads the position through the balloon, so it may only be called while the balloon lives.
    // The z of the result is the distance in front of the camera.
    const auto seen = [&] { return Camera::Main()->WorldToScreenPoint(balloon->Owner().Position()); };

    ASSERT_TRUE(WaitUntil([&] { return seen().z > 5; }, 1));
    // The reticle is in the middle of the screen, at 540 1200.
    EXPECT_LT(glm::distance(Vec2(seen()), Vec2(540, 1200)), 30);
    EXPECT_NE(balloon->balloonTransform->LocalScale(), Vec3(1));

    Wait(2);
    EXPECT_FALSE(balloon);
    // The slingshot keeps its own count, which has to drop along with the balloon.
    EXPECT_EQ(Slingshot().ActiveBalloonCount(), 0);
}

TEST_F(DrizzetTest, ABirdThatTwoBalloonsHitScoresOnceAndIsReplaced) {
    StartRoundWithOneBird();
    const Ref<DrizzetBirdsFlyer> bird = FindComponent<DrizzetBirdsFlyer>();
    Pull(FullPull);
    // Lets the second balloon be loaded while the first is still in the air, so that both reach
    // the bird together.
    Wait(0.6);
    Pull(FullPull);
    DropBalloonsOn(bird->Owner());

    // Both balloons burst, but there is one sound, one soaked bird and a score of 100, not 200.
    EXPECT_THAT(All("Splash"), SizeIs(2));
    EXPECT_FALSE(IsThere("Balloon"));
    EXPECT_EQ(TextOf("Score"), "100");
    EXPECT_THAT(All("Soaked"), SizeIs(1));
    EXPECT_THAT(All("Bird"), SizeIs(1));
    EXPECT_THAT(Phone().speaker.TakePlayed(), Contains(EndsWith("Splash")).Times(1));

    Wait(0.6);
    Pull(FullPull);
    DropBalloonsOn(bird->Owner());
    EXPECT_TRUE(IsThere("Balloon")) << "It flies on through a bird that is wet already";

    // The bird has not left yet. This check also empties the list, so the sound expected below
    // must have been played after it.
    EXPECT_THAT(Phone().speaker.TakePlayed(), Not(Contains(EndsWith("Dash"))));
    ASSERT_TRUE(WaitUntil([&] { return !bird; }, 1.5));
    EXPECT_THAT(Phone().speaker.TakePlayed(), Contains(EndsWith("Dash")));
    EXPECT_FALSE(IsThere("Splash"));
}

TEST_F(DrizzetTest, AHitInTheTickThatEndsTheRoundScoresNothing) {
    // The longer life keeps the balloon from expiring before the round ends, which would make the
    // test pass for the wrong reason.
    Configure(Settings, R"({"slingShotData": {"slingShotBalloonLifeTime": {"defaultValue": 10}}})");
    StartRoundWithOneBird();
    Pull(FullPull);
    // A round shorter than a frame ends in its first tick, and the balloon touches a bird of it before that.
    Data().GameLength.UpdateInputField("0.001");
    DropBalloonsOn(FindComponent<DrizzetBirdsFlyer>()->Owner());
    ASSERT_FALSE(IsThere("EndingPanel"));
    Play("until EndingPanel 5");
    EXPECT_THAT(All("Soaked"), IsEmpty());
    EXPECT_FALSE(IsThere("Splash"));
}

TEST_F(DrizzetTest, OnlyTheFlyersOwnObjectScores) {
    StartRoundWithOneBird();
    const Ref<DrizzetBirdsFlyer> bird = FindComponent<DrizzetBirdsFlyer>();
    // With the flyer's own collider off, only the colliders added below can be touched.
    bird->Owner().GetComponent<Collider>()->SetEnabled(false);
    Pull(FullPull);

    const Ref<Collider> onChild = FindObject("Bird")->AddComponent<SphereCollider>();
    DropBalloonsOn(onChild->Owner());
    // A collider on the child does not even burst the balloon.
    EXPECT_TRUE(IsThere("Balloon"));
    EXPECT_FALSE(IsThere("Splash"));

    onChild->SetEnabled(false);
    // Here the balloon does burst, but the score stays at 0.
    DropBalloonsOn(bird->RootBirdObject->AddComponent<SphereCollider>()->Owner());
    EXPECT_TRUE(IsThere("Splash"));
    EXPECT_EQ(TextOf("Score"), "0");
}

TEST_F(DrizzetTest, SixSplashesAreKeptForLater) {
    StartRoundWithOneBird();
    // Two more than are kept.
    for (int i = 0; i < 8; ++i) Slingshot().CreateSplash({0, 0, 3});
    const std::vector<Ref<SceneObject>> splashes = All("Splash");
    ASSERT_THAT(splashes, SizeIs(8));

    Wait(1.1);
    EXPECT_FALSE(IsThere("Splash"));
    // The splashes are all out of sight by now. Six references are still alive, which means those
    // objects wait for reuse, while the other two were destroyed.
    EXPECT_THAT(splashes, Contains(IsTrue()).Times(6));
}

TEST_F(DrizzetTest, AVisitorWhoAimsWellHitsMoreOftenThanNot) {
    constexpr int Shots = 20;
    StartRound();
    for (int shot = 0; shot < Shots; ++shot) {
        Play("aim Bird");
        Pull(FullPull);
        Wait(1);
    }
    // A hit scores 100, so 20 shots have to bring more than 1000 points, or over ten hits.
    EXPECT_GT(std::stoi(TextOf("Score")), 100 * Shots / 2);
}

TEST_F(DrizzetTest, LeavingInTheMiddleOfAShotLeavesNothingBehind) {
    Tune(Settings, {{"BaseNumberOfUnitsToSpawn", 1}});
    Launch("drzzt");
    // These two counts are the baselines: one after a launch and one after leaving. They are taken
    // before any round is played, so whatever a round leaves behind shows up as a difference.
    const std::size_t withTemplate = Global<Scene>().ObjectCount();
    Play("back\nexpect app_exit\nwait 0.1");
    const std::size_t withNone = Global<Scene>().ObjectCount();

    const std::pair<std::string_view, std::size_t> ways[] = {
        {"tap CloseButton\ntap QuitButton\nexpect app_exit", withNone},
        {"back\nexpect app_exit", withNone},
        {"send {\"name\":\"drzzt\",\"title\":\"\"}\nexpect app_ready", withTemplate},
    };
    for (const auto& [script, objectsLeft] : ways) {
        SCOPED_TRACE(script);
        // A splash in the pool, another on a soaked bird, and a balloon in the air.
        StartRound();
        Slingshot().CreateSplash({0, 0, 3});
        Slingshot().CreateSplash({0, 0, 3});
        // After 1.1 s both splashes have gone back to the pool, so one is still there when the hit
        // below uses the other.
        Play("look 0 -60\nwait 1.1");
        Pull(FullPull);
        DropBalloonsOn(*FindObject("Bird"));
        Wait(0.5);
        Pull(FullPull);
        // Without this state the counts below would prove little, so the test stops here if it was
        // not reached.
        ASSERT_TRUE(IsThere("Splash") && IsThere("Soaked") && IsThere("Balloon"));

        Play(script);
        Frames(3);
        EXPECT_EQ(Global<Scene>().ObjectCount(), objectsLeft);
    }
}

TEST_F(DrizzetTest, TheTuningPanelHasEveryRowAndAnAnchorValueRestartsPlayWithTheSameSlingshot) {
    StartRoundWithOneBird();
    // Held across the restart, to show that the slingshot found afterwards is the same object and
    // not a new one.
    const Ref<DrizzetPuller> slingshot = Slingshot();
    Pull(FullPull);
    DropBalloonsOn(*FindObject("Bird"));
    Play("check Score 100\ntap TuningButton");
    EXPECT_EQ(FindObject("EndTheGame")->Parent()->Parent()->ChildCount(), 36);

    // The restart is immediate: the score is back at 0 without a frame in between.
    Data().anchorCameraOffset.UpdateInputField("3");
    EXPECT_EQ(TextOf("Score"), "0");
    EXPECT_THAT(All("Slingshot"), ElementsAre(Ref<SceneObject>(slingshot->Owner())));
}

TEST_F(DrizzetTest, ARoundThatNoStartPressLedToRunsWithoutASlingshot) {
    Tune(Settings, {{"BaseNumberOfUnitsToSpawn", 1}});
    Launch("drzzt");
    // Ends the round before the start button was pressed, so the next round begins with no
    // slingshot in the scene and must log no problem.
    Data().EndTheGameDebugValue.UpdateValue();
    Play("until NextRoundButton\ntap NextRoundButton\nuntil Reticle\nwait 0.1");
    EXPECT_THAT(TakeProblems(), IsEmpty());

    // The start button still works in that later round and brings the slingshot.
    Play("tap StartButton\nuntil Slingshot");
}

}  // namespace
}  // namespace Tests
