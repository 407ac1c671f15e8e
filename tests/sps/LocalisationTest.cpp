/*
 * Tests positioning against surveyed locations in two ways. The first tests let the library
 * estimate from the simulated camera and compare the anchor with the true pose; the Estimates
 * tests deliver estimates of their own, to reach limits and malformed values that the simulation
 * does not offer at will. The Locations tests then cover activation, events and the configuration
 * sent to the library. Settings are patched with UseSettings before Start or Wake, since the
 * start-up is what reads them, and TracksWithin lets time pass until tracking is found or the
 * limit is over.
 */
#include <limits>

#include "engine/content/AppArchive.h"
#include "engine/render/MeshRenderer.h"
#include "sps/config/LocationFolders.h"
#include "sps/dev/CameraPoseVisualizationFeature.h"
#include "tests/sps/PositioningFixture.h"
#include "tests/support/KeloProfile.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Zips.h"

namespace Tests {
namespace {

/// The whole way: the phone's pose, the native library, the conversions, a smoother, the anchor.
class Localisation : public PositioningFixture {
protected:
    void ExpectAnchorAt(const Sim::Plaza::Location& location) {
        // The anchor may be off by three centimetres and by less than one degree.
        EXPECT_THAT(Anchor()->Position(), IsNear(TruePose(location).position, 0.03f));
        EXPECT_LT(Angle(Anchor()->Rotation(), TruePose(location).rotation), 1);
    }

    void Face(const Sim::Plaza::Location& location) { Phone().body.LookAt(location.position + Axis::Up); }
};

TEST_F(Localisation, TheAnchorSettlesOnTheLocationFromAnyStartWithEachSmoother) {
    const struct {
        Vec3 position;
        float yaw;
        const Sim::Plaza::Location& location;
    } starts[] = {
        {Sim::Plaza::VisitorStart, 0, Fountain},
        {Sim::Plaza::VisitorStart, 180, Fountain},
        {{-4, 1.1f, -5}, 37, Fountain},
        {{2, 1.9f, -11}, -115, Gate},
    };
    // Three smoothers with four starts make twelve runs. The name is a char pointer, so the
    // comparison below goes through string_view to compare the text and not the address.
    for (const char* smoother : {"Average", "OneEuro", "None"}) {
        // The other two would follow an outlier, unless it is turned away for its few inliers.
        const int threshold = smoother == std::string_view("Average") ? 34 : 50;
        for (const auto& start : starts) {
            SCOPED_TRACE(fmt::format("{} from {} at {}", smoother, ToText(start.position), start.yaw));
            UseSettings(fmt::format(R"({{"locationSettings": [{{"smootherType": "{}", "numInliersThreshold": {}}}]}})",
                                    smoother, threshold));
            // The phone is placed before the start, so that the session begins at this pose and
            // its space differs from run to run.
            Phone().body.position = start.position;
            Phone().body.Look(start.yaw, 0);
            Start();
            feature->SetLocation(std::string(start.location.name));
            Face(start.location);
            ASSERT_TRUE(TracksWithin(2));
            // The anchor is checked after each of three walks, so it has to hold its place while
            // the phone moves.
            for (int second = 0; second < 3; ++second) {
                Play("walk 0.3 0.2 1");
                ExpectAnchorAt(start.location);
            }
        }
    }
}

TEST_F(Localisation, WithTheShippedSettingsTheAnchorStandsStillThroughNoiseAndOutliers) {
    Start();
    ASSERT_TRUE(TracksWithin(1.5));
    // Gives the smoother time to settle, since the loop below allows hardly any movement.
    Wait(2);

    int outliers = 0;
    // 40 * 60 frames are 40 seconds.
    for (int frame = 0; frame < 40 * 60; ++frame) {
        const Vec3 before = Anchor()->Position();
        Frames();
        ASSERT_TRUE(tracking->IsTracking());
        // The anchor may move by at most 0.3 millimetres from one frame to the next. The drift
        // over the whole run is limited by the check after the loop.
        ASSERT_THAT(Anchor()->Position(), IsNear(before, 0.0003f));
        // The two poses together give the handler's latest estimate, which is compared with the
        // truth apart from the anchor. The count is of frames, so one outlier can be counted more
        // than once.
        const Pose latest = Handler().GetMeshParentPose() * Handler().GetMeshPose();
        if (Angle(latest.rotation, TruePose(Fountain).rotation) > 10) ++outliers;
    }
    // Without a single outlier the still anchor would prove nothing about them.
    EXPECT_GT(outliers, 0);
    ExpectAnchorAt(Fountain);
}

TEST_F(Localisation, TrackingIsLostAndFoundAgain) {
    Start();
    // Tracking is lost in three ways: the library stops localising, the session stops tracking, or
    // the phone looks away. What each round turns back on is checked by the assertion that opens
    // the next round, and for the last one by the line after the loop.
    for (const auto& [lose, find] : {std::pair{"set localisation off", "set localisation on"},
                                     {"set tracking off", "set tracking on"},
                                     {"look 180 0", "look 20 -30"}}) {
        SCOPED_TRACE(lose);
        ASSERT_TRUE(TracksWithin(1.5));
        Play(lose);
        // Estimates already on their way may still arrive for a moment after the change, so the
        // check begins later.
        Wait(0.4);
        EXPECT_FALSE(TracksWithin(2));
        // Losing tracking does not move the anchor: it stays where it was last placed.
        ExpectAnchorAt(Fountain);
        Play(find);
    }
    EXPECT_TRUE(TracksWithin(1));
}

TEST_F(Localisation, AnotherLocationTracksOnceTheVisitorFacesIt) {
    Start();
    ASSERT_TRUE(TracksWithin(1.5));
    const Ref<SceneObject> fountainAnchor = Anchor();

    feature->SetLocation("Gate");
    EXPECT_EQ(Anchor()->Name(), "GateLocalizationPose");
    EXPECT_FALSE(fountainAnchor->IsActive());
    // The phone still faces the fountain, and two seconds are too short to find the gate from
    // there.
    EXPECT_FALSE(TracksWithin(2));

    Face(Gate);
    EXPECT_TRUE(TracksWithin(1.5));
    ExpectAnchorAt(Gate);
}

TEST_F(Localisation, ALocationIsFoundSlowlyByItsSurroundingsAndNotAtAllFacingAway) {
    Start();
    ASSERT_TRUE(TracksWithin(1.5));
    feature->SetLocation("Gate");
    EXPECT_FALSE(TracksWithin(3));
    // This limit starts after the three seconds above, so the gate is found between 3 and 7
    // seconds after it was set.
    EXPECT_TRUE(TracksWithin(4));
    ExpectAnchorAt(Gate);

    Play("look -90 0\nwait 0.4");
    EXPECT_FALSE(TracksWithin(10));
}

TEST_F(Localisation, OnEitherThreadEveryRunHasTheSameOutcome) {
    std::vector<Vec3> positions;
    // The two asynchronous runs show that a run can be repeated, and the third that the thread
    // makes no difference.
    for (const char* runAsync : {"true", "true", "false"}) {
        UseSettings(
            fmt::format(R"({{"runAsync": {}, "locationSettings": [{{"smootherType": "OneEuro"}}]}})", runAsync));
        Start();
        Play("walk 1 1 2");
        positions.push_back(Anchor()->Position());
    }
    // The positions must be equal to the last bit. The loose comparison with the truth, half a
    // metre, is there so that three equal failures do not pass.
    EXPECT_THAT(positions, Each(AllOf(positions[0], IsNear(TruePose(Fountain).position, 0.5f))));
}

TEST_F(Localisation, TheLibraryNeedsItsFilesAndTakesTheLocationsPoseFromThem) {
    Start();
    const Path persistent = Phone().platform.folders.persistentData;
    // Setting the current location again discards its pose, so tracking has to be found anew with
    // the files as they are at that moment. The comma runs the call first and returns the second
    // value.
    const auto tracksAfresh = [&] { return feature->SetLocation("Fountain"), TracksWithin(1.5); };

    for (const Path& file :
         {persistent / "SpatialPositioning/Models/matcher.model", LocalLocationFolder("Fountain") / "data3"}) {
        // The contents are kept and written back at the end of the round, so that each round lacks
        // just one file.
        const std::string bytes = *ReadFile(file);
        remove(file);
        EXPECT_FALSE(tracksAfresh()) << file;
        WriteFile(file, bytes);
    }
    EXPECT_TRUE(tracksAfresh());

    const Path origin = LocalLocationFolder("Fountain") / "data1";
    // A file cut to its first 20 bytes has to be refused just like an absent one.
    WriteFile(origin, ReadFile(origin)->substr(0, 20));
    EXPECT_FALSE(tracksAfresh());

    // The fountain's folder now holds the gate's file. Under the fountain's name the anchor must
    // then come out at the gate, which shows that the pose is read from this file.
    WriteFile(origin, *ReadFile(LocalLocationFolder("Gate") / "data1"));
    Face(Gate);
    ASSERT_TRUE(tracksAfresh());
    ExpectAnchorAt(Gate);
}

TEST_F(Localisation, APreloadedVenuePackIsWhatTheLibraryLocalisesWithOnlineAndOff) {
    // The venue's pack for the fountain holds the gate's survey, so only a localiser that uses it finds the gate.
    Pack pack;
    for (const char* file : {"data1", "data2", "data3", "data4"}) {
        pack[file] = *Global<AppArchive>().Read("Packed/SpatialPositioning/Locations/Gate/" + std::string(file));
    }
    LoopbackServer server;
    server.On("/pack.zip", Reply{.body = Zipped(pack)});
    const Json record = Json::Object({{"signedUrl", server.Url("/pack.zip")}, {"updatedAt", 1.6e12}});
    server.On("/venue/", Reply{.body = Json::Object({{"data", record}}).ToString()});

    // The first round downloads the pack. The second has no server to reach, so it can find the
    // gate only with the files that the first round left behind across the restart.
    for (const std::string& apiServer : {server.Url(), LoopbackServer::DeadUrl()}) {
        SCOPED_TRACE(apiServer);
        Restart();
        Build(fmt::format(R"({{"components": {{"FilePreloader": {{"useOnlineFileLoader": true,
            "externalApiFeatureSettings": {{"apiServer": "{}", "projectId": "p", "applicationKey": "a2V5LHNlY3JldA=="}},
            "fileList": [{{"folderName": "SpatialPositioning/Locations/Fountain", "platformAssetId": "fountain",
                           "fileNames": ["data1", "data2", "data3", "data4"]}}]}}}}}})",
                          apiServer));
        // The preloading has to be over before positioning wakes, or the start-up could come
        // before the pack is in place.
        EXPECT_TRUE(WaitUntil([&] { return !Host().Runtime().IsBusy(); }));
        Face(Gate);
        Wake();
        FinishStartUp();
        ASSERT_TRUE(TracksWithin(2));
        // The name stays that of the fountain; only its data come from the gate.
        EXPECT_EQ(Handler().GetLocationName(), "Fountain");
        ExpectAnchorAt(Gate);
        // Only the second round has no server, but both share this list of accepted messages.
        EXPECT_THAT(TakeProblems(), Each(AnyOf(StartsWith("warning: Registering Model"), HasSubstr("connect"),
                                               StartsWith("error: GetAssetById failed for 'fountain': "))));
    }
    // One download in two rounds confirms that the second round worked from stored files.
    EXPECT_EQ(std::ranges::count(server.Requests(), "/pack.zip", &ServedRequest::target), 1);
}

TEST_F(Localisation, TheLibraryTellsWhenItStartsAndWhatItSees) {
    struct Listener {
        void OnStarted() { ++starts; }
        void OnFeatures(std::span<const glm::ivec2> points, std::span<const float> descriptors) {
            // A span does not own its data, so the points are copied to be looked at after the
            // callback.
            keypoints.assign(points.begin(), points.end());
            // Each point comes with 256 descriptor values.
            EXPECT_EQ(descriptors.size(), points.size() * 256);
        }
        int starts = 0;
        std::vector<glm::ivec2> keypoints;
    } listener;
    UseSettings(R"({"runFeatureExtractionOnly": true})");
    // Both listeners are registered before the start, so that the one start event is not missed.
    CameraPoseHandler::RegisterOnLocalizationStarted({&listener, &Listener::OnStarted});
    CameraPoseHandler::RegisterOnFeatureExtraction({&listener, &Listener::OnFeatures});
    Start();

    // With extraction alone no pose is estimated, so tracking is not found although features
    // arrive.
    EXPECT_FALSE(TracksWithin(1.5));
    EXPECT_EQ(listener.starts, 1);
    EXPECT_THAT(listener.keypoints, Not(IsEmpty()));
    Play("look 180 0\nwait 0.5");
    // A view without features is reported too, with an empty list that replaces the earlier
    // points.
    EXPECT_THAT(listener.keypoints, IsEmpty());
}

TEST_F(Localisation, MarkersStandWhereTheCurrentLocationsPicturesWereTaken) {
    Start();
    const auto view = root->AddComponent<Dev::CameraPoseVisualizationFeature>();
    view->cameraPoseObjectPrefab = Resources::Load<Prefab>("Prefabs/CameraPoseMarker");
    view->SetShowCameras(true);
    // Showing the markers a second time must add none: there are 12 below and not 24.
    view->SetShowCameras(true);
    const Ref<SceneObject> fountainAnchor = Anchor();
    ASSERT_EQ(fountainAnchor->ChildCount(), 12);

    feature->SetLocation("Gate");
    // Changing the location moves the markers along, and the frame lets the old ones go and the
    // new ones appear.
    Frames();
    EXPECT_EQ(fountainAnchor->ChildCount(), 0);
    ASSERT_EQ(Anchor()->ChildCount(), 12);
    // The sum below starts at the marker and goes 6 ahead and 1.5 down in the marker's own
    // directions. It must end at the same point for each marker, 4 in front of the location's
    // origin.
    for (const Ref<SceneObject>& marker : Anchor()->Children()) {
        // Each was taken upright, six metres from the landmark and facing it.
        EXPECT_THAT(marker->LocalPosition() + marker->LocalRotation() * Vec3(0, -1.5f, 6),
                    IsNear(Vec3(0, 0, 4), 1e-4f));
        EXPECT_EQ(marker->GetComponent<MeshRenderer>()->material->color, (Color{1, 0, 0, 1}));
    }

    view->SetShowCameras(false);
    Frames();
    EXPECT_EQ(Anchor()->ChildCount(), 0);
}

/// The test stands in for the library's estimates.
class Estimates : public PositioningFixture {
protected:
    void StartWithoutSmoothing() {
        // Extraction alone keeps the library from sending estimates of its own, and without a
        // smoother an accepted estimate shows in the anchor at once and unchanged.
        UseSettings(R"({"runFeatureExtractionOnly": true, "predictionsToIgnoreAfterReset": 2,
                        "locationSettings": [{"smootherType": "None"}]})");
        Start();
    }

    // Delivers one estimate and tells whether the anchor followed it. The x grows by one with each
    // call, also when the estimate is refused, so a position left from an earlier call cannot be
    // mistaken for a success.
    bool MovesTheAnchor(NativeEstimate estimate) {
        estimate.position[0] = ++_x;
        estimate.Deliver();
        Frames();
        return NearlyEqual(Anchor()->Position(), {_x, 0, 0});
    }

private:
    float _x = 0;
};

TEST_F(Estimates, PassTheSessionTheIgnoreCountAndTheThreshold) {
    StartWithoutSmoothing();
    EXPECT_FALSE(MovesTheAnchor({.inliers = 34}));
    // The threshold is 34 and has to be exceeded, so 35 inliers are the fewest that pass.
    EXPECT_TRUE(MovesTheAnchor({.inliers = 35}));
    EXPECT_TRUE(tracking->IsTracking());
    EXPECT_THAT(Logged(), Contains("OnCameraPoseEstimation for Fountain"));

    Handler().ResetSmoother();
    // After a reset two estimates are ignored. This one has too few inliers and still counts as
    // the first, the next is the second, and the third moves the anchor again.
    EXPECT_FALSE(MovesTheAnchor({.inliers = 1}));
    EXPECT_FALSE(MovesTheAnchor({}));
    EXPECT_FALSE(tracking->IsTracking());
    EXPECT_TRUE(MovesTheAnchor({}));

    // An estimate for a location without a handler, or without a name, is reported and otherwise
    // dropped.
    EXPECT_FALSE(MovesTheAnchor({.location = "Gate"}));
    EXPECT_FALSE(MovesTheAnchor({.location = nullptr}));
    EXPECT_THAT(TakeProblems(), ElementsAre("warning: No Location Handler Found for Gate",
                                            "error: Location name for camera pose estimation is null"));

    Play("set tracking off\nwait 0.1");
    // The estimate itself is good, but it is refused while the session is not tracking.
    EXPECT_FALSE(MovesTheAnchor({}));
    EXPECT_FALSE(tracking->IsTracking());
}

TEST_F(Estimates, OneThatIsInvalidOrMalformedDropsTrackingAndSpoilsNothing) {
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    // A finite number, so a check of the values as they arrive would accept it, yet products of it
    // overflow to infinity.
    constexpr float Vast = std::numeric_limits<float>::max();
    StartWithoutSmoothing();
    // Before any estimate the rotation is all zeros. After a refused one it is the identity
    // instead, as checked in the loop.
    EXPECT_EQ(Handler().GetMeshPose().rotation, Quat(0, 0, 0, 0));

    for (const NativeEstimate& bad : {NativeEstimate{.isValid = false},
                                      {.position = {}},
                                      {.quaternion = {}},
                                      {.transform = {}},
                                      {.position = {0, NaN, 0}},
                                      {.quaternion = {1, 0, 0, std::numeric_limits<float>::infinity()}},
                                      {.transform = std::vector(16, NaN)},
                                      {.transform = std::vector(16, Vast)},
                                      {.cameraPoses = 3}}) {
        // A good estimate opens each round. It sets up tracking to be lost, and shows that the bad
        // one of the round before left nothing behind.
        ASSERT_TRUE(MovesTheAnchor({}));
        const Vec3 before = Anchor()->Position();
        // Delivered directly and not through MovesTheAnchor, which would write to the position
        // that some of these leave empty.
        bad.Deliver();
        Frames();
        EXPECT_FALSE(tracking->IsTracking());
        EXPECT_EQ(Handler().GetNumTotalPoints(), 0);
        EXPECT_EQ(Handler().GetMeshPose().rotation, Quat(1, 0, 0, 0));
        // A refused estimate ends tracking and clears the points, but the anchor keeps the place
        // of the last good one.
        EXPECT_EQ(Anchor()->Position(), before);
    }
}

class Locations : public PositioningFixture {
protected:
    static Json LastConfiguration() {
        // A configuration is recorded each time it is sent, and the last one is what the library
        // now works with.
        return Json::Parse(KeloProfile::Read().Configurations("SpatialPositioningSystem").back());
    }

    static std::vector<std::string> Keys(const Json& object) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : object.AsObject()) keys.push_back(key);
        return keys;
    }

    static std::vector<std::string> LocalisedByTheLibrary() {
        return Keys(LastConfiguration()["activeLocationSettings"]);
    }

    void RecordEvents() {
        for (const auto& [event, name] : {std::pair{&feature->LocationChanged, "changed"},
                                          {&feature->LocationActivated, "activated"},
                                          {&feature->LocationDeactivated, "deactivated"},
                                          {&feature->LocationReloaded, "reloaded"}}) {
            // The name is copied into the listener, as the loop's variables are gone when the
            // event is raised. All four events write to one list, so their order can be checked
            // too.
            event->Add(feature.Get(), [this, what = name](const std::string& location) {
                events.push_back(fmt::format("{} {}", what, location));
            });
        }
    }

    std::vector<std::string> events;
};

TEST_F(Locations, TheConfigurationIsSentInFullOrCompactForm) {
    Start();
    const Json full = LastConfiguration();
    // The keys that both forms have in common. Their order is compared as well, since the keys are
    // joined into one text.
    const std::string settingsKeys =
        "modelFolder extractor alternativeExtractor matcher alternativeMatcher filteredMatcher locationList "
        "locationSettings averagePoseSmootherSettings oneEuroSmootherSettings runFeatureExtractionOnly cropImageIOS "
        "runAsync matcherType predictionsToIgnoreAfterReset name hideFlags ";
    EXPECT_EQ(Join(Keys(full), " "),
              settingsKeys +
                  "activeLocationSettings modelFilePathExtractor modelFilePathMatcher modelFilePathFilteredMatcher");
    EXPECT_EQ(full["extractor"]["modelPath"], Json("extractor.model"));
    EXPECT_EQ(full["alternativeMatcher"]["modelType"], Json(6));
    // Comparing the text and not the parsed values also fixes the order of the keys and the way
    // numbers are written, such as 30.0.
    EXPECT_EQ(
        full["activeLocationSettings"].ToString(),
        R"({"Fountain":{"subsampleRate":3,"overrideImageIndices":[],"enableFiltering":true,"filteringAngle":30.0,)"
        R"("numFilteringImages":5,"numInliersThreshold":34,"smootherType":0,"databaseFolderPath":")" +
            Phone().platform.folders.persistentData.string() + R"(/SpatialPositioning/Locations/Fountain"}})");
    EXPECT_THAT(Logged(), Contains("SPSConfigBindingService: JSON: " + full.ToString(Json::Layout::Indented)));
    EXPECT_EQ(feature->ConfigSettings()->ToString(),
              "SPSConfigSettings: spatialPositioningFolder=SpatialPositioning/Models, modelFilePath=feature_extractor, "
              "modelFilePathMatcher=feature_matcher, cropImageIOS=False,runFeatureExtractionOnly=False,runAsync=True, "
              "matcherType=NNuseSmoothing =False,");

    // Changing the subsample rate sends the full form again. The change appears in the active
    // location alone, while the list of settings it was taken from stays as it was.
    Handler().SetSubsampleRate(2);
    EXPECT_EQ(LastConfiguration()["activeLocationSettings"]["Fountain"]["subsampleRate"], Json(2));
    EXPECT_EQ(LastConfiguration()["locationSettings"], full["locationSettings"]);

    Handler().SetNumInliersThreshold(20);
    // Changing the threshold sends the compact form, which leaves out the active locations and the
    // path of the filtered matcher.
    EXPECT_EQ(Join(Keys(LastConfiguration()), " "), settingsKeys + "modelFilePathExtractor modelFilePathMatcher");
    // The library must keep localising after a configuration that does not list the active
    // locations.
    EXPECT_TRUE(TracksWithin(1.5));
    EXPECT_THAT(KeloProfile::Read().failures, IsEmpty());
}

TEST_F(Locations, AnInvalidNameIsRefusedAndStillAnnounced) {
    Start();
    RecordEvents();
    // Something of that name exists, but as a plain file and not as a folder.
    WriteFile(LocalLocationFolder("File"), "");
    feature->SetLocation("File");
    // The path would lead back to a folder that exists, so looking for the folder is not enough to
    // refuse this name.
    feature->ActivateLocation("../Locations");

    EXPECT_THAT(TakeProblems(), ElementsAre("error: Location name File is not a valid location name",
                                            "warning: Unable to set location: 'File' with invalid name",
                                            "error: Location name ../Locations is not a valid location name",
                                            "warning: Unable to activate location: '../Locations' with invalid name"));
    // The events carry the refused names, so a listener cannot conclude from an event that the
    // location has changed.
    EXPECT_THAT(events, ElementsAre("changed File", "activated ../Locations"));
    EXPECT_EQ(feature->GetCurrentLocationName(), "Fountain");
    EXPECT_TRUE(Anchor()->IsActive());
    EXPECT_THROW(feature->GetLocationHandler("File"), NullReferenceError);
}

TEST_F(Locations, SeveralCanBeActiveButNeverNone) {
    Start();
    RecordEvents();
    feature->ActivateLocation("Gate");
    // Activating a location also makes it the current one, while the fountain stays active beside
    // it.
    EXPECT_EQ(feature->GetCurrentLocationName(), "Gate");
    EXPECT_THAT(LocalisedByTheLibrary(), ElementsAre("Fountain", "Gate"));

    feature->DeactivateLocation("Gate");
    // Only the fountain is active by now, so this is refused with a warning. Its event is raised
    // all the same, as the list below shows.
    feature->DeactivateLocation("Fountain");
    EXPECT_THAT(TakeProblems(), ElementsAre("warning: Cannot deactivate the last active location"));
    EXPECT_THAT(feature->GetActiveLocations(), ElementsAre(&feature->GetCurrentLocationHandler()));
    EXPECT_THAT(LocalisedByTheLibrary(), ElementsAre("Fountain"));
    EXPECT_THAT(events, ElementsAre("activated Gate", "deactivated Gate", "deactivated Fountain"));

    ASSERT_TRUE(TracksWithin(1.5));
    feature->SetLocation("Fountain");
    // Setting the location that is already current starts it afresh, and the confidence in its
    // pose is lost.
    EXPECT_FALSE(Handler().IsPoseConfident());

    // Destroying the root has to take both anchors along, including that of the gate, which was
    // deactivated above.
    DestroyImmediate(root);
    Frames();
    EXPECT_FALSE(FindObject("FountainLocalizationPose"));
    EXPECT_FALSE(Global<Scene>().Root().Find("GateLocalizationPose"));
}

TEST_F(Locations, OneThatIsSetDuringTheStartUpIsTheOneLocalised) {
    Wake();
    // A single frame leaves the start-up unfinished. The next line makes sure of that, as the
    // gate's files must not have arrived yet.
    Frames();
    ASSERT_FALSE(exists(LocalLocationFolder("Gate")));
    feature->SetLocation("Gate");
    Play("look 90 0");
    // The limit is longer than in other tests because the rest of the start-up falls into it.
    EXPECT_TRUE(TracksWithin(3));
    TakeModelWarnings(2);
}

TEST_F(Locations, OneWithWrongSettingsLeavesTheCurrentOneAsItIs) {
    // Only the second entry has an unknown smoother, and only the gate refers to it by index 1.
    // The fountain starts with the first entry, so the mistake is met when the gate is set.
    UseSettings(R"({"locationSettings": [{}, {"smootherType": "LowPass"}], "locationList": [
        {"locationName": "Fountain", "isActiveAtStart": true}, {"locationName": "Gate", "locationSettingsIndex": 1}]})");
    Start();
    EXPECT_THROW(feature->SetLocation("Gate"), ArgumentError);
    // The exception must come before anything has changed: the fountain stays current and goes on
    // tracking.
    EXPECT_EQ(feature->GetCurrentLocationName(), "Fountain");
    EXPECT_TRUE(TracksWithin(1.5));
}

TEST_F(Locations, WrongSettingsEndTheWakeWithOneErrorAndNoAnchor) {
    // Each patch is paired with a part of the error expected from it. The patches cover a list
    // with no location active at the start, an entry without a name, two equal entries, and an
    // empty list of settings.
    for (const auto& [patch, error] : {
             std::pair{R"({"locationList": [{"locationName": "Gate"}]})", "Set at least one location isActiveAtStart"},
             {R"({"locationList": [{"isActiveAtStart": true}]})", "at least one location must be active at start"},
             {R"({"locationList": [{"isActiveAtStart": true}, {"isActiveAtStart": true}]})", "added twice"},
             {R"({"locationSettings": []})", "locationSettings"},
         }) {
        UseSettings(patch);
        Wake();
        EXPECT_FALSE(TracksWithin(0.1));
        // Exactly one error is allowed, so a failed wake must not cause others in the frames that
        // follow.
        EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr(error)));
        EXPECT_FALSE(FindObject("LocalizationPose"));
    }
}

TEST_F(Locations, TheAlternativeMatcherIsRegisteredAndDecidesWhichFilesAreReloaded) {
    // Each of these gets its own name as its content, so the last loop can tell that the right
    // file was copied.
    const std::vector<std::string> extraFiles = {"data3_sorted", "data6", "data7", "data8", "data9"};
    for (const std::string& file : extraFiles)
        WriteContent("Packed/SpatialPositioning/Locations/Fountain/" + file, file);
    UseSettings(
        R"({"alternativeMatcher": {"$type": "SingleModelConfig", "modelType": "Function", "key": "kmeans_filter"}})");
    Start();
    RecordEvents();
    // The default matcher does not need the extra files, so the start-up has not copied them.
    EXPECT_FALSE(exists(LocalLocationFolder("Fountain") / "data6"));

    feature->UseAlternativeExtractor(true);
    EXPECT_THAT(TakeProblems(), ElementsAre("warning: Alternative extractor does not exist"));
    feature->UseAlternativeMatcher(true);
    // The second call changes nothing: only one model warning is taken afterwards.
    feature->UseAlternativeMatcher(true);
    TakeModelWarnings(1);
    EXPECT_EQ(LastConfiguration()["modelFilePathMatcher"], Json("kmeans_filter"));

    // Switching the matcher does not show the new files by itself in this test; after the reload
    // they are all expected in the local folder.
    feature->ReloadCurrentLocation();
    EXPECT_TRUE(TracksWithin(1.5));
    EXPECT_THAT(events, ElementsAre("reloaded Fountain"));
    for (const std::string& file : extraFiles) EXPECT_EQ(ReadFile(LocalLocationFolder("Fountain") / file), file);
}

}  // namespace
}  // namespace Tests
