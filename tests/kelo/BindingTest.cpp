/*
 * Drives the Kelo runtime wrapper and compares its calls with what the library records about
 * itself, which KeloProfile::Read returns: entry points called, configurations, frames, ticks and
 * failures. An engine has to be created before it is started and started before it is updated; one
 * test breaks that order on purpose and listens to the log. Further tests cover missing libraries
 * and errors thrown by listeners. The last two load model configurations and filter them by
 * platform, without an engine.
 */
#include "kelo/models/MultiStageModelConfig.h"
#include "kelo/models/SingleModelConfig.h"
#include "kelo/runtime/KeloCoreBindings.h"
#include "kelo/runtime/KeloLibrary.h"
#include "kelo/runtime/KeloRuntime.h"
#include "tests/support/KeloProfile.h"
#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

using namespace Orvane::Kelo::Core;

// A listener for the log and metrics callbacks. Hear copies the text into a string of its own, so
// it stays valid after the callback returns, while Fail stands for a listener that throws.
struct Ear {
    void Hear(std::string_view text) { heard.emplace_back(text); }
    void Fail(std::string_view) { throw Error("deaf"); }
    std::vector<std::string> heard;
};

class Binding : public RuntimeTest {
protected:
    // Create must come before Start, or the library reports the call as out of order.
    void StartEngine() {
        kelo.DisablePlatformLogging();
        kelo.Create();
        kelo.Start();
    }

    KeloRuntime kelo;
    Ear ear;
};

TEST_F(Binding, EachOperationReachesItsEntryPoint) {
    StartEngine();
    kelo.UseSkipRuntimeManagement();
    kelo.UseDisableRuntimeManagement();
    KeloCoreBindings::StartProfiler();
    kelo.Update(0.02f);
    KeloCoreBindings::StopProfiler();
    // The empty text is passed on rather than stopped in the wrapper: the library notes it under
    // NNModels and also records a failure for it.
    kelo.RegisterModel("");
    kelo.Pause();
    kelo.Unpause();
    kelo.Stop();
    kelo.Destroy();

    const KeloProfile profile = KeloProfile::Read();
    // Some names differ from the wrapper's: RegisterModel arrives as UpdateConfig. Update is
    // missing from the list and shows up as a tick instead.
    EXPECT_THAT(profile.calls,
                ElementsAre("DisablePlatformLogging", "CreateKelo", "StartKelo", "UseSkipRuntimeManagement",
                            "DisableRuntimeManagement", "StartProfiler", "StopProfiler", "UpdateConfig", "PauseKelo",
                            "UnpauseKelo", "StopKelo", "DestroyKelo"));
    EXPECT_THAT(profile.Configurations("NNModels"), ElementsAre(""));
    EXPECT_EQ(profile.json["ticks"].AsInteger(), 1);
    EXPECT_THAT(profile.failures, ElementsAre(StartsWith("UpdateConfig: "))) << "The empty text is no model";
}

TEST_F(Binding, FramesGoToTheEntryPointOfTheirFormat) {
    StartEngine();
    for (const auto& [format, pixelSize] :
         {std::pair{FrameFormat::ARGB8888, 4}, {FrameFormat::RGBA8888, 4}, {FrameFormat::YCbCr888, 3}}) {
        // Each byte is 1, so the sum equals the number of bytes that arrived: 3 * 2 * 4 = 24 for
        // the four-byte formats and 18 for YCbCr888. A wrong length would change it.
        kelo.SendFrameData(std::vector<std::uint8_t>(3 * 2 * pixelSize, 1), 3, 2, format);
        EXPECT_EQ(KeloProfile::Read().json["lastFrame"],
                  Json::Object({{"format", ToText(format)}, {"width", 3}, {"height", 2}, {"byteSum", 6 * pixelSize}}));
    }
    // An unknown format has no entry point to go to, so it is reported on our side and adds
    // nothing to the library's failures checked below.
    kelo.SendFrameData({}, 3, 2, FrameFormat{3});
    EXPECT_THAT(TakeProblems(), ElementsAre("error: Unsupported frame format"));
    kelo.SendFrameData({}, 3, 2, FrameFormat::RGBA8888);
    EXPECT_THAT(KeloProfile::Read().failures, ElementsAre("FrameData: the frame has no pixels"));
    // Neither of the two refused frames counts, which leaves the three from the loop.
    EXPECT_EQ(KeloProfile::Read().json["frames"].AsInteger(), 3);
}

TEST_F(Binding, CallsOutOfOrderAreReportedToTheLogListeners) {
    kelo.DisablePlatformLogging();
    kelo.EnableDebugLogs();
    // A listener is identified by its object and method, so an equal pair built anew is enough to
    // remove it later.
    kelo.AddLoggingCallback({&ear, &Ear::Hear});
    kelo.Start();
    kelo.Create();
    kelo.Create();
    // The engine exists by now but was not started, which is a different complaint from having no
    // engine.
    kelo.Update(0.02f);
    kelo.RemoveLoggingCallback({&ear, &Ear::Hear});
    // This call is out of order too, but the listener is gone, so it must not appear in the list
    // below.
    kelo.Stop();

    EXPECT_THAT(ear.heard, ElementsAre("[Kelo] StartKelo: out of order: there is no engine",
                                       "[Kelo] CreateKelo: out of order: an engine exists already",
                                       "[Kelo] Update: out of order: the engine is not running"));
}

TEST_F(Binding, MetricsArriveUnchangedAndAListenersErrorStaysOnOurSide) {
    StartEngine();
    kelo.EnableMetricsLogs();
    kelo.AddMetricsCallback({&ear, &Ear::Hear});
    kelo.AddMetricsCallback({&ear, &Ear::Fail});
    // 0.0625 is a power of two, so sixteen steps add up to exactly 1 second without rounding, and
    // one metrics line is due.
    for (int tick = 0; tick < 16; ++tick) kelo.Update(0.0625f);

    EXPECT_THAT(ear.heard, ElementsAre(R"({"seconds":1.00,"ticks":16})"));
    // The exception is caught and logged before it can reach the library, which therefore records
    // no failure.
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("deaf")));
    EXPECT_THAT(KeloProfile::Read().failures, IsEmpty());
}

TEST_F(Binding, WhatIsMissingIsNamedAndLookedForAgain) {
    // The exchange breaks the folder and keeps the right one, to be put back below.
    const Path folder = std::exchange(Phone().platform.folders.nativeLibraries, "/nowhere");
    EXPECT_THAT([&] { kelo.Create(); }, ThrowsMessage<NativeLibraryError>(HasSubstr("lib_Kelo.so")));
    Phone().platform.folders.nativeLibraries = folder;
    // The failed search must not be remembered, or this call would fail as well.
    kelo.Create();
    EXPECT_THAT([] { CallKelo<"Orvane_CAPI_Nothing">(); },
                ThrowsMessage<NativeLibraryError>(HasSubstr("Orvane_CAPI_Nothing")));
}

TEST_F(Binding, ANewRuntimeFindsTheLibraryFresh) {
    StartEngine();
    Restart();
    // The calls made by StartEngine are gone, which shows that the library's own state was not
    // carried over.
    EXPECT_THAT(KeloProfile::Read().calls, IsEmpty());
}

using Models = RuntimeTest;

TEST_F(Models, ANestedModelListsItsStagesBothPlainAndResolved) {
    WriteContent("Packed/Models/a.tflite", "weights");
    WriteContent("Resources/Nested.json", R"({"$type": "MultiStageModelConfig", "name": "Both", "key": "both",
        "platforms": "All", "models": [
            {"$type": "SingleModelConfig", "modelType": "TF", "modelPath": "a.tflite", "delegates": ["TF_XNNPACK", 0]},
            {"$type": "SingleModelConfig", "modelType": "Vulkan", "modelPath": "b.bin", "platforms": 3}]})");
    const auto model = Resources::Load<KeloModelConfig>("Nested");
    EXPECT_TRUE(model->IsValid());
    // The stage paths are joined without a separator.
    EXPECT_EQ(model->GetModelPath(), "a.tfliteb.bin");
    // Before Load there is no local copy, so the resolved path is empty although the plain one is
    // known.
    EXPECT_EQ(model->ToJson()["model1"]["modelPath"].AsString(), "");

    RunTask(model->Load("Models"));

    const std::string local = CurrentPlatform().folders.persistentData / "Models/a.tflite";
    EXPECT_EQ(ReadFile(local), "weights");
    const std::string_view rest = R"("key": "", "earlyInit": false, "name": "", "hideFlags": 0)";
    // Both sides are parsed, so layout does not matter. The "models" list keeps paths as written
    // and types as numbers, while "model1" and "model2" give type names and, for the loaded stage,
    // the local path. Delegates may be written by name or number: ["TF_XNNPACK", 0] becomes [4,
    // 0]. In the format string, doubled braces stand for single ones.
    EXPECT_EQ(Json::Parse(model->ToJsonString()), Json::Parse(fmt::format(R"({{
        "modelType": "Nested", "platforms": -1, "key": "both", "earlyInit": false, "name": "Both", "hideFlags": 0,
        "models": [{{"modelType": 0, "modelPath": "a.tflite", "delegates": [4, 0], "platforms": 0, {0}}},
                   {{"modelType": 3, "modelPath": "b.bin", "delegates": [], "platforms": 3, {0}}}],
        "model1": {{"modelType": "TF", "modelPath": "{1}", "delegates": [4, 0], "platforms": 0, {0}}},
        "model2": {{"modelType": "Vulkan", "modelPath": "b.bin", "delegates": [], "platforms": 3, {0}}}}})",
                                                                          rest, local)));
}

TEST_F(Models, AreFilteredByTheRunningPlatform) {
    std::vector<Asset<KeloModelConfig>> models;
    for (const KeloPlatforms platforms : {KeloPlatforms::IOS, KeloPlatforms::Android, KeloPlatforms::All}) {
        // emplace_back returns the new element, so the platform can be set in the same statement.
        models.emplace_back(std::make_shared<SingleModelConfig>())->platforms = platforms;
    }
    EXPECT_FALSE(models[0]->IsValid());
    EXPECT_THAT(KeloModelConfig::FilterByPlatform(models), ElementsAre(models[1], models[2]));
    // A desktop is none of the platforms a model can name, and the filter throws instead of giving
    // an empty list.
    Phone().platform.kind = PlatformKind::Desktop;
    EXPECT_THROW(KeloModelConfig::FilterByPlatform(models), InvalidOperationError);
}

}  // namespace
}  // namespace Tests
