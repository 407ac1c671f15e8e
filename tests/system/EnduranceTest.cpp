/*
 * Stresses the module in two ways: seeded random visits that must always end in a way out, and
 * hundreds of plain launches that must not pile up objects or memory. Both boot once, count the
 * live objects at rest and compare that count after each visit or launch. Expected log entries are
 * filtered out by TakeFaults, and what remains fails the test.
 */
#include <cstdlib>

#include "tests/support/ExperienceTest.h"
#include "tests/system/RandomVisitor.h"

namespace Tests {
namespace {

class Endurance : public ExperienceTest {
protected:
    static bool IsIdle() { return FindObject("Templates")->ChildCount() == 0; }

    /// The settings bridge makes its object on first use, and keeps it.
    static std::size_t LiveObjects() { return Global<Scene>().ObjectCount() - All("NativeAppSettings").size(); }

    /// Leaves out what the module is meant to log when the phone fails it.
    std::vector<std::string> TakeFaults() {
        // These are searched for anywhere in an entry, so the level in front of it does not
        // matter.
        constexpr std::string_view Meant[] = {"Registering Model", "AR unsupported on this device",
                                              "ARSession failed to reach tracking",
                                              "KeloMain: Start: Initialization failed"};
        std::vector<std::string> problems = TakeProblems();
        std::erase_if(problems, [&](const std::string& problem) {
            return std::ranges::any_of(Meant, [&](std::string_view text) { return Engine::Contains(problem, text); });
        });
        return problems;
    }
};

class RandomVisit : public Endurance, public WithParamInterface<int> {
protected:
    void Visit(RandomVisitor& visitor, std::string_view code) {
        for (int step = 0; step < 120; ++step) {
            // A template may finish in the middle of a visit, and the same one is then asked for
            // again.
            if (step == 0 || IsIdle()) visitor.Do(RandomVisitor::Request(code));
            visitor.DoSomething();
            // A failed assertion only leaves Visit, so the caller has to look at HasFailure.
            ASSERT_THAT(TakeFaults(), IsEmpty());
        }
        while (Host().TakeMessage("app_exit")) continue;
        // Old exit messages are drained first, since Leave would take one of them for its own
        // success.
        ASSERT_TRUE(IsIdle() || visitor.Leave()) << "There is no way out";
        visitor.Do("wait 0.1");
        ASSERT_THAT(TakeFaults(), IsEmpty());
    }
};

TEST_P(RandomVisit, BreaksNothingAndAlwaysFindsAWayOut) {
    // Short rounds with few units, so that a visit gets far in little time.
    for (const char* game : {"Skovia", "Drizzet", "Moraby"}) {
        Tune(fmt::format("{}ExperienceData", game), {{"GameLength", 6}, {"BaseNumberOfUnitsToSpawn", 6}});
    }
    Configure("WhackAMoleSettingsData", R"({"roundTimer": 6})");
    // The seed has to be set before Boot, which builds the host from the options. The visitor gets
    // the same number, so one seed fixes both.
    options.seed = GetParam();
    Boot();
    const std::size_t objectsAtRest = LiveObjects();

    RandomVisitor visitor(Host(), GetParam());
    for (const std::string_view code : RandomVisitor::Codes) {
        // An exception from a script line becomes a test failure here, so the transcript below is
        // still written.
        EXPECT_NO_THROW(Visit(visitor, code));
        EXPECT_EQ(LiveObjects(), objectsAtRest);
        if (!HasFailure()) continue;

        const Path transcript =
            std::filesystem::temp_directory_path() / fmt::format("orvane-seed-{}.visit", GetParam());
        // Boot has already waited for this message, outside the visitor's transcript. A replay
        // from the boot scene has to wait for it too, as PlayVisit does not.
        WriteFile(transcript, "expect ludra_ready\n" + visitor.Transcript());
        FAIL() << "The visit is in " << transcript;
    }
}

/// ORVANE_VISITORS=300 sends in more than the usual few.
int VisitorCount() {
    const char* const wanted = std::getenv("ORVANE_VISITORS");
    // Without the variable, or with one that is not a number, there are 6 visitors.
    return ParseInt(wanted ? wanted : "").value_or(6);
}

// Range leaves out its end, so 6 visitors get the seeds 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seed, RandomVisit, Range(1, VisitorCount() + 1), PrintToStringParamName());

TEST_F(Endurance, FiveHundredLaunchesLeaveNothingBehind) {
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "The sanitizer holds on to freed memory";
#endif
    const auto residentKilobytes = [this] {
        Play("stats");
        // The figure is what follows the last equals sign of the newest output line.
        return std::stol(output.back().substr(output.back().rfind('=') + 1));
    };
    Boot();
    const std::size_t objectsAtRest = LiveObjects();

    long settled = 0;
    for (int launch = 0; launch < 500; ++launch) {
        // The first 50 launches may fill caches, so growth is measured over the other 450.
        if (launch == 50) settled = residentKilobytes();
        Play(RandomVisitor::Request(RandomVisitor::Codes[launch % 5]) + "\nexpect app_ready\ntap StartButton\nwait 2");
        // Odd launches leave by the back key, even ones by the buttons. With five templates in
        // turn, ten launches take each of them out both ways.
        Play(launch % 2 ? "back\nexpect app_exit" : "tap CloseButton\nwait 0.5\ntap QuitButton\nexpect app_exit");
        Frames(2);
        ASSERT_EQ(LiveObjects(), objectsAtRest) << "after launch " << launch;
        ASSERT_THAT(TakeFaults(), IsEmpty());
        // The test's own lists would otherwise grow with each launch and count as memory left
        // behind.
        ClearLog();
        output.clear();
    }
    const long growth = residentKilobytes() - settled;
    RecordProperty("growth_kb", static_cast<int>(growth));
    // In kilobytes, this allows about 4.5 for each of the 450 launches.
    EXPECT_LT(growth, 2048);
}

}  // namespace
}  // namespace Tests
