/*
 * Plays the visit of a stage show that is filmed on the phone: choosing a location, waiting until
 * the stage stands on its anchor, recording a take, and ending, restarting or losing the app on
 * the way. The tests drive it by scripted touches and phone settings, and read the outcome from
 * scene objects, played sounds and logged analytics lines. Launch comes first and ReachStage
 * second, and content or settings are changed before Launch. The later tests use the same fixture
 * under another suite name and concentrate on the way from the start button to the anchored stage.
 */
#include "experiences/tandrel/TandrelApplication.h"
#include "tests/support/ExperienceTest.h"

namespace Tests {
namespace {

using Tandrel::Scripts::TandrelApplication;
using Tandrel::Scripts::TandrelUI;

class TandrelTest : public ExperienceTest {
protected:
    // Seconds between the moment the location is found and steady and the moment the stage
    // appears.
    static constexpr double SettleTime = 1;

    // Makes a take last one second, which is the basis for the waits and limits in the recording
    // tests. Call it before Launch.
    void ShortenVideo() { Configure("TandrelExperienceData", R"({"videoDuration": 1})"); }

    void ReachStage() { Play("tap StartButton\nuntil Environment"); }
    void RestartFromTheConfirmation() { Play("tap CloseButton\ntap RestartButton"); }

    /// Seconds until `condition` holds.
    double TimeUntil(const std::function<bool()>& condition) {
        // A condition that is not met in time fails the test but still returns the time waited.
        // The result is as fine as the polling, so compare it with a tolerance.
        const double start = Time::Now();
        EXPECT_TRUE(WaitUntil(condition));
        return Time::Now() - start;
    }

    /// The analytics events so far, as "[VideoSaved], " or "[Error], why".
    std::vector<std::string> Posted() const {
        constexpr std::string_view Prefix = "[TandrelApplication]: AnalyticsPostEvent: ";
        std::vector<std::string> events;
        for (const std::string& line : Logged()) {
            // The prefix has to open the line and is cut off, so a logged "[TandrelApplication]:
            // AnalyticsPostEvent: [VideoSaved], " becomes "[VideoSaved], ". The comma and space
            // stay when an event carries no message.
            if (line.starts_with(Prefix)) events.push_back(line.substr(Prefix.size()));
        }
        return events;
    }

    static Ref<SceneObject> Anchor(std::string_view location) {
        return FindComponent<Orvane::Kelo::SPS::SPSFeature>()->GetLocationHandler(location).GetLocalizedSceneObject();
    }
    static Ref<SceneObject> Stage() { return All("Environment").at(0); }
    static float Fill() { return All("RecordFill").at(0)->GetComponent<Image>()->fillAmount; }
};

TEST_F(TandrelTest, TheVisitIsPlayedToItsEnd) {
    UseServer();
    PlayVisit("tandrel");

    EXPECT_THAT(output, IsSupersetOf({"count Crash: 0", "count Notes: 0", "count Shower: 0"}));
    EXPECT_THAT(Posted(), ElementsAre("[SessionStart], ", "[ExperienceStart], ", "[VideoSaved], ",
                                      "[ExperienceStart], ", "[VideoSaved], ", "[ExperienceStart], ",
                                      "[Error], Unable to save video, recording interrupted", "[ExperienceStart], ",
                                      "[Error], Missing photos permission to record the video", "[SessionEnd], "));
    EXPECT_THAT(Events().back()["metadata"].ToString(), HasSubstr(R"("rounds":"2")"));
    EXPECT_FALSE(Phone().screen.isKeptAwake);
    EXPECT_FALSE(IsThere("Environment"));
}

TEST_F(TandrelTest, EachCueCountsFromTheOneBefore) {
    // Each delay has a different length, and each wait below starts where the one before ended.
    // Measured from the tap, the cues are due at 0.2, 0.5, 0.9, 1.4 and 2.0 seconds, so a cue
    // counted from the tap would miss its window.
    Configure("TandrelExperienceData", R"({"drumSfxDelay": 0.2, "wimboAnimDelay": 0.3, "palloNestAnimDelay": 0.4,
                                           "trumpet1SfxDelay": 0.5, "trumpet2SfxDelay": 0.6})");
    Launch("tndrel");
    ReachStage();
    Play("tap RecordButton");

    const auto leavesItsState = [](std::string_view part) {
        const Ref<Animator> animator = All(part).at(0)->GetComponent<Animator>();
        // The state is noted when the condition is made, which is after the cue before has come
        // and before the wait begins.
        return [animator, was = animator->CurrentState().shortNameHash] {
            return animator->CurrentState().shortNameHash != was;
        };
    };
    const auto sounds = [this](std::string_view clip) {
        // Each poll empties the list of played sounds, so a clip that came too early is used up by
        // an earlier wait and this one fails. The clip name is held as a view and must outlive the
        // condition, as the literals below do.
        return [this, clip] { return Value(Phone().speaker.TakePlayed(), Contains(HasSubstr(clip))); };
    };
    EXPECT_NEAR(TimeUntil(sounds("ShowDrums")), 0.2, 0.04);
    EXPECT_NEAR(TimeUntil(leavesItsState("Wimbo")), 0.3, 0.04);
    EXPECT_NEAR(TimeUntil(leavesItsState("Nest")), 0.4, 0.04);
    EXPECT_NEAR(TimeUntil(sounds("WimboTrumpet")), 0.5, 0.04);
    EXPECT_NEAR(TimeUntil(sounds("TandrelTrumpet")), 0.6, 0.04);
}

TEST_F(TandrelTest, ARecordingRunsOnceAndCutsTheCuesThatAreLeft) {
    ShortenVideo();
    Launch("tndrel");
    ReachStage();
    const Ref<Canvas> recordCanvas = FindObject("RecordCanvas")->GetComponent<Canvas>();

    // The second tap falls within the take and must not begin another, which the single saved
    // video confirms further down.
    Play("tap RecordButton\nwait 0.4\ntap RecordButton");
    // A little over 0.4 of the one-second take has passed, and the fill shows that share.
    EXPECT_NEAR(Fill(), 0.45, 0.06);
    EXPECT_EQ(recordCanvas->camera, Camera::Main());
    EXPECT_FALSE(IsThere("CloseButton") || IsThere("RecordMessage"));

    // About 0.6 seconds of the take remain, so 0.7 is a tight limit. The wait after it gives the
    // drums time to sound if their cue had not been cut; without filming they are heard within
    // about two seconds.
    Play("until RecordFinishPanel 0.7\nwait 1.5");
    EXPECT_THAT(Posted(), Contains("[VideoSaved], ").Times(1));
    EXPECT_THAT(Phone().speaker.TakePlayed(), Not(Contains(HasSubstr("ShowDrums"))));
    EXPECT_FALSE(IsThere("RecordButton") || IsThere("Watermark") || recordCanvas->camera);
}

TEST_F(TandrelTest, WithFilmingOffTheShowPlaysAlone) {
    ShortenVideo();
    Launch("tndrel");
    Play("tap FilmToggle");
    ReachStage();

    Play("tap RecordButton");
    EXPECT_FALSE(IsThere("RecordButton") || IsThere("Watermark"));
    // There is no take to interrupt, so going away and coming back must leave the show running and
    // post no error.
    Play("pause\nresume\nwait 2");
    EXPECT_THAT(Phone().speaker.TakePlayed(), Contains(HasSubstr("ShowDrums")));
    EXPECT_THAT(Posted(), ElementsAre("[SessionStart], ", "[ExperienceStart], "));
    EXPECT_TRUE(IsThere("CloseButton") && IsThere("Environment"));
}

TEST_F(TandrelTest, AnInterruptedStageComesBackIdleAndTheNextTakeIsSaved) {
    ShortenVideo();
    Launch("tndrel");
    ReachStage();
    // The same animator is read before and after the interruption, so the stage has to be brought
    // back and not built anew.
    const Ref<Animator> trees = FindObject("Trees")->GetComponent<Animator>();
    const int idle = trees->CurrentState().shortNameHash;

    Play("tap RecordButton\nwait 0.5\npause\nresume\nuntil RecordInterruptedPanel 0.1");
    // Right after the interruption the trees are still in the state the show put them in. They
    // return to idle by the time the stage shows again, which takes longer than a full settling
    // time.
    EXPECT_NE(trees->CurrentState().shortNameHash, idle);
    EXPECT_GT(TimeUntil([] { return IsThere("Environment"); }), SettleTime);
    Frames();
    EXPECT_EQ(trees->CurrentState().shortNameHash, idle);

    Play("tap RestartButton");
    ReachStage();
    // The limit of 1.1 seconds lets a whole one-second take finish but no second attempt.
    Play("tap RecordButton\nuntil RecordFinishPanel 1.1");
}

TEST_F(TandrelTest, ARestartInTheMiddleOfATakeLeavesTheNextTakeWhole) {
    ShortenVideo();
    Launch("tndrel");
    ReachStage();

    // The close button is hidden during a take, so the confirmation's restart is asked for directly, while the app
    // is away and the take has not yet seen that it was interrupted.
    Play("tap RecordButton\nwait 0.3\npause");
    FindComponent<TandrelUI>()->restartApp();
    // The second trip away follows the restart, when the abandoned take must no longer react to
    // it.
    Play("resume\npause\nresume");
    ReachStage();
    Play("tap RecordButton\nuntil RecordFinishPanel 1.1");
}

TEST_F(TandrelTest, ACameraPermissionThatComesBackEndsTheTemplate) {
    Launch("tndrel");
    Play("set camera-permission off\ntap StartButton\nuntil CameraPermissionPanel 0.1\ntap CameraSettingsButton");
    EXPECT_EQ(Phone().hostApp.settingsPageVisits, 1);

    // Coming back with the permission granted ends the template instead of resuming it, and the
    // session end must be posted once.
    Play("pause\nset camera-permission on\nresume\nexpect app_exit 1");
    EXPECT_THAT(Posted(), Contains("[SessionEnd], ").Times(1));
}

// The way to the anchor, which the localised experiences share.

using LocalisedStart = TandrelTest;

TEST_F(LocalisedStart, TheChosenLocationsStageStandsOnItsOwnAnchor) {
    Launch("tndrel");
    // No location is tapped here, so the stage comes up at the fountain by default.
    ReachStage();
    const Ref<SceneObject> atFountain = Stage();
    const Color fountainRoof = FindObject("Roof")->GetComponent<MeshRenderer>()->color;
    EXPECT_EQ(atFountain->Parent(), Anchor("Fountain"));
    EXPECT_TRUE(Phone().screen.isKeptAwake && IsThere("ARPostProcessCamera"));

    RestartFromTheConfirmation();
    // Three seconds are well beyond the settling time, so what holds the stage back is that the
    // gate is not in view. The tap on the record button must have no effect until then.
    Play("tap Gate\ntap StartButton\nwait 3\ntap RecordButton");
    EXPECT_FALSE(atFountain);
    EXPECT_FALSE(IsThere("Environment") || IsThere("Watermark")) << "The visitor is still facing the fountain";

    Play("look 90 0\nuntil Environment");
    EXPECT_EQ(Stage()->Parent(), Anchor("Gate"));
    // Seen from the camera, the stage stands 1.5 below and 4.5 straight ahead.
    EXPECT_THAT(Camera::Main()->Owner().InverseTransformPoint(Stage()->Position()), IsNear(Vec3(0, -1.5, 4.5), 0.1f));
    EXPECT_NE(FindObject("Roof")->GetComponent<MeshRenderer>()->color, fountainRoof);
}

TEST_F(LocalisedStart, TheScreenIsGivenBackHoweverTheTemplateEnds) {
    // Each pair holds what to do before the start button and then the way out. "wait 0" stands for
    // no preparation, and the last way launches another template in place of this one.
    const std::pair<std::string_view, std::string_view> exits[] = {
        {"wait 0", "tap CloseButton\ntap QuitButton\nexpect app_exit 1"},
        {"wait 0", "back\nexpect app_exit 0.1"},
        {"set camera-permission off", "pause\nset camera-permission on\nresume\nexpect app_exit 1"},
        {"wait 0", R"(send {"name":"lurkfind","title":""})"},
    };
    for (const auto& [before, exit] : exits) {
        SCOPED_TRACE(exit);
        Launch("tndrel");
        Play(before);
        Play("tap StartButton");
        // Without this check the last one would also pass for a screen that had never been kept
        // awake. The trace names the exit that failed.
        ASSERT_TRUE(WaitUntil([this] { return Phone().screen.isKeptAwake; }));
        Play(exit);
        EXPECT_FALSE(Phone().screen.isKeptAwake);
    }
}

TEST_F(LocalisedStart, TheStageWaitsForTheDriftToEndAndThenSettles) {
    Launch("tndrel");
    const Ref<Orvane::AR::CameraTracking> drift = FindComponent<Orvane::AR::CameraTracking>();
    Play("set localisation off\ntap StartButton\nwalk 0 -2 0.8\nset localisation on\nwalk 0 2 0.8\nwalk 0 -2 0.8");
    // The location is already tracked while the camera still drifts, so tracking alone must not
    // bring up the stage.
    ASSERT_TRUE(drift->IsDrifting() && FindComponent<Orvane::Kelo::SPS::SPSTracking>()->IsTracking());

    ASSERT_TRUE(WaitUntil([&] { return !drift->IsDrifting(); }));
    // The settling time is counted from the end of the drift, not from the earlier localisation.
    EXPECT_NEAR(TimeUntil([] { return IsThere("Environment"); }), SettleTime, 0.05);
}

TEST_F(LocalisedStart, ASecondWaitReplacesTheFirstAndTheTimesAddUp) {
    Launch("tndrel");
    Play("set localisation off\ntap StartButton\nwait 1");
    // Setting the location again starts a second wait while the first is still pending. The half
    // second after the stage appears gives a leftover first wait time to activate it twice.
    FindComponent<Orvane::Kelo::SPS::SPSFeature>()->SetLocation("Fountain");
    Play("set localisation on\nuntil Environment\nwait 0.5");

    EXPECT_THAT(Logged(), Contains("[TandrelApplication]: ActivateEnvironment").Times(1));
    // Initialisation took no time, so the localising time and the total both lie between two and
    // four seconds.
    EXPECT_THAT(Logged(), Contains(MatchesRegex("Model : .+ : Version: .+\nTime : .+\n"
                                                "SPS Init:\t\t\t0\\.000 s\n"
                                                "SPS Localize:\t\t[23]\\.[0-9]{3} s\n"
                                                "Total time:\t\t\t[23]\\.[0-9]{3} s\n")));
}

TEST_F(LocalisedStart, WithNoLocationChosenTheFirstStageStandsAtTheCurrentOne) {
    // The list of locations is cut down to the gate before the launch. Start is then tapped with
    // no location chosen, which gives a warning, and the stage falls back to the fountain.
    WriteContent("Resources/Prefabs/Tandrel/UI.json", R"({"components": {"TandrelUI": {"locations": ["#Gate"]}}})");
    Launch("tndrel");
    ReachStage();

    EXPECT_EQ(Stage()->Parent(), Anchor("Fountain"));
    EXPECT_THAT(TakeProblems(), Contains("warning: Unable to set location: '' with invalid name"));
}

TEST_F(LocalisedStart, ARestartBeforeTheSessionIsUpStillEndsInReady) {
    Boot();
    Play(R"(set tracking off
            send {"name":"tndrel","title":""}
            until StartButton
            tap StartButton)");
    // Tracking is off, so the restart arrives while the first start is still waiting for its
    // session. Ready is expected once tracking returns.
    RestartFromTheConfirmation();
    Play("set tracking on\nexpect app_ready");
    ReachStage();
}

TEST_F(LocalisedStart, AMeshReplacesTheOneBeforeAndAMissingOneIsAWarning) {
    Launch("tndrel");
    ReachStage();
    const Ref<TandrelApplication> application = FindComponent<TandrelApplication>();
    // The button's own handler moves on to the next mode, and the application then applies it to
    // the mesh. From the start the presses give textured, occluding and hidden.
    const auto pressMeshButton = [&] {
        FindComponent<TandrelUI>()->meshToggleButton->onClick();
        application->SetMeshVisibility();
    };

    RunTask(application->UpdateMesh("Fountain"));
    const Ref<MeshRenderer> mesh = FindObject("spsMesh")->GetComponentInChildren<MeshRenderer>();
    const Asset<Material> textured = mesh->material;
    pressMeshButton();
    EXPECT_EQ(mesh->material, textured);
    pressMeshButton();
    EXPECT_TRUE(mesh->IsEnabled() && mesh->material->occluder);
    pressMeshButton();
    EXPECT_FALSE(mesh->IsEnabled());

    // A location without a mesh still removes the mesh of the one before, and pressing the button
    // with nothing to show must raise nothing worse than a warning.
    RunTask(application->UpdateMesh("Nowhere"));
    pressMeshButton();
    EXPECT_FALSE(mesh);
    EXPECT_THAT(TakeProblems(),
                AllOf(Contains("warning: The location 'Nowhere' has no mesh"), Each(StartsWith("warning: "))));
}

}  // namespace
}  // namespace Tests
