/*
 * Plays the butterfly game by script: a round starts after its countdown, the visitor aims and
 * presses, and a golden catch starts a sweep that a second press has to stop in the green. The
 * tests follow the Dog, the swarm, the score and the sounds through that chain, then cut it short
 * by a restart, the round's end, a tunable or leaving. Set changes tunables ahead of a launch,
 * Data those of the running game.
 */
#include <set>

#include "engine/render/MeshRenderer.h"
#include "experiences/moraby/MorabyApplication.h"
#include "tests/support/ExperienceTest.h"

namespace Tests {
namespace {

using namespace Moraby::Scripts;

class MorabyTest : public ExperienceTest {
protected:
    /// Few butterflies, so that none flies in front of the one that is aimed at.
    MorabyTest() {
        // Golden ones in round 1 are the base of 1 plus the 1 added for that round, which gives
        // the Pair(2, 2) expected after a catch.
        Set({{"BaseNumberOfUnitsToSpawn", 2},
             {"numberOfInteractableButterfliesToSpawn", 1},
             {"UnitsToAddForRound1", 1}});
    }

    void Set(const Json::Members& tunables) { Tune("MorabyExperienceData", tunables); }
    static MorabyExperienceData& Data() {
        return *Resources::Load<MorabyExperienceData>("Config/MorabyExperienceData");
    }

    void StartRound() {
        Launch("morbnet");
        Play("tap StartButton\nuntil Reticle");
    }
    void Press(const std::string& butterfly) { Play("aim " + butterfly + "\ntap CatchButton"); }
    // The second press, 2.8 s after the first, lands in the green and scores 100.
    void NetAGoldenOne() {
        Press("GoldenButterfly");
        Play("wait 2.8\ntap CatchButton");
    }

    /// Plain and golden.
    static auto Swarm() { return std::pair(std::ssize(All("PlainUnit")), std::ssize(All("GoldenUnit"))); }
    std::vector<std::string> Heard() { return Phone().speaker.TakePlayed(); }
};

using MorabyVisitTest = ExperienceTest;

TEST_F(MorabyVisitTest, PlaysToTheFinalRound) {
    PlayVisit("moraby");
}

TEST_F(MorabyTest, EachRoundHasItsOwnSwarmAndGreenWindow) {
    // Five rounds, so that all four passes below end with a NextRoundButton.
    Set({{"NumberOfRounds", 5}, {"GameLength", 0.1}});
    StartRound();
    // Naming the type of the first entry lets the braced ones after it convert to the same pair.
    // The green starts later in rounds 2 and 3, then stays at 0.75.
    for (const auto& [golden, windowStart] : {std::pair(2, 0.65), {7, 0.7}, {10, 0.75}, {1, 0.75}}) {
        EXPECT_THAT(Swarm(), Pair(2, golden));
        EXPECT_NEAR(FindObject("TooEarly")->GetComponent<Image>()->fillAmount, windowStart, 1e-6);
        Play("until NextRoundButton\nwait 0.5");
        EXPECT_THAT(Swarm(), Pair(0, 0));
        Play("tap NextRoundButton");
    }
    EXPECT_THAT(All("Environment"), SizeIs(1));
}

TEST_F(MorabyTest, TheSwarmSurroundsTheVisitorEvenWhenATunableStartsIt) {
    Launch("morbnet");
    Play("walk 8 0 0.1");
    // The visitor has walked 8 one way and then walks 6 another. Both exceed the ring's outer
    // radius of about 5.5, so a swarm centred on an earlier place would fail the distance check.
    Data().BaseNumberOfUnitsToSpawn.UpdateInputField("30");
    Play("walk 0 -6 0.1\nwait 0.1");

    EXPECT_THAT(Swarm(), Pair(30, 1));
    std::set<Asset<Material>> colours;
    std::set<float> phases;
    for (const Ref<SceneObject>& unit : All("PlainUnit")) {
        const Vec3 offset = unit->Position() - Camera::Main()->Owner().Position();
        EXPECT_THAT(std::hypot(offset.x, offset.z), AllOf(Ge(2.79f), Le(5.51f)));
        const Asset<Material> wing = unit->Find("WingL")->GetComponent<MeshRenderer>()->material;
        EXPECT_EQ(wing, unit->Find("WingR")->GetComponent<MeshRenderer>()->material);
        colours.insert(wing);
        phases.insert(unit->GetComponent<MorabyButterfly>()->animator->PlaybackTime());
    }
    EXPECT_THAT(colours, SizeIs(Gt(2u)));
    // All 30 playback times differ, so no two butterflies flap in step.
    EXPECT_THAT(phases, SizeIs(30));
}

TEST_F(MorabyTest, TheReticleLightsOnlyOverGoldAndTheButtonWaitsForTheRound) {
    Launch("morbnet");
    Play("tap StartButton");
    for (const auto& [line, isLit] : {std::pair("aim GoldenButterfly", 1), {"look 0 85", 0}, {"aim Butterfly", 0}}) {
        Play(line);
        Frames(2);
        EXPECT_EQ(Data().reticleMaterial->GetInt("_isBirdInFrame"), isLit) << line;
    }

    Heard();
    // Pressed during the countdown, the button neither sounds nor catches. Once the round is on, a
    // press with nothing in the reticle sounds the net but still starts no catch.
    Press("Butterfly");
    Play("until Reticle");
    EXPECT_FALSE(IsThere("Dog"));
    EXPECT_THAT(Heard(), Not(Contains(HasSubstr("NetTap"))));

    Play("look 0 85\ntap CatchButton\nwait 1");
    EXPECT_FALSE(IsThere("Dog"));
    EXPECT_THAT(Heard(), ElementsAre(HasSubstr("NetTap")));
}

TEST_F(MorabyTest, EveryCatchEndsWithANewButterflyOfItsKindOutOfView) {
    StartRound();
    struct Case {
        std::string butterfly;
        std::string script;
        std::vector<std::string> sounds;
        std::string score;
    };
    // The presses at 0.5 s come in the middle of a catch, and do nothing.
    const Case cases[] = {
        {"Butterfly", "wait 0.5\ntap CatchButton", {"NetTap", "Inspect"}, "0"},
        {"GoldenButterfly",
         "wait 0.5\ntap CatchButton",
         {"NetTap", "QuickTime", "NetTap", "QuickTimeMiss", "CatchMiss"},
         "0"},
        {"GoldenButterfly", "wait 2.8\ntap CatchButton", {"NetTap", "QuickTime", "NetTap", "Ding", "Catch"}, "100"}};
    // The score carries over from case to case, so the paying catch comes last: 0, 0, 100.
    for (const Case& c : cases) {
        Heard();
        Press(c.butterfly);
        Play("look 0 0\n" + c.script + "\nuntil Dog");
        // A caught butterfly hangs on the camera. Its Ref turns false once it is destroyed, which
        // is how its end is told below.
        const Ref<MorabyButterfly> caught = Camera::Main()->Owner().GetComponentInChildren<MorabyButterfly>();
        EXPECT_THAT(caught->Owner().LocalPosition(), IsNear(Data().CameraNode(), 1e-4));

        ASSERT_TRUE(WaitUntil([] { return !IsThere("Dog"); }, 5));
        EXPECT_FALSE(caught);
        EXPECT_THAT(Swarm(), Pair(2, 2));
        // The last child is the newest butterfly. Out of view means behind the camera or past the
        // left or right edge; height does not count.
        const Vec3 seen =
            Camera::Main()->WorldToViewportPoint(FindObject("Environment(Clone)")->Children().back()->Position());
        EXPECT_TRUE(seen.z < 0 || seen.x < 0 || seen.x > 1);
        EXPECT_EQ(TextOf("Score"), c.score);

        std::vector<std::string> heard = Heard();
        for (std::string& name : heard) name = Path(name).stem();
        EXPECT_EQ(heard, c.sounds);
    }
}

TEST_F(MorabyTest, AButterflyThatVanishesWholeAfterItsCatchIsStillReplaced) {
    // The animator whose object goes after a catch may be on the butterfly's root.
    WriteContent("Resources/Animation/Still.json", R"({ "parameters": {
        "Transition_Pose": "Trigger", "Flight_Path_1": "Trigger", "Flight_Path_2": "Trigger", "Dash": "Trigger" } })");
    WriteContent("Resources/Prefabs/Moraby/GoldenUnit.json", R"({ "components": {
        "Animator": { "controller": "Animation/Still" }, "MorabyButterfly": { "animator": "#" } } })");
    StartRound();
    NetAGoldenOne();
    ASSERT_TRUE(WaitUntil([] { return !IsThere("Dog"); }, 5));
    EXPECT_THAT(Swarm(), Pair(2, 2));
    EXPECT_EQ(TextOf("Score"), "100");
}

TEST_F(MorabyTest, ARoundsEndOrARestartStopsTheResultOfACatch) {
    StartRound();
    for (const bool restarts : {true, false}) {
        NetAGoldenOne();
        ASSERT_TRUE(IsThere("Dog"));
        if (restarts) {
            Play("tap CloseButton\nwait 0.4\ntap RestartButton");
        } else {
            Data().EndTheGameDebugValue.UpdateValue();
        }
        // Coming back to the app after a restart must not run the stopped round's clock on to its end.
        Play(restarts ? "pause\nresume\nwait 32" : "wait 3");
        EXPECT_THAT(Swarm(), Pair(0, 0));
        EXPECT_FALSE(IsThere("Dog"));
        EXPECT_EQ(IsThere("EndingPanel"), !restarts);
        Play(restarts ? "tap StartButton\nuntil Reticle"
                      : "until NextRoundButton\nwait 0.5\ntap NextRoundButton\nuntil Reticle");
    }
    NetAGoldenOne();
    // Three golden catches have been made. The restart took the first one's 100 away and the next
    // round kept the second's, so the third makes 200, not 300.
    EXPECT_EQ(TextOf("Score"), "200");
}

TEST_F(MorabyTest, ASweepThatOutlivesItsCatchDecidesNoOther) {
    Set({{"quickTimeEventSpeed", 6}});
    StartRound();
    Press("GoldenButterfly");
    Wait(1.5);
    Data().qteDelay.UpdateInputField("2");
    Frames();
    ASSERT_TRUE(IsThere("Reticle")) << "The delay is not a tunable that restarts the round";

    // Unlike the delay, this one restarts the round, so the script waits for a new reticle while
    // the first sweep's time runs on.
    Data().tandrelScale.UpdateInputField("2");
    Play("until Reticle\nwait 1.5");
    // The old sweep is in the green now.
    Press("Butterfly");
    Wait(1);
    EXPECT_EQ(TextOf("Score"), "0");
    EXPECT_THAT(All("Dog"), SizeIs(1));
}

TEST_F(MorabyTest, LeavingInTheMiddleOfACatchLeavesNothingBehind) {
    Launch("morbnet");
    // One launch and exit come first, so that whatever stays for good after a first launch is in
    // the count.
    Play("back\nexpect app_exit\nwait 0.1");
    const std::size_t atRest = Global<Scene>().ObjectCount();

    for (const char* leave : {"tap CloseButton\nwait 0.4\ntap QuitButton\nexpect app_exit", "back\nexpect app_exit",
                              "send {\"name\":\"morbnet\"}\nexpect app_ready\nback\nexpect app_exit"}) {
        // One moment is just after the first press, the other just after a second one.
        for (const char* moment : {"wait 0.05", "wait 1.5\ntap CatchButton"}) {
            StartRound();
            Press("GoldenButterfly");
            Play(moment);
            Play(leave);
            Wait(0.1);
            EXPECT_EQ(Global<Scene>().ObjectCount(), atRest) << leave << "\nafter " << moment;
        }
    }
}

TEST_F(MorabyTest, KeepsNoParameters) {
    Boot();
    // Sent by hand, since the message needs a second field. The title must not end up in Params.
    Play(R"(send {"name":"morbnet","title":"Garden"})");
    EXPECT_EQ(FindComponent<MorabyApplication>()->Params, "");
}

}  // namespace
}  // namespace Tests
