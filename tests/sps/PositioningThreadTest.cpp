/*
 * Checks on which thread pose callbacks arrive, and runs templates against estimates from a
 * foreign thread. In the first test the native library itself calls the listener. In the second a
 * thread of the test calls the same static callback, while the main thread switches, resets,
 * destroys and rebuilds what receives the estimates.
 */
#include <atomic>
#include <thread>

#include "tests/sps/PositioningFixture.h"

namespace Tests {
namespace {

using PositioningThreads = PositioningFixture;

TEST_F(PositioningThreads, TheLibraryCallsBackOnItsOwnThreadOnlyWhenAsked) {
    struct Listener {
        void OnPose(std::string_view, const RawPredictionData&) { thread = std::this_thread::get_id(); }
        std::thread::id thread;
    } listener;
    for (const bool runAsync : {true, false}) {
        UseSettings(fmt::format(R"({{"runAsync": {}}})", runAsync));
        CameraPoseHandler::RegisterOnCameraPoseUpdated({&listener, &Listener::OnPose});
        Start();
        ASSERT_TRUE(TracksWithin(2));
        // In the second round the listener still holds the foreign id from the first, so only a
        // new callback on this thread makes the two equal.
        EXPECT_EQ(listener.thread != std::this_thread::get_id(), runAsync);
    }
}

// Our library's thread keeps step with the frames. One that does not is played by the test.
TEST_F(PositioningThreads, TemplatesAreUsedAndDestroyedWhileEstimatesArrive) {
    Start();
    std::atomic<int> delivered = 0;
    std::jthread engine([&](const std::stop_token& stop) {
        const NativeEstimate estimates[] = {{}, {.location = "Gate"}, {.isValid = false}};
        while (!stop.stop_requested()) {
            estimates[delivered.load(std::memory_order_relaxed) % std::size(estimates)].Deliver();
            delivered.fetch_add(1, std::memory_order_relaxed);
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
    });
    // Relaxed, so that the waiting itself orders nothing between the two threads.
    const auto letSomeArrive = [&] {
        // One more than the three kinds of estimate, because one may already be under way. From 10
        // the wait ends at 14: delivery 10 may have begun earlier, but 11, 12 and 13 bring one of
        // each kind.
        const int enough = delivered.load(std::memory_order_relaxed) + 4;
        while (delivered.load(std::memory_order_relaxed) < enough) std::this_thread::yield();
    };

    for (int round = 0; round < 3; ++round) {
        for (int step = 0; step < 10; ++step) {
            feature->SetLocation(step % 2 ? "Fountain" : "Gate");
            letSomeArrive();
            Handler().SetSmoother(static_cast<SmootherType>(step % 3));
            letSomeArrive();
            Handler().SetNumInliersThreshold(30 + step);
            Handler().ResetSmoother();
            letSomeArrive();
            EXPECT_TRUE(Handler().IsPoseConfident() || Handler().GetSmootherType() == SmootherType::Average);
            Frames();
        }
        DestroyImmediate(root);
        letSomeArrive();
        Frames();
        // Not Start(), which demands exactly two model warnings: the engine may have caused others
        // by now, and they are all judged at the end.
        Wake();
        FinishStartUp();
    }

    // Assigning an empty jthread requests the stop and joins, so no estimate can add a warning
    // after the log is taken.
    engine = {};
    EXPECT_THAT(TakeProblems(), Each(AnyOf(StartsWith("warning: Registering Model"),
                                           Eq("warning: No Location Handler Found for Gate"))));
}

}  // namespace
}  // namespace Tests
