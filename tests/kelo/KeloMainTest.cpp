/*
 * Takes the engine component through start, pause, replacement, failure and destruction on the
 * simulated phone, and compares the library calls recorded in the profile with the expected order.
 * There are two ways in: BootWithBareGame and Launch go through the host's message as a real
 * template does, while BuildKelo builds the component directly with chosen fields. Expected errors
 * are taken out with TakeProblems and matched by their text.
 */
#include "ar/OrvaneARMain.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "framework/application/AbstractApplication.h"
#include "kelo/KeloMain.h"
#include "tests/support/KeloProfile.h"
#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

using Orvane::Kelo::Core::KeloMain;

/// Ready as soon as its AR session is up.
class BareGame final : public Templates::Shared::AbstractApplication {
public:
    // Finishing takes no time, so a back press can be followed directly by app_exit.
    void QuitTemplate() override { AppFinished(); }

private:
    void Start() override { StartTask(ReportReady()); }

    Task ReportReady() {
        const auto container = Owner().GetComponent<Orvane::AR::OrvaneARMain>()->GetARContainer();
        // The lambda may refer to container across the suspension, because a coroutine keeps its
        // locals in its frame.
        co_await Until([&] { return container->IsARSessionInitialized(); });
        AppReady();
    }
};

class KeloMainTest : public RuntimeTest {
protected:
    void BootWithBareGame() {
        WriteContent("Resources/Prefabs/Bare.json",
                     R"({"components": {"BareGame": {}, "KeloMain": {}, "OrvaneARMain": {}}})");
        WriteContent("Scenes/Main.json", R"({"components": {"NativeMessageHandler": {"_skoviaPrefabName": "Bare"}}})");
        Boot();
        // The prefab names BareGame, so the type has to be registered before the first Launch
        // builds it.
        Global<TypeRegistry>().Add<BareGame>();
    }

    // Bare is the one prefab that the scene's handler is given, and a request for snapquest brings
    // it up.
    void Launch() { Play(R"(send {"name": "snapquest", "title": ""})"); }

    // The fields are a JSON object that becomes KeloMain's own; doubled braces are how fmt writes
    // a single one. The Preview child is there for fields that refer to it as #Preview.
    Ref<KeloMain> BuildKelo(std::string_view fields) {
        return Build(fmt::format(R"({{"components": {{"OrvaneARMain": {{}}, "KeloMain": {}}},
                                      "children": [{{"name": "Preview", "components": {{"RawImage": {{}}}}}}]}})",
                                 fields))
            ->GetComponent<KeloMain>();
    }
};

TEST_F(KeloMainTest, ATemplateComesUpAndSoDoesTheOneThatReplacesIt) {
    BootWithBareGame();
    Launch();
    Play("expect app_ready\nwait 0.1\npause\nresume\nwait 0.1");
    Phone().ar.session.MarkConfigurationChanged();
    Frames(2);
    EXPECT_EQ(FindComponent<KeloMain>()->GetImageWidth(), 1080);

    // The first template is still running here, so the profile must show its StopKelo and
    // DestroyKelo before the second CreateKelo.
    Launch();
    Play("expect app_ready\nwait 0.1\nback\nexpect app_exit");

    const KeloProfile profile = KeloProfile::Read();
    EXPECT_THAT(profile.calls, ElementsAre("EnablePlatformLogging", "CreateKelo", "StartKelo", "SetARSessionPointer",
                                           "OnApplicationSuspended", "OnApplicationResume", "StopKelo", "DestroyKelo",
                                           "EnablePlatformLogging", "CreateKelo", "StartKelo", "SetARSessionPointer",
                                           "StopKelo", "DestroyKelo"));
    EXPECT_THAT(profile.failures, IsEmpty());
    EXPECT_GT(profile.json["ticks"].AsInteger(), 20);
    // Here the library is given the session pointer. Camera images are counted as frames in the
    // editor test further down.
    EXPECT_EQ(profile.json["frames"].AsInteger(), 0);
}

TEST_F(KeloMainTest, AfterAFailedBringUpTheEngineRunsOnWithoutASession) {
    Phone().ar.isSupported = false;
    BuildKelo(R"({"platformLogs": false})");
    Wait(3);
    // Other problems may be reported along with these two, hence the superset.
    EXPECT_THAT(TakeProblems(),
                IsSupersetOf<Matcher<std::string>>({StartsWith("error: KeloMain: Start: Failed due to: "),
                                                    "error: KeloMain: Start: Initialization failed, stopping."}));
    // The calls end with StartKelo: no session pointer is handed over, and the component still
    // exists, so nothing has been stopped.
    EXPECT_THAT(KeloProfile::Read().calls, ElementsAre("DisablePlatformLogging", "CreateKelo", "StartKelo"));
    // Waiting for 3 seconds at 60 frames a second gives 180 ticks, so not one frame was left out
    // after the failure.
    EXPECT_EQ(KeloProfile::Read().json["ticks"].AsInteger(), 180);
}

TEST_F(KeloMainTest, WithoutTheLibraryTheErrorNamesItAndTheHostLivesOn) {
    BootWithBareGame();
    // The exchange keeps the real folder, which the second half of the test puts back.
    const Path folder = std::exchange(Phone().platform.folders.nativeLibraries, "/nowhere");
    Launch();
    Play("wait 2\npause\nresume\nback\nexpect app_exit");
    // Pause, resume and back all reach a template without a library, and still the failed load
    // remains the only error.
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Cannot load lib_Kelo.so")));

    Phone().platform.folders.nativeLibraries = folder;
    Launch();
    // A load that failed once must not be remembered as final.
    Play("expect app_ready");
}

TEST_F(KeloMainTest, OneWhoseWakeFailedLeavesTheEngineAlone) {
    const Ref<SceneObject> lonely = Build(R"({"components": {"KeloMain": {}}})");
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("OrvaneARMain")));
    Play("pause\nresume\nwait 0.1");
    DestroyImmediate(lonely);
    // The logging call precedes the failure. Pausing, resuming and destroying the object must add
    // no call for an engine that was not created.
    EXPECT_THAT(KeloProfile::Read().calls, ElementsAre("EnablePlatformLogging"));
}

TEST_F(KeloMainTest, MetricsReachTheLogOnceHoweverManyTemplatesCameBefore) {
    const std::string fields = R"({"debugEngineLogs": true, "profilerEnabled": true, "platformLogs": false})";
    const Ref<KeloMain> first = BuildKelo(fields);
    // The metrics callback has to be registered before the engine is created, and the profiler is
    // started after the engine.
    EXPECT_THAT(KeloProfile::Read().calls, ElementsAre("RegisterMetricsCallback", "DisablePlatformLogging",
                                                       "CreateKelo", "StartKelo", "StartProfiler"));
    DestroyImmediate(first->Owner());
    Frames();
    BuildKelo(fields);
    Wait(1.5);
    // A callback left over from the first component would write the same report a second time.
    EXPECT_THAT(Logged(), testing::Contains(StartsWith(R"({"seconds":1.)")).Times(1));
}

TEST_F(KeloMainTest, InTheEditorTheWebcamsFramesReachTheLibrary) {
    Phone().platform.kind = PlatformKind::Editor;
    const Ref<KeloMain> kelo = BuildKelo(R"({"rawImage": "#Preview", "platformLogs": false})");
    EXPECT_FALSE(FindObject("Preview"));
    EXPECT_EQ(kelo->GetImageWidth(), 0);
    // The webcam's 30 images take one second. The extra 0.02 is a little more than one engine
    // frame of 1/60 second, so the last image gets through as well.
    Wait(1.02);
    // Disabling the component stops the images, so the profile read next holds the final count.
    kelo->SetEnabled(false);

    const Json profile = KeloProfile::Read().json;
    // The byte sum below follows from 160 * 120 = 19200 pixels: three colours at half strength on
    // average and a full alpha give 2.5 * 255 for each, 12240000 together.
    EXPECT_EQ(profile["frames"].AsInteger(), 30);
    // Half of the bars have each colour, and all is opaque.
    EXPECT_EQ(profile["lastFrame"], Json::Object({{"format", "RGBA8888"},
                                                  {"width", kelo->GetImageWidth()},
                                                  {"height", kelo->GetImageHeight()},
                                                  {"byteSum", 160 * 120 * 255 * 2.5}}));

    Phone().webcams.pluggedIn.clear();
    BuildKelo("{}");
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("No webcam devices found.")));
}

}  // namespace
}  // namespace Tests
