/*
 * Calls the manifest functions from several threads at once to show that the shared file loses no
 * line. `OnAllThreads` releases the threads together and joins them before it returns, so the
 * checks after it see the finished file. Every step has ids of its own, which makes the final set
 * of lines the same however the threads interleave. Their order is left open, so the tests compare
 * a count or an unordered set.
 */
#include <latch>
#include <thread>

#include "tests/support/RuntimeTest.h"
#include "venue/manifest/ManifestManager.h"

namespace Tests {
namespace {

using namespace Orvane::PlatformV2::Manifest;
using namespace ManifestManager;

constexpr int Threads = 8;
constexpr int Steps = 12;

class ManifestThreads : public RuntimeTest {
protected:
    /// Runs `step(thread, number)` for every number below `Steps` on each of `Threads` threads, all begun at once.
    static void OnAllThreads(const std::function<void(int, int)>& step) {
        // The latch is declared before the threads so that it outlives them: the vector is
        // destroyed first, and each `jthread` joins as it goes.
        std::latch begun(Threads);
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < Threads; ++thread) {
            // The thread's number is captured by value because the loop goes on changing it.
            // References to the rest hold, as the function does not return before the join.
            threads.emplace_back([&, thread] {
                begun.arrive_and_wait();
                for (int number = 0; number < Steps; ++number) step(thread, number);
            });
        }
    }

    /// The line that an upsert stores for a manifest of this id and version.
    static std::string Stored(const std::string& id, int version) {
        return fmt::format(R"({{"data":{{"id":"{}","version":{}}},"meta":{{}},"errors":[]}})", id, version);
    }

    std::vector<std::string> StoredLines() const {
        const std::string text = ReadFile(path).value_or("");
        std::vector<std::string> lines;
        for (const std::string_view line : Split(text, '\n')) {
            // The newline at the end of the file leaves an empty last piece. Lines are copied
            // because the views point into the local text.
            if (!line.empty()) lines.emplace_back(line);
        }
        return lines;
    }

    const Path path = CurrentPlatform().folders.persistentData / "PlatformManifest/platformmanifest.json";
};

TEST_F(ManifestThreads, AppendsAtTheSameMomentKeepEveryLine) {
    OnAllThreads([](int thread, int number) {
        const std::string id = fmt::format("{}-{}", thread, number);
        // Twelve steps give each way of adding a line four turns on every thread. All ids differ,
        // so no save finds a line to skip or replace, and 8 times 12 makes 96 lines.
        switch (number % 3) {
            case 0: return AppendJsonLine(fmt::format(R"({{"id":"{}"}})", id));
            case 1: return SaveFromGet(fmt::format(R"({{"id":"{}"}})", id));
            default: return SaveFromPostOrPatch(fmt::format(R"({{"id":"{}"}})", id));
        }
    });
    EXPECT_THAT(StoredLines(), SizeIs(Threads * Steps));
}

TEST_F(ManifestThreads, UpsertsAndRemovalsAmongAppendsLoseNothing) {
    std::string before;
    std::vector<std::string> after;
    for (int thread = 0; thread < Threads; ++thread) {
        for (int number = 0; number < Steps; ++number) {
            const std::string id = fmt::format("{}-{}", thread, number);
            // Each step owns one line to change and one to remove, and adds a third, so the file
            // begins and ends with 192 lines.
            before += Stored("changed-" + id, 1) + '\n' + Stored("removed-" + id, 1) + '\n';
            after.push_back(Stored("changed-" + id, 2));
            after.push_back(fmt::format(R"({{"id":"added-{}"}})", id));
        }
    }
    WriteFile(path, before);

    OnAllThreads([](int thread, int number) {
        const std::string id = fmt::format("{}-{}", thread, number);
        // This line is stored as it is given, without the envelope that the upsert puts around its
        // record. It could vanish if another thread wrote back a file that it had read before the
        // append.
        AppendJsonLine(fmt::format(R"({{"id":"added-{}"}})", id));
        UpsertOrReplaceManifestJson(fmt::format(R"({{"id":"changed-{}","version":2}})", id));
        RemoveManifestById("removed-" + id);
    });
    EXPECT_THAT(StoredLines(), UnorderedElementsAreArray(after));
}

}  // namespace
}  // namespace Tests
