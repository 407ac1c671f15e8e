/*
 * Plays animation controllers written as JSON on a small tree, Doll with Arm and Hand below it,
 * and checks poses, states and the order of hooks. Make builds the tree, after which tests set
 * parameters and advance frames or time. KeepDiary writes hook calls into the global Diary, which
 * TakeDiary empties, and the diary's react function lets a test interfere from inside a hook.
 * MakeScrubbed and ShowAt bypass running time by tying the clip's position to a parameter.
 */
#include "engine/animation/Animator.h"
#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

struct Diary {
    std::vector<std::string> entries;
    std::function<void(Animator&, const std::string& entry)> react;
};

/// Notes its state's entry and exit, and each update from the clip's end on.
class KeepDiary final : public StateBehaviour {
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) const override {
        Note(animator, "enter", state);
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) const override {
        Note(animator, "exit", state);
    }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) const override {
        if (state.normalizedTime >= 1) Note(animator, "end", state);
    }

    static void Note(Animator& animator, std::string_view hook, const AnimatorStateInfo& state) {
        // The hooks are const, so their notes go to shared state instead of members. An entry is
        // stored before react runs and therefore survives a react that throws. React receives a
        // reference into the vector, so it must not add or take entries while it still uses the
        // text.
        Diary& diary = Global<Diary>();
        diary.entries.push_back(fmt::format("{} {}", hook, state.name));
        if (diary.react) diary.react(animator, diary.entries.back());
    }
};

// A transition without "from" can be taken from any state. Out lasts 0.5 seconds and moves the
// arm; Back runs its 0.5 seconds at double speed and scales the hand. Since Back has no track for
// the arm, fading into it shows how an abandoned property returns to rest.
constexpr std::string_view Machine = R"({
    "parameters": {"Go": "Trigger", "Held": "Bool", "Path": "Int"},
    "clips": {"Out": {"length": 0.5, "tracks": {"Arm.position": [[4, 0, 0]]}},
              "Back": {"length": 0.5, "tracks": {"Hand.scale": [3]}}},
    "states": {"Rest": {}, "Out": {"behaviours": [{"$type": "KeepDiary"}]},
               "Back": {"speed": 2, "behaviours": [{"$type": "KeepDiary"}]}},
    "start": "Rest",
    "transitions": [{"to": "Out", "when": ["Go", "!Held"]},
                    {"from": "Out", "to": "Back", "exitTime": 1, "fade": 0.2},
                    {"to": "Back", "when": "Path == 2"}]})";

class AnimatorTest : public RuntimeTest {
protected:
    // Machine names KeepDiary by its type, so it must be registered before a controller is read.
    AnimatorTest() { Global<TypeRegistry>().Add<KeepDiary>(); }

    void Make(std::string_view controller, bool active = true) {
        // Doubled braces are literal ones for the formatter. The controller goes in as an
        // argument, so its own braces need no doubling. The arm's position of (0, 1, 0) is the
        // rest pose that later tests expect back.
        const Ref<SceneObject> root = Build(fmt::format(
            R"({{"name": "Doll", "active": {}, "components": {{"Animator": {{"controller": {}}}}},
                 "children": [{{"name": "Arm", "position": [0, 1, 0], "children": [{{"name": "Hand"}}]}}]}})",
            active, controller));
        animator = root->GetComponent<Animator>();
        arm = root->Find("Arm");
        hand = root->Find("Hand");
    }

    /// A clip of four seconds, which `ShowAt` scrubs.
    void MakeScrubbed(std::string_view tracks, bool loop = false) {
        Make(fmt::format(R"({{"parameters": {{"T": "Float"}}, "start": "C", "states": {{"C": {{"time": "T"}}}},
                              "clips": {{"C": {{"length": 4, "loop": {}, "tracks": {{ {} }} }} }} }})",
                         loop, tracks));
    }

    void ShowAt(float time) {
        animator->SetFloat("T", time);
        Frames();
    }

    std::vector<std::string> TakeDiary() { return std::exchange(Global<Diary>().entries, {}); }

    Ref<Animator> animator;
    Ref<SceneObject> arm, hand;
};

TEST_F(AnimatorTest, CurvesPassThroughTheirKeysAsTheirKindSays) {
    // Times are seconds in a clip of four, over which listed values are spread evenly. With [0, 8,
    // 0], second 0.5 is a quarter of the way to the middle key and gives 2. Past the end a clip
    // holds its last value, while a loop wraps: 9 becomes 1, and -1 becomes 3. Without a named
    // curve the path is smooth: [0, 8] at 1 gives 8 * (3/16 - 2/64) = 1.25. In the looped wave the
    // slope at the seam is 1, which lifts the value at 0.5 from 0.5 to 0.625.
    const struct {
        std::string_view track;
        bool loop;
        float time, expected;
    } cases[] = {
        {R"({"values": [0, 8, 0], "curve": "Linear"})", false, 0.5f, 2},
        {R"({"values": [0, 8], "curve": "Linear"})", false, 9, 8},
        {R"({"values": [0, 8], "curve": "Linear"})", true, 9, 2},
        {R"({"values": [0, 8], "curve": "Linear"})", true, -1, 6},
        {R"({"values": [0, 8], "curve": "Linear", "period": 0.5})", false, 3.25f, 4},
        {R"({"3": 5, "1": 2, "curve": "Step"})", false, 0, 2},
        {R"({"3": 5, "1": 2, "curve": "Step"})", false, 2.9f, 2},
        {"[0, 8]", false, 1, 1.25f},
        {"[0, 1, 1, 9, 9]", false, 1.5f, 1},
        {"[0, 1, 0, -1, 0]", true, 0.5f, 0.625f},
        {"[0, 8]", false, NAN, 0},
    };
    for (const auto& [track, loop, time, expected] : cases) {
        MakeScrubbed(fmt::format(R"("Arm/Hand.position": {})", track), loop);
        ShowAt(time);
        EXPECT_THAT(hand->LocalPosition(), IsNear(expected, 1e-4)) << track << " at " << time;
    }
}

TEST_F(AnimatorTest, TracksTurnSwitchAndSteerTheirObjects) {
    // The name before the dot picks the object, and an empty one means the animator's own. At
    // second 3 the arm has turned 270 of 360 degrees; blending orientations instead of angles
    // would show no turn at all, as both ends are the same orientation.
    MakeScrubbed(R"(".path": [[0, 0, 0], [2, 0, 0], [2, 0, -2]], "Hand.active": {"0": true, "2": false},
                    "Arm.rotation": {"values": [0, [0, 360, 0]], "curve": "Linear"})");
    ShowAt(0);
    EXPECT_THAT(animator->Owner().Forward(), IsNear(Axis::Right, 1e-4));
    ShowAt(3);
    EXPECT_THAT(arm->LocalRotation() * Axis::Forward, IsNear(-Axis::Right, 1e-4));
    EXPECT_FALSE(hand->IsActive());

    // The hand goes with its parent, so two tracks lose their objects while the path must keep
    // working. At its end the owner still faces along the last stretch.
    DestroyImmediate(arm);
    ShowAt(4);
    EXPECT_THAT(animator->Owner().Position(), IsNear(Vec3(2, 0, -2), 1e-4));
    EXPECT_THAT(animator->Owner().Forward(), IsNear(-Axis::Forward, 1e-4));
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndAFadeReturnsWhatIsLeftToRest) {
    // Parameters are set while the object is inactive and must still count once it wakes. Held
    // blocks the transition without using up the trigger, so clearing Held later is enough to
    // start Out.
    Make(Machine, false);
    animator->SetTrigger("Go");
    animator->SetBool("Held", true);
    animator->Owner().SetActive(true);
    Frames(3);
    EXPECT_EQ(animator->CurrentState().name, "Rest");

    animator->SetBool("Held", false);
    Frames();
    EXPECT_EQ(arm->LocalPosition(), Vec3(4, 0, 0));
    ASSERT_TRUE(WaitUntil([&] { return animator->CurrentState().name == "Back"; }, 0.55));
    EXPECT_THAT(TakeDiary(), ElementsAre("enter Out", "end Out", "exit Out", "enter Back"));

    // Halfway through the fade of 0.2 seconds the arm is midway between (4, 0, 0) and its rest at
    // (0, 1, 0). Back has meanwhile played 0.1 * 2 of its 0.5 seconds, which is 0.4.
    Wait(0.1);
    EXPECT_THAT(arm->LocalPosition(), IsNear(Vec3(2, 0.5f, 0), 0.01));
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.4, 0.01);
    Wait(0.12);
    EXPECT_EQ(arm->LocalPosition(), Vec3(0, 1, 0));
    EXPECT_EQ(hand->LocalScale(), Vec3(3));
}

TEST_F(AnimatorTest, OnlyATriggerRestartsAStateFromAnyState) {
    Make(Machine);
    animator->SetInteger("Path", 2);
    Frames(5);
    // Path stayed at 2 for five frames and Back was entered just once. It has to change now, or
    // its condition would pull the animator out of Out again.
    animator->SetInteger("Path", 0);
    for (int i = 0; i < 2; ++i) {
        animator->SetTrigger("Go");
        Frames(3);
    }
    EXPECT_THAT(TakeDiary(), ElementsAre("enter Back", "exit Back", "enter Out", "exit Out", "enter Out"));
}

TEST_F(AnimatorTest, PlaysFromAPhaseAndKeepsItsPlaceWhileStopped) {
    Make(Machine);
    // Phase 0.5 of Out is 0.25 seconds. Neither the second at speed 0 nor the inactive one adds to
    // it, so the last 0.1 seconds lead to 0.35.
    animator->Play("Out", 0.5f);
    Frames();
    animator->SetSpeed(0);
    Wait(1);
    animator->SetSpeed(1);
    animator->Owner().SetActive(false);
    Wait(1);
    animator->Owner().SetActive(true);
    Wait(0.1);
    EXPECT_NEAR(animator->PlaybackTime(), 0.35, 1e-3);

    animator->Play("Back");
    Frames();
    // Back gets no exit note once the animator has been switched off and on, so the diary goes
    // straight to the next entry of Out.
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    animator->Play("Out");
    Frames();
    EXPECT_THAT(TakeDiary(), ElementsAre("enter Out", "exit Out", "enter Back", "enter Out"));
}

TEST_F(AnimatorTest, AHookMayStopFailOrDestroyItsAnimator) {
    Make(Machine);
    // The throw is reported and Out plays on. Disabling in the exit hook stops the change halfway,
    // so Back is entered only after the animator is enabled again. The last reaction destroys the
    // object during an update, which must leave the reference empty.
    Global<Diary>().react = [](Animator& own, const std::string& entry) {
        if (entry == "enter Out") throw InvalidOperationError("stumbled");
        if (entry == "exit Out") own.SetEnabled(false);
        if (entry == "end Back") DestroyImmediate(own.Owner());
    };
    animator->SetTrigger("Go");
    Wait(1);
    EXPECT_THAT(TakeDiary(), ElementsAre("enter Out", "end Out", "exit Out"));
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("stumbled")));

    animator->SetEnabled(true);
    Wait(1);
    EXPECT_THAT(TakeDiary(), ElementsAre("enter Back", "end Back"));
    EXPECT_FALSE(animator);
}

TEST_F(AnimatorTest, MistakesAreNamed) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"start": "Nowhere"})", "start: there is no state \"Nowhere\""},
        {R"({"states": {"A": {"clip": "B"}}})", "states.A.clip: there is no clip"},
        {R"({"states": {"A": {"sped": 1}}})", "sped: no such field"},
        {R"({"states": {"A": {}}, "transitions": [{"to": "A", "when": "Go"}]})", "there is no parameter \"Go\""},
        {R"({"states": {"A": {}}, "transitions": [{"to": "A", "when": "Go = 1"}]})", "when: expected"},
        {R"({"transitions": [{"exitTime": 1}]})", "to: this field is required"},
        {R"({"clips": {"A": {"length": 0}}})", "length: it must be above 0"},
        {R"({"clips": {"A": {"length": 1, "tracks": {"Arm.size": [1]}}}})", "a track's name ends in"},
        {R"({"clips": {"A": {"length": 1, "tracks": {"Arm.scale": []}}}})", "needs a key"},
        {R"({"clips": {"A": {"length": 1, "tracks": {"Arm.scale": {"2": 1}}}}})", "a time from 0 to 1"},
        {R"({"clips": {"A": {"length": 1, "tracks": {"Arm.scale": {"1": 1, "1.0": 2}}}}})", "share a time"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Make(mistake.first); }, ThrowsMessage<ContentError>(HasSubstr(mistake.second)));
    }

    // A track without its object is a reported problem, not an exception. T exists but is a Float,
    // so using it as a trigger fails like an unknown name.
    MakeScrubbed(R"("Leg.scale": [1])");
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("'Doll' has no \"Leg\" to animate")));
    EXPECT_THROW(animator->SetTrigger("T"), KeyError);
    EXPECT_THROW(animator->Play("Nowhere"), KeyError);
    EXPECT_EQ(animator->ClipLength("C"), 4);
    EXPECT_EQ(animator->ClipLength("Nothing"), std::nullopt);
}

}  // namespace
}  // namespace Tests
