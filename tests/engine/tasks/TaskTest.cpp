/*
 * Checks how coroutine tasks wait, nest, fail and end. Notes carry the number of the frame they
 * were made in, so expectations name exact frames, at 60 to the second, and sentinels count the
 * coroutines that are torn down. Nested() builds a chain of tasks awaiting one another, which the
 * tests finish, stop or break at its innermost wait.
 */
#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

class TaskTest : public RuntimeTest {
protected:
    ~TaskTest() override { Restart(); }

    struct Sentinel {
        ~Sentinel() { ++count; }
        int& count;
    };

    void Note(std::string_view step) { steps.push_back(fmt::format("{}@{}", step, Time::Frame())); }

    // A depth of 2 makes three coroutines, each with its own sentinel. The callback is taken by
    // value, so it lives in the coroutine and outlasts the caller's argument.
    Task Nested(int depth, std::function<void()> atBottom = {}) {
        const Sentinel sentinel{unwound};
        if (depth > 0) {
            co_await Nested(depth - 1, atBottom);
        } else {
            co_await NextFrame();
            if (atBottom) atBottom();
            Note("bottom");
            co_await Seconds(1);
        }
        Note("end");
    }

    // A condition that already holds costs no frame. The second EndOfFrame() waits for the end of
    // the next frame, and 0.2 s from frame 2 are 12 frames, hence 14.
    Task EveryWait() {
        Note("start");
        co_await Until([] { return true; });
        co_await NextFrame();
        Note("frame");
        co_await EndOfFrame();
        Note("end");
        co_await EndOfFrame();
        Note("end");
        co_await Seconds(0.2f);
        Note("seconds");
        co_await Until([] { return Time::Frame() == 20; });
        Note("until");
    }

    Ref<Component> owner = CreateObject("Owner")->AddComponent<Component>();
    std::vector<std::string> steps;
    int unwound = 0;
};

TEST_F(TaskTest, EachWaitEndsInItsFrame) {
    const TaskHandle task = owner->StartTask(EveryWait());
    Frames(20);
    EXPECT_THAT(steps, ElementsAre("start@0", "frame@1", "end@1", "end@2", "seconds@14", "until@20"));
    EXPECT_FALSE(task);
}

TEST_F(TaskTest, AwaitingAnotherTaskCostsNoFrame) {
    RunTask(Nested(2));
    EXPECT_THAT(steps, ElementsAre("bottom@1", "end@61", "end@61", "end@61"));
}

TEST_F(TaskTest, EveryWayOfEndingUnwindsANestedWaitFromOutsideAndFromInside) {
    TaskHandle task;
    // The lambdas capture by reference, so they act on the owner and task of the current round.
    const std::function<void()> endings[] = {
        [&] { StopTask(task); },
        [&] { owner->StopAllTasks(); },
        [&] { owner->Owner().SetActive(false); },
        [&] { DestroyImmediate(owner); },
        [&] { DestroyImmediate(owner->Owner()); },
    };
    for (const auto& end : endings) {
        for (const bool fromInside : {false, true}) {
            owner = CreateObject("Owner")->AddComponent<Component>();
            steps.clear();
            unwound = 0;
            task = owner->StartTask(Nested(2, fromInside ? end : nullptr));
            Frames();
            if (!fromInside) end();
            // An ending from inside lets the code run on to its next wait, which is why "bottom"
            // is noted in both variants.
            EXPECT_EQ(unwound, 3);
            EXPECT_FALSE(task);
            // This outlasts the one second at the bottom, so a surviving task would note "end".
            Wait(1.5);
            EXPECT_THAT(steps, ElementsAre(StartsWith("bottom")));
        }
    }
}

TEST_F(TaskTest, AnErrorEndsItsWaitersIsLoggedOnceAndSparesOtherTasks) {
    owner->StartTask(Nested(2, [] { throw KeyError("lost"); }));
    owner->StartTask(Nested(0));
    Wait(1.5);
    // The throw comes before the first task's note, so both steps belong to the second. The four
    // unwound coroutines are three and one.
    EXPECT_THAT(steps, ElementsAre("bottom@1", "end@61"));
    EXPECT_EQ(unwound, 4);
    EXPECT_THAT(TakeProblems(), ElementsAre("error: KeyError: lost (in a task of Component)"));
}

TEST_F(TaskTest, ATaskOutlastsDisablingButDoesNotBeginOnAnInactiveObject) {
    const TaskHandle task = owner->StartTask(Nested(0));
    owner->SetEnabled(false);
    EXPECT_TRUE(task);
    owner->Owner().SetActive(false);
    EXPECT_FALSE(owner->StartTask(EveryWait()));
    EXPECT_THAT(steps, IsEmpty());
    EXPECT_THAT(TakeProblems(), ElementsAre(StartsWith("warning: ")));
}

}  // namespace
}  // namespace Tests
