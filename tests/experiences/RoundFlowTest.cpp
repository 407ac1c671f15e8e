/*
 * Plays Skovia, and at the end two more games beside it, by script to check launching, quitting,
 * event reports, countdown, clock, restart and tunables. FrameTest covers a session as a whole and
 * shrinks the game to rounds of 2 s and a base flock of 2; RoundFlowTest builds on it for what
 * happens inside rounds. Tests that look at events turn the server on before the launch. Where
 * something must not happen, the script often waits longer than the countdown or round would take
 * and then checks.
 */
#include <set>

#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "experiences/skovia/SkoviaApplication.h"
#include "tests/support/ExperienceTest.h"

// What all templates share, and the round flow of the queue-line games, as played in Skovia.

namespace Tests {
namespace {

using Skovia::Scripts::SkoviaApplication;
using Skovia::Scripts::SkoviaBirdFlyer;
using Skovia::Scripts::SkoviaExperienceData;

constexpr const char* Settings = "SkoviaExperienceData";
constexpr const char* Quit = "tap CloseButton\n tap QuitButton";

class FrameTest : public ExperienceTest {
protected:
    // Round 1 adds 3 birds to the base of 2, hence the 5 expected below.
    FrameTest() { Tune(Settings, {{"BaseNumberOfUnitsToSpawn", 2}, {"GameLength", 2}}); }

    // Hides the base's Launch, which takes a code, so that one has to be named in full.
    void Launch() { ExperienceTest::Launch("snapquest"); }
    void StartRound() { Play("tap StartButton\n until PhotoButton"); }
    static SkoviaExperienceData& Data() {
        return *Resources::Load<SkoviaExperienceData>("Config/SkoviaExperienceData");
    }
};

TEST_F(FrameTest, ASessionIsReportedFromItsStartToItsEnd) {
    UseServer();
    Launch();
    EXPECT_THAT(Phone().speaker.Looping(), ElementsAre(HasSubstr("Skovia")));
    Play("tap StartButton\n until NextRoundButton\n tap NextRoundButton\n until NextRoundButton");
    Play(Quit);
    // Checked before the exit message: the screen goes black and the music stops at once, and
    // app_exit follows within 0.3 s.
    EXPECT_TRUE(IsThere("BlackScreen"));
    EXPECT_THAT(Phone().speaker.Looping(), IsEmpty());
    Play("expect app_exit 0.3");

    ASSERT_THAT(EventNames(), ElementsAre("SessionStart", "ExperienceStart", "SessionEnd"));
    const std::vector<Json> events = Events();
    for (const Json& event : events) {
        const Json& metadata = event["metadata"];
        EXPECT_THAT(metadata["idsess"].AsString(), AllOf(SizeIs(36), events[0]["metadata"]["idsess"].AsString()));
        EXPECT_EQ(metadata["idanon"].AsString(), Phone().preferences.Get("UserId"));
        EXPECT_EQ(metadata["experienceID"].AsString(), "skovia");
        EXPECT_EQ(metadata["experienceName"].AsString(), "Skovia");
    }
    EXPECT_EQ(events[0]["metadata"]["dmod"].AsString(), Phone().platform.device.model);
    EXPECT_EQ(events[2]["metadata"]["rounds"].AsString(), "2");
    EXPECT_THAT(Logged(), IsSupersetOf({"Dashboard Experience: Served", "Analytics Event Success counted"}));
}

TEST_F(FrameTest, ASlowServerHoldsNothingUpAndStillHearsOfTheEnd) {
    LoopbackServer& server = UseServer();
    // The server takes requests but keeps its replies until Release, so an exit that waited for
    // one would miss its 0.3 s.
    server.On("/", Reply{.body = "{}", .held = true});
    Launch();
    Play("tap StartButton");
    Play(Quit);
    Play("expect app_exit 0.3");

    EXPECT_TRUE(WaitUntil([&] { return server.Requests().size() == 4; }));
    server.Release();
    EXPECT_THAT(EventNames(), ElementsAre("SessionStart", "ExperienceStart", "SessionEnd"));
}

TEST_F(FrameTest, TheBackKeyAndAReplacementEndNoSessionAndLeaveNothingBehind) {
    UseServer();
    Launch();
    Play("back\n expect app_exit 0");
    // One launch and exit have run, so what stays for good is in the count.
    const std::size_t objectsAtRest = Global<Scene>().ObjectCount();

    for (int launch = 0; launch < 2; ++launch) {
        Launch();
        Play("tap StartButton");
        // On the second pass the first game has not been left, so 5 rather than 10 shows that the
        // replacement cleared its birds.
        EXPECT_THAT(All("Bird"), SizeIs(5));
    }
    Play("back\n expect app_exit 0");
    EXPECT_EQ(Global<Scene>().ObjectCount(), objectsAtRest);

    ASSERT_THAT(EventNames(),
                ElementsAre("SessionStart", "SessionStart", "ExperienceStart", "SessionStart", "ExperienceStart"));
    const std::vector<Json> events = Events();
    EXPECT_EQ(events[0]["metadata"]["idanon"], events[1]["metadata"]["idanon"]);
    EXPECT_NE(events[0]["metadata"]["idsess"], events[1]["metadata"]["idsess"]);
}

TEST_F(FrameTest, ARefusedCameraShowsItsPanelAndAGrantQuits) {
    UseServer();
    Launch();
    Play("set camera-permission off\n pause\n resume\n wait 0.1");
    EXPECT_FALSE(IsThere("CameraPermissionPanel")) << "It is not tested before the start press";

    Play("tap StartButton\n until CameraPermissionPanel 0\n wait 0.5\n tap CameraSettingsButton");
    EXPECT_EQ(Phone().hostApp.settingsPageVisits, 1);
    Play("pause\n set camera-permission on\n resume\n expect app_exit 0.3");

    // The error and the start may be reported in either order.
    ASSERT_THAT(EventNames(), UnorderedElementsAre("SessionStart", "Error", "ExperienceStart", "SessionEnd"));
    const auto reason = [](const Json& event) { return event["metadata"]["error"]; };
    EXPECT_THAT(Events(), Contains(ResultOf(reason, Json("The camera permission is not granted"))));
}

TEST_F(FrameTest, ATemplateQuitsOnceAndStartsNothingAfterwards) {
    UseServer();
    Launch();
    Play("set camera-permission off\n tap StartButton\n set camera-permission on");

    // The black screen keeps fingers away, so the UI's actions are called directly.
    const auto ui = FindComponent<Templates::Experiences::QueuelineUI>();
    // The first press met the refusal; this one finds the permission granted, which quits. The
    // calls after it try to quit twice more and to start a round in two ways.
    ui->beginExperience();
    EXPECT_TRUE(IsThere("BlackScreen"));
    ui->exitApp();
    FindComponent<SkoviaApplication>()->QuitTemplate();
    ui->beginNextRound();
    Data().GameLength.UpdateValue();
    EXPECT_FALSE(IsThere("Bird"));

    Play("expect app_exit 0.3\n wait 0.3");
    // The expect above has taken one app_exit, so another one waiting here would be a second exit.
    EXPECT_FALSE(Host().TakeMessage("app_exit"));
    EXPECT_THAT(EventNames(), UnorderedElementsAre("SessionStart", "Error", "ExperienceStart", "SessionEnd"));
}

TEST_F(FrameTest, WithoutAnARSessionItIsNeverReadyAndCanStillBeLeft) {
    Boot();
    Play("set tracking off");
    Play(R"(send {"name": "snapquest"})");
    Play("wait 2\n tap CloseButton");
    EXPECT_FALSE(IsThere("RestartButton")) << "There is nothing to restart on the start panel";
    Play("tap QuitButton\n expect app_exit");
    EXPECT_FALSE(Host().TakeMessage("app_ready"));
}

class RoundFlowTest : public FrameTest {
protected:
    // Clocks come in the order of All, so two readings can be compared bird by bird.
    static std::vector<float> FlightClocks() {
        std::vector<float> times;
        for (const Ref<SceneObject>& bird : All("Flyer")) {
            times.push_back(bird->GetComponent<SkoviaBirdFlyer>()->AnimTimeData.CurrAnimationTime);
        }
        return times;
    }
};

TEST_F(RoundFlowTest, EachRoundHasItsOwnFlockInARingThatFollowsTheVisitor) {
    Tune(Settings, {{"NumberOfRounds", 4}, {"UseTimer", false}});
    Launch();
    Play("tap StartButton");
    // A base of 2 plus 3, 6 and 9 in the first three rounds, and the plain 2 in the fourth, which
    // is the last and so ends with PlayAgainButton.
    for (const int birds : {5, 8, 11, 2}) {
        Play("until PhotoButton\n walk 1 1 2.5");
        const std::vector<Ref<SceneObject>> flock = All("SkoviaBirdAnimationTarget");
        EXPECT_THAT(flock, SizeIs(birds));
        for (const Ref<SceneObject>& bird : flock) {
            const Vec3 offset = bird->Position() - All("ARCamera").at(0)->Position();
            EXPECT_THAT(std::hypot(offset.x, offset.z), AllOf(Ge(4.4f), Le(10.1f)));
            EXPECT_THAT(offset.y, AllOf(Ge(-0.5f), Le(3.9f)));
        }

        EXPECT_FALSE(IsThere("EndingPanel")) << "Without the timer a round does not end by itself";
        Data().EndTheGameDebugValue.UpdateValue();
        Play(birds == 2 ? "until PlayAgainButton" : "until NextRoundButton\n tap NextRoundButton");
    }
}

TEST_F(RoundFlowTest, TheConfirmationHoldsTheCountdownButNotTheClock) {
    Launch();
    Play("tap StartButton\n tap CloseButton\n pause\n resume\n wait 4");
    EXPECT_FALSE(IsThere("PhotoButton"));
    // The countdown goes on after the cancel. In the round the panel is opened again, and 2.1 s
    // suffice for the ending only if the clock of 2 s runs on behind it.
    Play("tap CancelButton\n until PhotoButton 2.2\n tap CloseButton\n until EndingPanel 2.1");
}

TEST_F(RoundFlowTest, LosingFocusStopsTheRoundAndTheFlockComesBackOutOfStep) {
    Launch();
    StartRound();
    Frames();
    Host().Runtime().SetFocused(false);
    const std::vector<float> stopped = FlightClocks();
    // Longer than the flight's clip, so that the jump on the return brings every bird to its start.
    Play("wait 13\n check TimeLeft 2");
    EXPECT_EQ(FlightClocks(), stopped);

    Host().Runtime().SetFocused(true);
    Frames(5);
    const std::vector<float> resumed = FlightClocks();
    EXPECT_NE(resumed, stopped);
    // A set as large as the list means that no two clocks are equal.
    EXPECT_THAT(std::set(resumed.begin(), resumed.end()), SizeIs(resumed.size()));
    Play("until EndingPanel 2");
}

TEST_F(RoundFlowTest, ThreeBirdsMayShareAClockButNotFour) {
    // With no speed a clock stays at the value it is given, so it can be compared with exactly 1.
    Tune(Settings, {{"UnitSpeed", 0}});
    Launch();
    StartRound();
    for (const int inStep : {3, 4}) {
        for (int i = 0; i < inStep; ++i) {
            All("Flyer")[i]->GetComponent<SkoviaBirdFlyer>()->AnimTimeData.CurrAnimationTime = 1;
        }
        Frames(2);
        // Three birds at 1 are left alone; a fourth makes all of them move off it.
        EXPECT_EQ(std::ranges::count(FlightClocks(), 1.0f), inStep == 3 ? 3 : 0);
    }
}

TEST_F(RoundFlowTest, ARestartStopsTheRoundForGood) {
    Launch();
    for (const char* moment : {"wait 1", "until PhotoButton"}) {
        Play(fmt::format("tap StartButton\n {}\n tap CloseButton\n tap RestartButton", moment));
        // 6 s outlast the countdown and the round, so a round still running would show its button
        // or the ending panel.
        Play("pause\n resume\n wait 6");
        EXPECT_TRUE(IsThere("StartButton") && IsThere("CloseButton")) << moment;
        EXPECT_FALSE(IsThere("EndingPanel") || IsThere("Bird") || IsThere("PhotoButton")) << moment;
    }
}

TEST_F(RoundFlowTest, ATunableThatShapesARoundRestartsPlayInTheLiveTemplateAlone) {
    UseServer();
    Launch();
    Launch();
    Play("tap StartButton\n until NextRoundButton\n tap NextRoundButton\n until PhotoButton");

    Play("tap TuningButton\n type PointsPerBird 7");
    // Points do not shape a round, so round 2 goes on with its 2 + 6 = 8 birds. The new base of 4
    // does, and play starts over in round 1 with 4 + 3 = 7.
    EXPECT_THAT(All("Bird"), SizeIs(8));
    Play("type Birds 4\n tap TuningDoneButton\n until Round1Banner 0");
    EXPECT_THAT(All("Bird"), SizeIs(7));
    // Two launches, then one start press and one restart by the tunable. A reaction of the
    // replaced template would add a third ExperienceStart.
    EXPECT_THAT(EventNames(), ElementsAre("SessionStart", "SessionStart", "ExperienceStart", "ExperienceStart"));
}

using QueuelineTest = ExperienceTest;

TEST_F(QueuelineTest, AfterARestartEachGameWaitsForItsStart) {
    struct Game {
        const char* code;
        const char* roundIsOn;
        /// What the visitor touches to fire, photograph or catch; Drizzet's slingshot takes a pull anywhere.
        const char* control;
    };
    for (const auto& [code, roundIsOn, control] : {Game{"drzzt", "Reticle", nullptr},
                                                   {"snapquest", "PhotoButton", "PhotoButton"},
                                                   {"morbnet", "Reticle", "CatchButton"}}) {
        SCOPED_TRACE(code);
        Launch(code);
        Play(fmt::format("tap StartButton\n until {}\n wait 2", roundIsOn));
        std::string shot = "drag 540 800 540 200 0.4";
        // The restart hides the buttons, so the touch goes where the button stood.
        if (control) {
            // The place is read now, while the button is still shown.
            const Vec2 place = FindObject(control)->GetComponent<RectTransform>()->ScreenCenter();
            shot = fmt::format("tap {} {}", place.x, place.y);
        }

        Play("tap CloseButton\n tap RestartButton\n wait 1");
        // Drops the sounds of the taps just made, so that what is heard next comes from the shot.
        Phone().speaker.TakePlayed();
        Play(shot + "\n wait 0.2");
        EXPECT_THAT(Phone().speaker.TakePlayed(), IsEmpty());
        EXPECT_FALSE(IsThere("Balloon"));

        // The same touch in a running round has to be heard, or the silence above could just mean
        // that it missed.
        Play(fmt::format("tap StartButton\n until {}\n wait 0.5", roundIsOn));
        Phone().speaker.TakePlayed();
        Play(shot + "\n wait 0.2");
        EXPECT_THAT(Phone().speaker.TakePlayed(), Not(IsEmpty())) << "The round plays as usual";
    }
}

}  // namespace
}  // namespace Tests
