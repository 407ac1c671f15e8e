/*
 * Tests how files packed with the app become local files that can be opened by path. FileManager
 * copies a packed file into the persistent folder when it is loaded, and GetFilePath then gives
 * the path of the copy or an empty text. The first group runs against three sources of packed
 * files and through both load functions. The second drives the FilePreloader component, which
 * loads whole lists, and checks which files arrived, which errors were logged and whether a time
 * was reported.
 */
#include "ar/metrics/AnalyticsEndpoint.h"
#include "engine/content/AppArchive.h"
#include "kelo/files/FileManager.h"
#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

using namespace Orvane::Kelo::Core::FileManagement;

enum class Loader { PackedAssets, Android, Standard };

// The parameter pairs a source of packed files with a flag that chooses LoadFileAsync over
// LoadFile.
class LocalFiles : public RuntimeTest, public WithParamInterface<std::tuple<Loader, bool>> {
protected:
    LocalFiles() {
        WriteContent("Packed/Pack/file", "packed");
        FileManager::UsePackedAssets(std::get<Loader>(GetParam()) == Loader::PackedAssets);
        if (std::get<Loader>(GetParam()) == Loader::Standard) {
            Phone().platform.kind = PlatformKind::Desktop;
            // The desktop case reads packed files from an ordinary folder, so it has to be told
            // where that is.
            Phone().platform.folders.packedFiles = options.phone.contentOverlay / "Packed";
        }
    }

    /// Gives the file's path.
    std::string Load(const std::string& name, const std::string& folder = "Pack") {
        RunTask((std::get<bool>(GetParam()) ? FileManager::LoadFileAsync : FileManager::LoadFile)(folder, name, ""));
        return FileManager::GetFilePath(folder, name, "");
    }

    bool CanLoad(const std::string& name) {
        CanLoadFileResult result;
        RunTask(FileManager::CanLoadFile("Pack", name, result, ""));
        return result.CanLoad;
    }

    const Path local = CurrentPlatform().folders.persistentData / "Pack";
};

TEST_P(LocalFiles, AreCopiedOnceAndOnlyWhenLoaded) {
    EXPECT_TRUE(CanLoad("file"));
    EXPECT_EQ(FileManager::GetFilePath("Pack", "file", "an id without a service"), "");
    // Neither question above may copy anything; that is left to a load.
    EXPECT_FALSE(exists(local));

    EXPECT_EQ(Load("file"), local / "file");
    EXPECT_EQ(ReadFile(local / "file"), "packed");

    // The path comes from what was loaded in this run, not from the disk. The second load
    // therefore neither notices the loss nor copies again.
    remove(local / "file");
    EXPECT_EQ(Load("file"), local / "file");
    EXPECT_FALSE(exists(local / "file"));
}

TEST_P(LocalFiles, ACopyIsReusedByItsLengthAlone) {
    // Each file is named after its local content. "theirs" has 6 characters like "packed" and is
    // kept although it differs, while "short" has 5 and is overwritten.
    for (const auto& [before, after] : {std::pair{"theirs", "theirs"}, {"short", "packed"}}) {
        WriteContent(fmt::format("Packed/Pack/{}", before), "packed");
        WriteFile(local / before, before);
        EXPECT_EQ(ReadFile(Load(before)), after);
    }
}

TEST_P(LocalFiles, AFailedLoadIsLoggedAndCanBeTriedAgain) {
    EXPECT_FALSE(CanLoad("lost"));
    EXPECT_EQ(Load("lost"), "");
    EXPECT_THAT(TakeProblems(), testing::Contains(AllOf(StartsWith("error: "), HasSubstr("Pack/lost"))));

    // A plain file now sits where the folder would have to be made, so the copy cannot be written
    // until it is removed.
    WriteFile(local, "a file in the folder's way");
    EXPECT_EQ(Load("file"), "");
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Cannot write")));
    remove(local);
    EXPECT_EQ(Load("file"), local / "file");
}

INSTANTIATE_TEST_SUITE_P(EachLoader, LocalFiles,
                         Combine(Values(Loader::PackedAssets, Loader::Android, Loader::Standard), Bool()));

using FileNames = RuntimeTest;

TEST_F(FileNames, ThatLeadOutOfThePersistentFolderAreRefused) {
    // An absolute path counts as leading out as well, because joining it to a folder discards the
    // folder.
    for (const auto& [folder, name] : {std::pair{"..", "a"}, {"Pack", "../../a"}, {"Pack", "/tmp/a"}, {"/tmp", "a"}}) {
        RunTask(FileManager::LoadFile(folder, name, ""));
        EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("leads out of the persistent data folder")));
    }
}

class Preloader : public RuntimeTest {
protected:
    Preloader() {
        WriteContent("Packed/Pack/a", "1");
        WriteContent("Packed/Pack/b", "2");
        WriteContent("Resources/Config/AnalyticsEndpointSettings.json",
                     R"({"DatadogApiKey": "key", "DatadogLogUrl": "http://127.0.0.1:1/api/v2/series"})");
        // The restart follows the writing, so the new runtime starts with these files and
        // settings.
        Restart();
        Orvane::AR::AnalyticsEndpoint::SetEnabled(true);
    }

    /// Gives the metric that was reported, if any.
    std::optional<HttpRequest> Preload(bool async, std::string_view fileList) {
        // Building the component starts the preload. The wait lasts until no task is left, and two
        // more frames give the report time to be queued before it is fetched.
        Build(
            fmt::format(R"({{"components": {{"FilePreloader": {{"async": {}, "fileList": {}}}}}}})", async, fileList));
        Frames();
        EXPECT_TRUE(WaitUntil([&] { return !Host().Runtime().IsBusy(); }));
        Frames(2);
        return Orvane::AR::AnalyticsEndpoint::TryGetNextRequest();
    }

    static bool IsLocal(const std::string& name) { return !FileManager::GetFilePath("Pack", name, "").empty(); }
};

TEST_F(Preloader, LoadsThisPlatformsFilesAndReportsItsTime) {
    // Each entry excludes one platform. The tests run as Android, so the entry that excludes iOS
    // is loaded and the other is skipped.
    const auto metric = Preload(true, R"([{"folderName": "Pack", "fileNames": ["a"], "ios": false},
                                          {"folderName": "Pack", "fileNames": ["b"], "android": false}])");
    EXPECT_TRUE(IsLocal("a"));
    EXPECT_FALSE(IsLocal("b"));
    ASSERT_TRUE(metric);
    EXPECT_THAT(metric->body, AllOf(HasSubstr("FilePreloader.Start"), HasSubstr(R"({"name":"True","type":"async"})")));
}

TEST_F(Preloader, TheMainScenePreloadsTheShippedPacks) {
    Boot();
    EXPECT_TRUE(WaitUntil([&] { return !Host().Runtime().IsBusy(); }));
    Frames(2);
    for (const std::string& entry : Global<AppArchive>().List("Packed/SpatialPositioning")) {
        // An entry "Packed/SpatialPositioning/x" becomes the folder "SpatialPositioning" and the
        // name "x", which is how files are looked up.
        const Path file = Path(entry).lexically_relative("Packed");
        EXPECT_NE(FileManager::GetFilePath(file.parent_path(), file.filename(), ""), "") << entry;
    }
}

TEST_F(Preloader, InParallelItNamesTheMissingFilesAndReportsNoTime) {
    // "b" comes after the two bad names and still arrives. "../out" stays inside the persistent
    // folder, so it counts as missing like "lost", and one message lists both.
    EXPECT_FALSE(Preload(true, R"([{"folderName": "Pack", "fileNames": ["lost", "../out", "b"]}])"));
    EXPECT_TRUE(IsLocal("b"));
    EXPECT_THAT(TakeProblems(),
                testing::Contains("error: FilePreloader: These files are missing: Pack/lost, Pack/../out"));
}

TEST_F(Preloader, InTurnItEndsAtTheFirstError) {
    EXPECT_FALSE(Preload(false, R"([{"folderName": "Pack", "fileNames": ["a", "lost", "b"]}])"));
    EXPECT_TRUE(IsLocal("a"));
    // "b" comes after the failing name and is never begun, unlike in the parallel case.
    EXPECT_FALSE(IsLocal("b"));
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Pack/lost")));
}

}  // namespace
}  // namespace Tests
