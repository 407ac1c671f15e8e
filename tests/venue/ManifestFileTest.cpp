/*
 * Pins down the manifest file, which holds one JSON document to a line: the form in which text is
 * stored, which line an upsert replaces, what a removal takes and what a failed write leaves
 * behind. Tests put down a starting text where it matters, call the manifest functions and compare
 * the whole file, so even the odd spacing of untouched lines counts. Problems that are logged
 * instead of thrown are read back with `TakeProblems()`.
 */
#include <csignal>

#include <sys/resource.h>

#include "tests/support/RuntimeTest.h"
#include "venue/manifest/ManifestManager.h"
#include "venue/manifest/ManifestRecords.h"

namespace Tests {
namespace {

using namespace Orvane::PlatformV2::Manifest;
using namespace ManifestManager;

class ManifestFileTest : public RuntimeTest {
protected:
    std::string File() { return ReadFile(path).value_or("no file"); }

    // A bare record is stored inside this envelope. Doubled braces are how the format string
    // writes single ones.
    static std::string Line(std::string_view data) {
        return fmt::format("{{\"data\":{},\"meta\":{{}},\"errors\":[]}}\n", data);
    }

    const Path path = CurrentPlatform().folders.persistentData / "PlatformManifest/platformmanifest.json";
};

TEST_F(ManifestFileTest, StoresTheCanonicalForm) {
    // Known keys such as `id` and `version` lead, and the rest are sorted. The emoji comes before
    // the wide letter because keys compare by UTF-16 unit: D83D is below FF21, though its code
    // point is higher. Text in an envelope keeps the order within `meta` but loses the unknown key
    // `more`.
    const std::pair<std::string, std::string> cases[] = {
        {" \n", "no file"},
        {R"({"orgId": 1, "zeta": [{"b": 1, "a": 2}], "Alpha": 3, "id": 4, "version": 5})",
         Line(R"({"id":4,"version":5,"orgId":1,"Alpha":3,"zeta":[{"a":2,"b":1}]})")},
        {R"({"assetEntries": {"z": {"b": 1, "assetId": 2, "type": 3}, "a": [{"y": 1, "x": 2}]}})",
         Line(R"({"assetEntries":{"a":[{"y":1,"x":2}],"z":{"type":3,"assetId":2,"b":1}}})")},
        {R"({"errors": ["e"], "meta": {"b": 1, "a": 2}, "data": {"id": "m"}, "more": 1})",
         R"({"data":{"id":"m"},"meta":{"b":1,"a":2},"errors":["e"]})"
         "\n"},
        {R"({"meta": 1, "data": []})", Line(R"({"data":[],"meta":1})")},
        {R"({"Ａ": 1, "😀": 2})", Line(R"({"😀":2,"Ａ":1})")},
        {" [1,\n 2] ", "[1,2]\n"},
        {"plain\r\nwords\n", "plain words\n"},
    };
    for (const auto& [input, stored] : cases) {
        // Each case starts without a file, as the save would otherwise add to the lines of the
        // case before.
        std::filesystem::remove(path);
        SaveFromGet(input);
        EXPECT_EQ(File(), stored);
    }
}

TEST_F(ManifestFileTest, UpsertReplacesTheFirstOfTheProjectOnlyWhenItDiffers) {
    const std::string before =
        "\n"
        R"( {"version": 1, "projectId": "p", "id": "m"})"
        "\r\n"
        R"({"projectId": "p"})";
    WriteFile(path, before);
    // Only the data is compared, regardless of key order and `meta`, so this equal record leaves
    // even the stray blanks and the `\r` in place.
    SaveFromPostOrPatch(R"({"data": {"id": "m", "projectId": "p", "version": 1}, "meta": {"new": true}})");
    EXPECT_EQ(File(), before);

    SaveFromPostOrPatch(R"({"id": "m", "projectId": "p", "version": 2})");
    // The same id under another project is another manifest, so it is appended.
    UpsertOrReplaceManifestObject(ManifestPayload{.Id = "m", .ProjectId = "q"});
    const std::string rest = "{\"projectId\": \"p\"}\n" + Line(R"({"id":"m","projectId":"q","assetEntries":{}})");
    EXPECT_EQ(File(), "\n" + Line(R"({"id":"m","projectId":"p","version":2})") + rest);

    // A blank project does not take part in the match, so the first line with the id `m` is
    // replaced.
    UpsertOrReplaceManifestJson(R"({"id": "m", "projectId": " "})");
    UpsertOrReplaceManifestJson(R"({"id": null})");
    EXPECT_EQ(File(), "\n" + Line(R"({"id":"m","projectId":" "})") + rest + Line(R"({"id":null})"));
    EXPECT_THAT(TakeProblems(), ElementsAre("warning: [ManifestManager] Upsert: no key found; appending."));
}

TEST_F(ManifestFileTest, AFetchedManifestNeverReplacesAndANewLineStartsOnItsOwn) {
    const std::string first = R"({"id": "m", "projectId": "p"})";
    WriteFile(path, first);
    // Sharing either the project or the id with a stored line is enough for a fetched manifest to
    // be dropped.
    SaveFromGet(R"({"id": "other", "projectId": "p"})");
    SaveFromGet(R"({"id": "m", "projectId": "other"})");
    EXPECT_EQ(File(), first);

    SaveFromGet(R"({"id": "M"})");
    AppendJsonLine(JsonUtil::Pretty(first));
    EXPECT_EQ(File(), first + '\n' + Line(R"({"id":"M"})") +
                          R"({"id":"m","projectId":"p"})"
                          "\n");
}

TEST_F(ManifestFileTest, RemovalTakesEveryLineOfTheIdAndOtherwiseTouchesNothing) {
    // The number 7 and the string "7" are the same id. The bare 7 is no object and stays, though
    // trimmed, and the last line stays because the null id inside `data` counts before the outer
    // one.
    const std::string before =
        Line(R"({"id":7})") + "\n  7  \n{\"id\": \"7\"}\n" + R"({"data": {"id": null}, "id": 7})";
    WriteFile(path, before);
    for (const char* id : {"8", "", " "}) RemoveManifestById(id);
    EXPECT_EQ(File(), before);

    RemoveManifestById("7");
    EXPECT_EQ(File(),
              "7\n"
              R"({"data": {"id": null}, "id": 7})"
              "\n");
}

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &_usual);
        // Only the soft limit is lowered. The hard limit stays, because an ordinary process could
        // not raise it again afterwards.
        const rlimit full{.rlim_cur = 8, .rlim_max = _usual.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &full);
    }

    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &_usual);
        // The handler comes back only after the limit is lifted, so no write can raise the signal
        // in between.
        std::signal(SIGXFSZ, _usualHandler);
    }

private:
    rlimit _usual{};
    // Writing past the limit raises this signal, which ends the process by default. Ignored, it
    // lets the write fail with an error code instead. The initialiser runs before the
    // constructor's body, hence before the limit falls.
    void (*_usualHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(ManifestFileTest, AFailedWriteLeavesTheOldFile) {
    const std::string before = Line(R"({"id":"a"})") + Line(R"({"id":"b"})");
    WriteFile(path, before);
    {
        const FullDisk fullDisk;
        EXPECT_THROW(SaveFromPostOrPatch(R"({"id": "a", "version": 2})"), IoError);
        EXPECT_THROW(SaveFromGet(R"({"id": "c"})"), IoError);
        // From here on the failures are logged instead of thrown, one problem for each of the
        // three calls.
        UpsertOrReplaceManifestObject(ManifestPayload{.Id = "a"});
        AppendObject(ManifestPayload{});
        RemoveManifestById("a");
    }
    EXPECT_EQ(File(), before);
    EXPECT_THAT(TakeProblems(),
                ElementsAre(HasSubstr("Serialize+UpsertOrReplace failed: "),
                            HasSubstr("Failed to append manifest JSON: "), HasSubstr("RemoveManifestById failed: ")));
}

}  // namespace
}  // namespace Tests
