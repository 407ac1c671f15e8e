/*
 * Plays the fox game by script and checks what the visitor would see, hear and score. A test
 * writes its rules as JSON before the launch, often to shorten the round or narrow its random
 * choices, then alternates between Play scripts and looks at the scene. The fixture's fox helpers
 * read the environment, so ReachEnvironment or an equal script has to run first. Once a game is
 * on, its rules change through the loaded data asset, as the tuning test does.
 */
#include "engine/render/MeshRenderer.h"
#include "experiences/fennick/FennickApplication.h"
#include "experiences/fennick/tuning/DebugModeManager.h"
#include "tests/support/ExperienceTest.h"

namespace Tests {
namespace {

using namespace ::Fennick::Scripts;
using GameLoop::Tappable;

class FennickTest : public ExperienceTest {
protected:
    void SetRules(std::string_view fields) { Configure("WhackAMoleSettingsData", fields); }

    void ReachEnvironment() {
        Launch("lurkfind");
        Play("tap StartButton\nuntil Environment");
    }

    static std::vector<Ref<Tappable>> Foxes() { return FindComponent<FennickEnvironment>()->Tappables(); }
    static int CountOf(bool (Tappable::*state)() const) {
        return std::ranges::count_if(Foxes(), [=](const Ref<Tappable>& fox) { return (*fox.*state)(); });
    }
    // Takes the first character and climbs to the fox that owns it. With several out this may be
    // any of them, hence the spawnCap of 1 in several tests; with none out, at() throws.
    static Ref<Tappable> FoxThatIsOut() { return All("Character").at(0)->GetComponentInParent<Tappable>(); }

    /// Which of the screens' parts are there.
    static std::vector<std::string> Screen() {
        // The result keeps this order whatever order the parts appeared in, so expected lists must
        // follow it: Environment before Clock, Clock before EndingPanel.
        std::vector<std::string> parts{"StartPanel", "LookUpPanel", "Environment", "Clock", "EndingPanel"};
        std::erase_if(parts, std::not_fn(IsThere));
        return parts;
    }
};

TEST_F(FennickTest, TheVisitIsPlayedToItsEnd) {
    UseServer();
    PlayVisit("fennick");

    EXPECT_EQ(std::ranges::count(output, "count Environment: 0"), 2);
    EXPECT_THAT(EventNames(), ElementsAre("SessionStart", "ExperienceStart", "ExperienceStart", "SessionEnd"));
    EXPECT_THAT(Events().back()["metadata"].ToString(), HasSubstr(R"("rounds":"3")"));
    EXPECT_FALSE(IsThere("Environment") || IsThere("spsMesh"));
}

TEST_F(FennickTest, AnOutingTakesNewPathsAndEndsInACooldownThatSurvivesHiding) {
    SetRules(R"({"spawnCap": 1})");
    Configure("TappableSettingsData", R"({"minHovers": 5, "maxHovers": 6})");
    ReachEnvironment();
    Phone().speaker.TakePlayed();
    Play("until Character");
    const Ref<Tappable> fox = FoxThatIsOut();

    std::vector<std::string> states;
    ASSERT_TRUE(WaitUntil([&] {
        const std::string_view state = fox->Owner().GetComponent<Animator>()->CurrentState().name;
        // Records a state when it differs from the one before. A path flown twice running would
        // leave one entry, not two, so six path entries beside six hover sounds prove that no path
        // follows itself.
        if (states.empty() || states.back() != state) states.emplace_back(state);
        if (IsThere("Character")) EXPECT_EQ(fox->IsTappable(), state != "Dive") << state;
        return !IsThere("Character");
    }));
    const auto path = AnyOf("Loop", "Sway", "Bounce", "Swoop");
    EXPECT_THAT(states, ElementsAre("Intro", path, path, path, path, path, path, "Tease", "Dive"));
    const auto hover = EndsWith("HoverDash");
    // HoverDash ends with Dash as well, so the plain dash has to exclude it.
    const auto dash = AllOf(EndsWith("Dash"), Not(hover));
    EXPECT_THAT(Phone().speaker.TakePlayed(), ElementsAre(dash, hover, hover, hover, hover, hover, hover, dash));

    Play("tap CloseButton\nwait 2\ntap CancelButton\nwait 0.3");
    // The confirmation has held the game hidden for 2 s. The fox must still be cooling down
    // afterwards rather than come back ready.
    EXPECT_FALSE(fox->Spawnable() || IsThere("Character"));
    Play("until Character 1.5");
}

TEST_F(FennickTest, AHeldFingerScoresOnceAndTheFoxBursts) {
    SetRules(R"({"spawnCap": 1, "scorePerTap": 7})");
    ReachEnvironment();
    Play("until Character\naim Character\nwait 0.6");
    const Ref<Tappable> fox = FoxThatIsOut();

    // A drag that starts and ends at one point is a held finger. A tap is worth 7, so a second hit
    // within those 0.3 s would show 14.
    Play("drag 540 1200 540 1200 0.3\ncheck Score 7");
    EXPECT_TRUE(fox->Owner().GetComponentInChildren<ParticleSystem>()->IsPlaying());
    Wait(0.2);
    EXPECT_FALSE(IsThere("Character"));
    EXPECT_TRUE(WaitUntil([&] { return fox->Spawnable(); }, 0.6));
}

TEST_F(FennickTest, EveryRoundAndGameFillsUpToTheCapFromAnEmptyHill) {
    // The cooldown outlasts the ending panel, so the rounds end with foxes out or cooling down; had it been kept,
    // it would run out in the next round, while its fox is out again.
    SetRules(R"({"roundTimer": 3, "numRounds": 2, "minTriggerTime": 0.05, "maxTriggerTime": 0.05})");
    Configure("TappableSettingsData", R"({"tappableCooldownDuration": 5, "maxHovers": 6})");
    ReachEnvironment();

    // With two rounds a game, the buttons lead from round 1 to round 2, then to round 1 of a new
    // game and on. The checks at the top of a pass thus also see a second round and a new game
    // just as they begin.
    for (const std::string button : {"NextRoundButton", "PlayAgainButton", "NextRoundButton"}) {
        EXPECT_EQ(CountOf(&Tappable::Spawnable), 10);
        EXPECT_EQ(CountOf(&Tappable::IsTappable), 0);
        EXPECT_FALSE(IsThere("Character"));
        bool spawnableWhileOut = false;
        ASSERT_TRUE(WaitUntil([&] {
            spawnableWhileOut |= std::ranges::any_of(All("Character"), [](const Ref<SceneObject>& character) {
                return character->GetComponentInParent<Tappable>()->Spawnable();
            });
            return IsThere("EndingPanel");
        }));
        EXPECT_FALSE(spawnableWhileOut);
        // Attempts 0.05 s apart give up to 60 in a round of 3 s, ample for reaching the cap of 6.
        EXPECT_THAT(All("Character"), SizeIs(6));
        Play("until " + button + "\nwait 0.3\ntap " + button);
    }
}

TEST_F(FennickTest, ATapOnTheFrameTheRoundEndsScoresNothing) {
    // Not a whole number of frames, so that the last frame of the round can be told in advance.
    constexpr float RoundTimer = 1.005f;
    SetRules(R"({"roundTimer": 1.005, "spawnCap": 1})");
    Configure("TappableSettingsData", R"({"minHovers": 5, "maxHovers": 6})");
    ReachEnvironment();
    Play("until Character\naim Character");
    const Ref<Image> elapsed = All("Elapsed").at(0)->GetComponent<Image>();
    // The image fills with elapsed time, so the unfilled share times the round's length is what is
    // left. At 60 frames a second the round lasts 60.3 frames: after 60, 0.005 s are left, less
    // than a frame, and the next frame ends the round.
    ASSERT_TRUE(WaitUntil([&] { return (1 - elapsed->fillAmount) * RoundTimer <= Time::Delta(); }));
    ASSERT_TRUE(FoxThatIsOut()->IsTappable());

    Play("tap Character\nuntil NextRoundButton\nwait 0.3\ntap NextRoundButton\ncheck Score 0");
}

TEST_F(FennickTest, NoFoxComesOutOnTheFrameTheRoundEnds) {
    // An attempt every frame, and a round too short to send every fox out.
    SetRules(R"({"roundTimer": 0.1, "minTriggerTime": 0, "maxTriggerTime": 0, "spawnCap": 10})");
    ReachEnvironment();

    std::size_t out = 0;
    ASSERT_TRUE(WaitUntil([&] {
        if (IsThere("EndingPanel")) return true;
        out = All("Character").size();
        return false;
    }));
    // Foxes must be left over, or no further one could have come out and the equal counts would
    // prove nothing.
    ASSERT_GT(CountOf(&Tappable::Spawnable), 0);
    EXPECT_EQ(All("Character").size(), out);
}

TEST_F(FennickTest, EveryScreenComesBackAfterEveryInterruption) {
    // One way to disturb the game and the way back. needsLocation marks those whose end waits for
    // the environment; they are skipped on the start and look-up panels, where there is none.
    struct Interruption {
        std::string_view begin, end;
        bool needsLocation = false;
    };
    constexpr Interruption Interruptions[] = {
        {"tap CloseButton", "tap CancelButton"},
        {"tap CloseButton\npause\nresume", "tap CancelButton"},
        {"set localisation off\nuntil LookUpPanel", "set localisation on\nuntil Environment", true},
        {"tap CloseButton\nset tracking off\nwait 0.1\ntap CancelButton\npause\nresume",
         "set tracking on\nuntil Environment", true},
    };
    const auto interrupt = [&](const std::vector<std::string>& screen) {
        for (const Interruption& interruption : Interruptions) {
            if (interruption.needsLocation && !IsThere("Environment")) continue;
            SCOPED_TRACE(interruption.begin);
            Play(interruption.begin);
            // Longer than the round of 3 s, so a clock that ran on behind the interruption would
            // bring up the ending panel.
            Wait(4);
            EXPECT_THAT(Screen(), ElementsAre("LookUpPanel"));
            Play(interruption.end);
            EXPECT_EQ(Screen(), screen);
        }
        Play("pause\nresume");
        EXPECT_EQ(Screen(), screen);
    };

    SetRules(R"({"roundTimer": 3})");
    Launch("lurkfind");
    interrupt({"StartPanel"});

    Play("set localisation off\nwait 1\ntap StartButton");
    interrupt({"LookUpPanel"});

    Play("set localisation on\nuntil Count2\nset tracking off\nwait 0.1\nset tracking on\nuntil Environment");
    EXPECT_TRUE(IsThere("Count3")) << "The countdown starts over once the location is back";
    interrupt({"Environment", "Clock"});

    Play("until Character");
    interrupt({"Environment", "Clock"});

    Play("until EndingPanel");
    interrupt({"Environment", "EndingPanel"});
    Play("wait 0.3\ncheck RoundLabel ROUND 1\ntap NextRoundButton\nuntil Character");
}

TEST_F(FennickTest, APauseHoldsThroughTheSettleTime) {
    Launch("lurkfind");
    const std::pair<std::string_view, std::string_view> pauses[] = {
        {"tap CloseButton", "tap CancelButton"},
        {"set tracking off", "set tracking on"},
    };
    for (const auto& [begin, end] : pauses) {
        SCOPED_TRACE(begin);
        Play("wait 2\ntap StartButton");
        ASSERT_TRUE(WaitUntil([] { return IsThere("spsMesh"); }));
        // The mesh is there but the environment is not yet: the pause has to begin inside this
        // gap.
        Wait(0.7);
        ASSERT_FALSE(IsThere("Environment"));

        Play(begin);
        EXPECT_FALSE(WaitUntil([] { return IsThere("Environment") || IsThere("Clock"); }, 6));
        Play(end);
        Play("until Character\ncheck TimeLeft 30\nwait 0.3\ntap Character\ncheck Score 100");
        Play("tap CloseButton\ntap RestartButton");
        EXPECT_THAT(Screen(), ElementsAre("StartPanel"));
    }
}

TEST_F(FennickTest, ARestartFromAnyScreenLeadsToAFreshGame) {
    SetRules(R"({"roundTimer": 1})");
    Launch("lurkfind");
    for (const std::string_view way :
         {"wait 0.1", "tap StartButton", "tap StartButton\nuntil Count2", "tap StartButton\nuntil EndingPanel"}) {
        SCOPED_TRACE(way);
        Play(way);
        // The 4 s let a leftover countdown or the round of 1 s run out, and closing and cancelling
        // once more would bring back the screen of a game that had not really stopped.
        Play("tap CloseButton\ntap RestartButton\nwait 4\ntap CloseButton\ntap CancelButton\nwait 0.5");
        EXPECT_THAT(Screen(), ElementsAre("StartPanel"));
    }
    Play("tap StartButton\nuntil NextRoundButton\ncheck RoundLabel ROUND 1");
}

TEST_F(FennickTest, AtTheGateOneMeshOccludesAndTheFoxesFaceTheVisitor) {
    ReachEnvironment();
    Play("tap CloseButton\ntap RestartButton\nlook 90 0\ntap Gate\ntap StartButton\nuntil Castle");
    ASSERT_THAT(All("spsMesh"), SizeIs(1));
    EXPECT_EQ(All("spsMesh")[0]->Parent(), All("Environment").at(0)->Parent());
    EXPECT_TRUE(All("spsMesh")[0]->GetComponentInChildren<MeshRenderer>()->material->occluder);

    Play("walk -2 0 2\nuntil Character\nwait 0.3");
    const Ref<Tappable> fox = FoxThatIsOut();
    const SceneObject& face = *fox->Owner().Find("FaceOn");
    // Dropping the height leaves the horizontal direction from visitor to fox. The face's forward
    // axis points along it, away from the visitor.
    const Vec3 fromVisitor = (face.Position() - FindObject("ARCamera")->Position()) * Vec3(1, 0, 1);
    EXPECT_LT(Angle(face.Forward(), fromVisitor), 2);

    fox->DisableLookAt();
    EXPECT_LT(Angle(face.Rotation(), fox->Owner().Rotation()), 1);
}

TEST_F(FennickTest, WithoutAMeshTheGameGoesOn) {
    WriteContent("Packed/SpatialPositioning/Locations/Fountain/meshCompressed.glb", "damaged");
    ReachEnvironment();
    Play("until Character\nwait 0.3\ntap Character\ncheck Score 100");
    EXPECT_THAT(TakeProblems(),
                AllOf(Contains("warning: The location 'Fountain' has no mesh"), Each(StartsWith("warning: "))));
}

TEST_F(FennickTest, TheTuningModeChangesTheRulesAndPlacesTheFoxes) {
    // No fox comes out by itself, so the one character counted later is the one that was placed.
    SetRules(R"({"spawnCap": 0})");
    ReachEnvironment();
    const Ref<SceneObject> panels = Build(R"({"components": {"Canvas": {"sortOrder": 1}}, "children": [
        {"prefab": "Prefabs/Fennick/DebugUI"}, {"prefab": "Prefabs/UI/AdjustmentPanel"}]})");
    const auto data = Resources::Load<FennickExperienceData>("Config/FennickExperienceData");
    DebugModeManager tuning(data, panels->GetComponentInChildren<FennickDebugUI>(),
                            panels->GetComponentInChildren<DebugModeManager::AdjustmentPanel>(),
                            FindComponent<FennickEnvironment>()->GetAdjustables());

    tuning.Start(false);
    Play("tap TuningButton\ncheck MinSpawnRate 0.5\ncheck MaxHovers 3\ncheck PointsPerTap 100");
    // A limit that passes its partner takes the partner along: a minimum of 2.5 brings the maximum
    // to 2.5, and a maximum of 1 brings the minimum to 1.
    Play("type MinSpawnRate 2.5\ncheck MaxSpawnRate 2.5\ntype MaxScoreOffset 1\ncheck MinScoreOffset 1");
    // Entries that do not fit their field change nothing: the cap is a whole number, so 1.5 leaves
    // it at 0, and the word typed as a cooldown leaves that at 0.25.
    Play("type MinHovers many\ncheck MaxHovers 3\ntype SpawnCap 1.5\ntype PointsPerTap 5");
    Play("type Cooldown 0.25\ntype Cooldown soon");
    const WhackAMoleSettingsData& rules = *data->gameSettings;
    // FieldsAre goes by the order in which the struct declares its fields and needs a matcher for
    // each, so a new or moved field changes this line.
    EXPECT_THAT(rules, FieldsAre(30, 3, 5, 2.5f, 2.5f, 0, Pointee(FieldsAre(1, 3, 0.25f, 4)), _, 1, 1, 0.75f));

    tuning.Start(true);
    EXPECT_FALSE(IsThere("TuningButton") || IsThere("FreezeButton"));
    Play("tap Selection\ntap Option1\ntap Selection\ntap Option2\ntap StartAnimationButton\nwait 8");
    ASSERT_THAT(All("Character"), SizeIs(1));
    EXPECT_EQ(FoxThatIsOut(), Foxes()[1]);
    Play("tap FreezeButton\ncheck Score 5");

    tuning.Reset();
    EXPECT_FALSE(IsThere("Selection"));
}

}  // namespace
}  // namespace Tests
