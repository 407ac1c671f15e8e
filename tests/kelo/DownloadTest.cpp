/*
 * Tests how a pack of files is fetched as a zip, unpacked and put in place of an older one. A
 * loopback server plays both the venue platform, which answers with a record of URL and time, and
 * the host of the zip. A load asks for the record, compares its time with the installed folder,
 * downloads if needed and swaps the new folder in. The tests then compare the files on disk and
 * the requests served. The final one kills a process in the middle of such swaps.
 */
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/files/FolderSwap.h"
#include "engine/files/ZipReader.h"
#include "kelo/files/FileDownloader.h"
#include "kelo/files/FileManager.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RuntimeTest.h"
#include "tests/support/Zips.h"

namespace Tests {
namespace {

using namespace Orvane::Kelo::Core::FileManagement;
using namespace std::chrono_literals;

// "stale" is missing from the new pack, so a merge of the two packs can be told from a
// replacement.
const Pack OldPack{{"data1", "old 1"}, {"stale", "old"}, {"sub/data2", "old 2"}};
const Pack NewPack{{"data1", "new 1"}, {"sub/data2", "new 2"}};

// Maps each file's path below the folder to its content. Folders are left out, so an empty one
// goes unnoticed.
Pack FilesBelow(const Path& folder) {
    Pack pack;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_directory()) pack[entry.path().lexically_relative(folder)] = ReadFile(entry).value();
    }
    return pack;
}

class Download : public RuntimeTest {
protected:
    Download() {
        GoOnline(server.Url());
        Publish({.body = Zipped(NewPack)});
    }

    /// Starts a new process whose preloader knows the venue platform.
    void GoOnline(const std::string& apiServer) {
        // The restart comes first, since the preloader has to be built in the new runtime.
        Restart();
        Build(fmt::format(R"({{"components": {{"FilePreloader": {{"useOnlineFileLoader": true,
            "externalApiFeatureSettings": {{"apiServer": "{}", "projectId": "p", "applicationKey": "a2V5LHNlY3JldA=="}}}}}}}})",
                          apiServer));
    }

    /// The record dates from 2020.
    void Publish(Reply zip, std::optional<std::string> url = {}, std::string_view stamp = "updatedAt") {
        // No URL means the server's own zip, while an empty text is passed on as an empty URL. The
        // stamp names the field that holds the time, in milliseconds.
        server.On("/pack.zip", std::move(zip));
        const Json record =
            Json::Object({{"signedUrl", url.value_or(server.Url("/pack.zip"))}, {std::string(stamp), 1.6e12}});
        server.On("/venue/", Reply{.body = Json::Object({{"data", record}}).ToString()});
    }

    void InstallOldPack() {
        for (const auto& [name, bytes] : OldPack) WriteFile(folder / name, bytes);
        // Set last, because writing files into the folder would renew its time. It is 1.5e9
        // seconds against the record's 1.6e12 milliseconds, or 1.6e9 seconds, so the record is
        // newer.
        last_write_time(folder, std::chrono::file_clock::from_sys(std::chrono::sys_seconds(1'500'000'000s)));
    }

    std::optional<std::string> Load(const std::string& name = "data1") {
        RunTask(FileManager::LoadFile("Pack", name, "asset"));
        return ReadFile(FileManager::GetFilePath("Pack", name, "asset"));
    }

    auto Served(std::string_view prefix) const {
        return std::ranges::count_if(server.Requests(),
                                     [&](auto& request) { return request.target.starts_with(prefix); });
    }

    LoopbackServer server;
    const Path folder = CurrentPlatform().folders.persistentData / "Pack";
};

TEST_F(Download, APackIsFetchedOnceAndStillServesWhenTheServerIsGone) {
    EXPECT_EQ(Load(), "new 1");
    GoOnline(server.Url());
    EXPECT_EQ(Load("sub/data2"), "new 2");
    EXPECT_EQ(Load("lost"), std::nullopt);
    EXPECT_THAT(TakeProblems(), ElementsAre("error: File does not exist! " + (folder / "lost").string()));
    // Each of the three loads asks for the record, but the zip is fetched once, even across the
    // restart.
    EXPECT_EQ(Served("/venue/"), 3);
    EXPECT_EQ(Served("/pack.zip"), 1);

    GoOnline(LoopbackServer::DeadUrl());
    EXPECT_EQ(Load(), "new 1");
    // The lookup fails with two messages, yet the installed file is still served.
    EXPECT_THAT(TakeProblems(),
                ElementsAre(HasSubstr("connect"), StartsWith("error: GetAssetById failed for 'asset': ")));
}

TEST_F(Download, ACopyOfThePackedFilesGivesWayToAPackOfAnyAge) {
    WriteContent("Packed/Pack/data1", "packed 1");
    RunTask(FileManager::LoadFile("Pack", "data1", ""));
    // This copy was made just now, so by time alone it would look newer than the record from 2020
    // and be kept.
    ASSERT_EQ(ReadFile(folder / "data1"), "packed 1");

    for (int run = 0; run < 2; ++run) {
        GoOnline(server.Url());
        EXPECT_EQ(Load(), "new 1");
    }
    // The first run replaces the copy; the second finds a downloaded pack and leaves it.
    EXPECT_EQ(Served("/pack.zip"), 1);
}

TEST_F(Download, ANewerPackReplacesTheOldOneAndLeavesNothingElse) {
    InstallOldPack();
    // With no "updatedAt" in the record, "createdAt" has to serve as the time.
    Publish({.body = Zipped(NewPack)}, {}, "createdAt");
    Load();
    // The whole data folder is compared, so a leftover zip or draft file would show.
    EXPECT_EQ(FilesBelow(options.phone.dataFolder),
              (Pack{{"files/Pack/data1", "new 1"}, {"files/Pack/sub/data2", "new 2"}}));
}

TEST_F(Download, EachFailureLeavesTheOldPackWholeAndNothingElse) {
    InstallOldPack();
    const Pack before = FilesBelow(options.phone.dataFolder);
    const std::string good = Zipped(NewPack);
    const Path outside = options.phone.dataFolder / "outside";
    WriteContent("local.zip", good);

    // A case without a URL uses the server's zip. The changed text "bad 2" is as long as "new 2",
    // so the archive keeps its structure and only the checksum can tell. Archives with an entry
    // that would land outside the folder must fail as a whole, including their valid "data1".
    const struct {
        Reply reply;
        std::string error;
        std::optional<std::string> url;
    } cases[] = {
        {{}, "Signed URL is empty", ""},
        {{},
         "Failed to download file: Unsupported protocol",
         "file://" + (options.phone.contentOverlay / "local.zip").string()},
        {{.status = 403}, "Failed to download file: "},
        {{.body = good, .missingBytes = 10}, "Failed to download file: "},
        {{}, "Downloaded data is empty"},
        {{.body = good.substr(0, good.size() / 2)}, "Unzip failed: "},
        {{.body = ReplaceAll(good, "new 2", "bad 2")}, "Unzip failed: "},
        {{.body = Zipped({{"data1", "x"}, {"z/../../../outside", "x"}})}, "Unzip failed: "},
        {{.body = Zipped({{outside, "x"}})}, "Unzip failed: "},
        {{.body = Zipped({{"link", "../.."}})}, "Unzip failed: "},
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(&failure - cases);
        Publish(failure.reply, failure.url);
        // The cases share one process, so a failure must not be remembered: each load has to try
        // again.
        EXPECT_EQ(Load(), "old 1");
        EXPECT_THAT(TakeProblems(), ElementsAre(StartsWith("error: " + failure.error)));
        EXPECT_EQ(FilesBelow(options.phone.dataFolder), before);
    }
}

TEST_F(Download, ThePersistentFolderItselfIsRefused) {
    // All three names mean the persistent folder itself. A pack replaces its folder whole, so
    // accepting one would replace everything stored there.
    for (const char* const name : {"", ".", "./"}) {
        RunTask(FileManager::LoadFile(name, "data1", "asset"));
        EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("not below the persistent data folder")));
    }
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(Download, LoadsShareOneDownloadAndOutliveTheOneThatBeganIt) {
    // The held reply keeps the download open until Release, so all three loads are waiting on it
    // at once.
    Publish({.body = Zipped(NewPack), .held = true});
    const Ref<Component> runner = CreateObject("Runner")->AddComponent<Component>();
    std::vector<TaskHandle> loads;
    for (const char* const name : {"stale", "data1", "sub/data2"}) {
        loads.push_back(runner->StartTask(FileManager::LoadFileAsync("Pack", name, "asset")));
    }
    ASSERT_TRUE(WaitUntil([&] { return Served("/venue/") == 3 && Served("/pack.zip") == 1; }));

    // Replaces the held reply, so that a second download can finish.
    Publish({.body = Zipped(NewPack)});
    // The first load began the download, and stopping it ends that download.
    StopTask(loads[0]);
    server.Release();
    ASSERT_TRUE(WaitUntil([&] { return !loads[1] && !loads[2]; }));
    EXPECT_EQ(FilesBelow(folder), NewPack);
    // The two remaining loads share one new download instead of starting one each.
    EXPECT_EQ(Served("/pack.zip"), 2);
}

struct CountingService : IVenueAssetService {
    Task GetAssetById(std::string, Orvane::PlatformV2::FileManagement::VenueAssetResult& result) override {
        // Counts the lookup and reports success in one step. The result is a reference, so the
        // caller's object must outlive the task.
        result.Success = ++lookUps > 0;
        co_return;
    }
    int lookUps = 0;
};

TEST_F(Download, ARegisteredServiceGoesFirstAndARecordStaysFreshForItsLifetime) {
    const auto service = std::make_shared<CountingService>();
    FileManager::RegisterAssetService(service);
    InstallOldPack();
    EXPECT_EQ(Load(), "old 1");
    // Reads the count and sets it back to zero for the next part.
    EXPECT_EQ(std::exchange(service->lookUps, 0), 1);

    // The last argument is the record's lifetime in seconds: a second load within it asks nothing,
    // and one after 1.1 seconds asks again.
    FileDownloader downloader(folder, "asset", service, 1);
    const auto lookUpsAfterALoad = [&] { return RunTask(downloader.LoadAsset()), service->lookUps; };
    EXPECT_EQ(lookUpsAfterALoad(), 1);
    EXPECT_EQ(lookUpsAfterALoad(), 1);
    downloader.InvalidateMetadataCache();
    EXPECT_EQ(lookUpsAfterALoad(), 2);
    Wait(1.1);
    EXPECT_EQ(lookUpsAfterALoad(), 3);
}

TEST_F(Download, ASwapThatWasCutShortBetweenItsStepsIsUndone) {
    InstallOldPack();
    // Recreates the moment between the two renames: the old pack is set aside, the new one is
    // still a draft, and the folder itself does not exist.
    rename(folder, folder.parent_path() / ".Pack.retired");
    WriteFile(folder.parent_path() / ".Pack.draft/data1", "new 1");
    GoOnline(LoopbackServer::DeadUrl());
    EXPECT_EQ(Load(), "old 1");
    // Counting from the parent folder shows that neither the draft nor the retired copy remains.
    EXPECT_THAT(FilesBelow(folder.parent_path()), SizeIs(OldPack.size()));
    TakeProblems();
}

TEST(Unpacking, AKillAtAnyMomentLeavesOnePackWhole) {
    const TemporaryFolder root;
    const Path folder = root.Get() / "Pack";
    const Path zips[] = {root.Get() / "old.zip", root.Get() / "new.zip"};
    WriteFile(zips[0], Zipped(OldPack));
    WriteFile(zips[1], Zipped(NewPack));
    // Puts a whole pack in place, so that even a kill before the first swap finds one.
    ZipReader(zips[0]).ExtractTo(folder);

    for (int round = 0; round < 40; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Guarded("the swaps", [&] {
                // Starts at the round's number, so successive rounds begin with different packs.
                for (int turn = round;; ++turn) {
                    FolderSwap swap(folder);
                    ZipReader(zips[turn % 2]).ExtractTo(swap.Draft());
                    swap.Commit();
                }
            });
            ::_exit(1);
        }
        // The delay grows from 0 to 39 * 370 = 14,430 microseconds, which moves the kill through
        // different steps of the swap.
        std::this_thread::sleep_for(round * 370us);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that ended by itself after an error was not killed by a signal and fails here.
        ASSERT_TRUE(WIFSIGNALED(status));

        // Must run before the folder is read, since the kill may have struck while the folder was
        // moved aside.
        FolderSwap::Recover(folder);
        ASSERT_THAT(FilesBelow(folder), AnyOf(OldPack, NewPack));
    }
}

}  // namespace
}  // namespace Tests
