/*
 * Calls the native bridges against a simulated phone and then reads back what that phone recorded.
 * Phone() is the state both sides share: tests change its Java class table or permission switch,
 * call a bridge, and compare visits, opened links, library entries and log lines. Tests that
 * provoke problems collect them with TakeProblems and compare their full list in order.
 */
#include "bridges/lifecycle/NativeAppLifecycle.h"
#include "bridges/media/SaveMediaManager.h"
#include "bridges/settings/NativeAppSettings.h"
#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

using namespace Orvane::Native;
using SaveMedia::SaveMediaManager;
using Saved = Sim::HostApp::SavedMedia;
using Bridges = RuntimeTest;

TEST_F(Bridges, TheSettingsPageOpensAndAMissingClassIsOnlyLogged) {
    NativeAppSettings::Instance()->OpenSettings();
    EXPECT_EQ(Phone().hostApp.settingsPageVisits, 1);
    EXPECT_THAT(Logged(),
                ElementsAre("AndroidAppSettingsHandler: Initialize", "AndroidAppSettingsHandler: OpenSettings"));

    // With the class table emptied, the second call has nothing to find, and the failure must end
    // up as a logged error instead of an exception.
    Phone().java.classes.clear();
    NativeAppSettings::Instance()->OpenSettings();
    EXPECT_THAT(TakeProblems(), ElementsAre(StartsWith("error: AndroidAppSettingsHandler: Failed to open settings: ")));
}

TEST_F(Bridges, OnIOSTheSettingsPageIsAnAddress) {
    iOSAppSettingsHandler().OpenSettings();
    EXPECT_THAT(Phone().links.opened, ElementsAre("app-settings:"));
}

TEST_F(Bridges, TheLifecycleHookOnlyLogs) {
    // The callback fails the test if it runs, so pause and resume prove that registering delivers
    // no events.
    NativeAppLifecycle::Instance()->RegisterCallback([](NativeAppLifeCycleEventType) { ADD_FAILURE(); });
    Play("pause\nresume");
    EXPECT_THAT(Logged(), Contains("AndroidAppLifecycleHandler: RegisterCallback"));
}

TEST_F(Bridges, OnlyFilesThatExistReachThePhotoLibrary) {
    // The name without an extension draws a warning, yet its file is still saved.
    const std::string file = options.phone.dataFolder / "clip.mp4", bare = options.phone.dataFolder / "photo";
    WriteFile(file, "x");
    WriteFile(bare, "x");
    SaveMediaManager media;

    EXPECT_FALSE(media.SaveVideoToLibrary(""));
    EXPECT_FALSE(media.SaveImageToLibrary("/no/such.png", "Trip"));
    EXPECT_TRUE(media.SaveImageToLibrary(bare) && media.SaveImageToLibrary(file, "A"));
    EXPECT_TRUE(media.SaveVideoToLibrary(file) && media.SaveVideoToLibrary(file, "B"));
    EXPECT_THAT(Phone().hostApp.photoLibrary,
                ElementsAre(Saved{false, bare}, Saved{false, file, "A"}, Saved{true, file}, Saved{true, file, "B"}));
    EXPECT_THAT(TakeProblems(), ElementsAre("error: Filename is null or empty!", "error: File does not exist!",
                                            StartsWith("warning: 'filename' doesn't have an extension")));
}

TEST_F(Bridges, ThePhotoPermissionIsTheHostsAnswerAndAFailureIsNo) {
    EXPECT_TRUE(SaveMediaManager().HasPhotoPermission());
    Play("set photo-permission off");
    EXPECT_FALSE(SaveMediaManager().HasPhotoPermission());

    // An entry with nothing in it lets the constructor succeed and the query fail, which counts as
    // no permission. Without the entry the constructor itself throws.
    Phone().java.classes["com.orvane.savemedia.SaveMedia"] = {};
    EXPECT_FALSE(SaveMediaManager().HasPhotoPermission());
    EXPECT_THAT(TakeProblems(), ElementsAre(StartsWith("error: [SaveMediaNativeHandlerAndroid] HasPhotoPermission: ")));
    Phone().java.classes.clear();
    EXPECT_THROW(SaveMediaManager(), JavaError);
}

}  // namespace
}  // namespace Tests
