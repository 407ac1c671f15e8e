/*
 * Checks work that crosses threads: two loads of one file, an event raised on one thread while
 * listeners come and go on another, and actions sent to the main thread. The file tests share a
 * fixture with a packed file of 2^21 bytes and count log lines to see how often it was read and
 * copied. The event and dispatcher tests run a real second thread, so they check what must hold
 * under any interleaving and not an exact timing.
 */
#include <latch>

#include "engine/tasks/ThreadPool.h"
#include "kelo/events/ThreadSafeEvent.h"
#include "kelo/files/FileManager.h"
#include "kelo/utils/MainThreadDispatcher.h"
#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

using namespace Orvane::Kelo::Core;
using namespace FileManagement;

class FileThreads : public RuntimeTest {
protected:
    FileThreads() {
        WriteContent("Packed/Pack/big", bytes);
        FileManager::UsePackedAssets(true);
    }

    Ref<SceneObject> StartCopying() {
        const Ref<SceneObject> owner = CreateObject("Template");
        owner->AddComponent<Component>()->StartTask(FileManager::LoadFileAsync("Pack", "big", ""));
        return owner;
    }

    auto Logs(std::string_view start) const {
        return std::ranges::count_if(Logged(), [&](const std::string& line) { return line.starts_with(start); });
    }
    auto Copies() const { return Logs("Copy And"); }

    const std::string bytes = std::string(1 << 21, 'x');
};

TEST_F(FileThreads, TwoLoadsOfOneFileTakeTurns) {
    // The phone's loader reads the packed file before it copies, so a second load that did not wait its turn would
    // read it again and copy it over the first load's copy.
    FileManager::UsePackedAssets(false);
    StartCopying();
    RunTask(FileManager::LoadFile("Pack", "big", ""));
    EXPECT_TRUE(ReadFile(FileManager::GetFilePath("Pack", "big", "")) == bytes);
    EXPECT_EQ(Logs("CopyBytesToFile"), 1);
    EXPECT_EQ(Copies(), 1);
}

TEST_F(FileThreads, ACopyOutlivesItsTemplateAndServesTheNext) {
    // The copy loses its owner at once, and the load that follows must wait for it and use its
    // result.
    DestroyImmediate(StartCopying());
    RunTask(FileManager::LoadFile("Pack", "big", ""));
    EXPECT_TRUE(ReadFile(FileManager::GetFilePath("Pack", "big", "")) == bytes);
    EXPECT_EQ(Copies(), 1);
}

TEST_F(FileThreads, TheRuntimeIsBusyWithPoolWorkAndWaitsForItAsItEnds) {
    std::latch begun(1);
    bool ended = false;
    StartCopying();
    std::ignore = Global<ThreadPool>().Run([&] {
        begun.count_down();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ended = true;
    });
    EXPECT_TRUE(Host().Runtime().IsBusy() || ended);
    // The restart has to meet work that is already running, so the test waits for the latch first.
    begun.wait();
    Restart();
    EXPECT_TRUE(ended);
}

TEST(EventThreads, ARemovedListenerIsNoLongerRunning) {
    ThreadSafeEvent<int> event;
    // Declared after the event and therefore destroyed before it: the jthread's destructor
    // requests the stop and joins while the event still exists.
    const std::jthread raiser([&](std::stop_token stop) {
        for (; !stop.stop_requested(); std::this_thread::yield()) event(1);
    });
    struct Counter {
        void Add(int amount) { count += amount; }
        int count = 0;
    };
    // The counter is freed at the end of each round while the raiser goes on. Remove may therefore
    // not return while a call to the counter is still running, as that call would write to freed
    // memory.
    for (int round = 0; round < 100; ++round) {
        const auto counter = std::make_unique<Counter>();
        event.Add({counter.get(), &Counter::Add});
        // This raise ensures one call in each round. The raiser may add more, so the count is only
        // checked from below.
        event(1);
        event.Remove({counter.get(), &Counter::Add});
        EXPECT_GE(counter->count, 1);
    }
    EXPECT_FALSE(event.HasListeners());
}

using Dispatcher = RuntimeTest;

TEST_F(Dispatcher, RunsActionsOfAnyThreadInOrderAndRestsAfterOneThatFails) {
    MainThreadDispatcher& dispatcher = *MainThreadDispatcher::Instance();
    std::vector<int> ran;
    std::jthread sender([&] {
        // The sender only enqueues. The actions themselves touch ran, and they run while the
        // test's own thread waits below, so the vector needs no lock.
        for (int i = 0; i < 100; ++i) dispatcher.Enqueue([&ran, i] { ran.push_back(i); });
    });
    // The limit is very large because the number of frames until the last action is queued depends
    // on the scheduler.
    ASSERT_TRUE(WaitUntil([&] { return ran.size() == 100; }, 1e6));
    sender.join();
    EXPECT_TRUE(std::ranges::is_sorted(ran));

    dispatcher.Enqueue([] { throw Error("broken"); });
    // This waits behind the action that throws. It stays queued in the frame of the failure, which
    // is why ran is still full below.
    dispatcher.Enqueue([&] { MainThreadDispatcher::Instance()->Enqueue([&] { ran.clear(); }); });
    Frames();
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("broken")));
    EXPECT_THAT(ran, Not(IsEmpty()));

    DestroyImmediate(dispatcher.Owner());
    // The queue outlives the destroyed component: the new instance runs the action left over from
    // the old one. That action enqueues the one that clears ran, so enqueueing has to work from
    // inside a running action too.
    MainThreadDispatcher::Instance();
    Frames();
    EXPECT_THAT(ran, IsEmpty());
}

}  // namespace
}  // namespace Tests
