/*
 * Checks the life cycle of objects and components in a scene, together with app pauses, poses in a
 * tree and the touches a frame sees. The first tests hang probes on objects: a probe writes its
 * hooks to the fixture's list and can then run a lambda from inside the hook, which is how a test
 * destroys, creates or throws in the middle of the engine's work. Take() hands over the list and
 * empties it, so an expectation covers only what happened since the last call.
 */
#include "engine/platform/Input.h"
#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

using Steps = std::vector<std::string>;

/// Writes each hook to a shared list, and runs whatever the test has hung on it.
struct Probe : Component {
    explicit Probe(Steps& list, int executionOrder = 0) : steps(list), order(executionOrder) {}

    int ExecutionOrder() const override { return order; }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note("Pause" + ToText(paused)); }
    void OnApplicationFocus(bool focus) override { Note("Focus" + ToText(focus)); }

    // The step is recorded before the callback runs, so a callback that throws or destroys its own
    // object still leaves its entry.
    void Note(const std::string& hook) {
        steps.push_back(Owner().Name() + '.' + hook);
        // The lookup comes first because on[hook] would insert an empty function, and calling that
        // throws std::bad_function_call.
        if (on.contains(hook)) on[hook]();
    }

    Steps& steps;
    int order;
    std::map<std::string, std::function<void()>> on;
};

class SceneTest : public RuntimeTest {
protected:
    // Members die after this body but before the base destructor, so Restart() is called here,
    // while the list that probes refer to still exists.
    ~SceneTest() override { Restart(); }

    Ref<Probe> Add(const std::string& name, Ref<SceneObject> parent = {}, int order = 0) {
        return CreateObject(name, parent)->AddComponent<Probe>(_steps, order);
    }
    Ref<SceneObject> InactiveRoot() {
        const Ref<SceneObject> root = CreateObject("root");
        root->SetActive(false);
        return root;
    }
    Steps Take() { return std::exchange(_steps, {}); }

    Steps _steps;
};

// The probe "late" is older, but its order is 0, so "early" with -100 goes first. An object is
// awake and enabled before the next one wakes. The object made during a Start still gets its own
// Start before the frame's updates begin.
TEST_F(SceneTest, HooksRunByExecutionOrderThenAge) {
    const Ref<SceneObject> root = InactiveRoot();
    const Ref<Probe> late = Add("late", root);
    Add("early", root, -100);
    late->on["Start"] = [&] { Add("made"); };
    EXPECT_THAT(Take(), IsEmpty());

    root->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("early.Awake", "early.OnEnable", "late.Awake", "late.OnEnable"));
    Frames();
    EXPECT_THAT(Take(), ElementsAre("early.Start", "late.Start", "made.Awake", "made.OnEnable", "made.Start",
                                    "early.Update", "late.Update", "made.Update"));

    // Going off and on again repeats no Start, so the next frame holds updates only.
    root->SetActive(false);
    root->SetActive(true);
    late->SetEnabled(false);
    Take();
    Frames();
    EXPECT_THAT(Take(), ElementsAre("early.Update", "made.Update"));
}

TEST_F(SceneTest, ATreeIsWholeDuringItsDestroyHooksAndDestroyedAfter) {
    const Ref<Probe> parent = Add("parent");
    const Ref<Probe> child = Add("child", parent->Owner());
    Ref<SceneObject> straggler;
    // The hook destroys its own ancestor a second time and adds an object to a tree that is on its
    // way out. The nested call repeats no hook, and the newcomer is enabled and destroyed within
    // the outer call, without a Start.
    child->on["OnDestroy"] = [&] {
        EXPECT_TRUE(parent && child);
        DestroyImmediate(parent->Owner());
        straggler = Add("straggler", child->Owner())->Owner();
    };
    Take();

    DestroyImmediate(parent->Owner());
    EXPECT_THAT(Take(),
                ElementsAre("parent.OnDisable", "child.OnDisable", "parent.OnDestroy", "child.OnDestroy",
                            "straggler.Awake", "straggler.OnEnable", "straggler.OnDisable", "straggler.OnDestroy"));
    // A reference to a destroyed object is false but not null, which tells it from one that was
    // never set.
    EXPECT_FALSE(parent || child || straggler || child.IsNull());
    EXPECT_THROW(child->Owner(), NullReferenceError);
    EXPECT_EQ(Global<Scene>().ObjectCount(), 0u);

    Frames();
    Add("successor");
    EXPECT_FALSE(parent || child);
}

TEST_F(SceneTest, AnyHookMayDestroyItsComponentItsObjectOrAnAncestor) {
    for (const std::string hook : {"Awake", "OnEnable", "Start", "Update", "OnDisable", "OnDestroy"}) {
        for (const int reach : {0, 1, 2}) {
            SCOPED_TRACE(fmt::format("{} {}", hook, reach));
            const Ref<SceneObject> root = InactiveRoot();
            const Ref<Probe> probe = Add("probe", root);
            const Ref<SceneObject> object = probe->Owner();
            Add("sibling", root);
            // Reach 0 destroys the component, 1 its object and 2 the root above both.
            probe->on[hook] = [&] { DestroyImmediate(std::array<Ref<Object>, 3>{probe, object, root}[reach]); };

            root->SetActive(true);
            Frames(2);
            // The references may already be dead here, depending on the case; OnDestroy must have
            // run exactly once all the same.
            DestroyImmediate(object);
            Destroy(root);
            Frames(2);
            EXPECT_THAT(Take(), Contains("probe.OnDestroy").Times(1));
            EXPECT_EQ(Global<Scene>().ObjectCount(), 0u);
        }
    }
}

TEST_F(SceneTest, AnErrorEndsOnlyItsHookAndAFailedWakeDisables) {
    const Ref<SceneObject> root = InactiveRoot();
    const Ref<Probe> broken = Add("broken", root);
    broken->on["Awake"] = [] { throw ArgumentError("no wake"); };
    // Calling through a null reference throws. Unlike a failed Awake, a failed Start leaves the
    // component enabled, so its Update follows.
    Add("clumsy", root)->on["Start"] = [] { Ref<Probe>()->Owner(); };
    root->SetActive(true);
    Frames();

    EXPECT_FALSE(broken->IsEnabled());
    EXPECT_THAT(Take(),
                ElementsAre("broken.Awake", "clumsy.Awake", "clumsy.OnEnable", "clumsy.Start", "clumsy.Update"));
    EXPECT_THAT(TakeProblems(), ElementsAre("error: ArgumentError: no wake (in Probe.Awake of 'broken')",
                                            StartsWith("error: NullReferenceError: The reference to a Probe")));
}

TEST_F(SceneTest, DeferredDestroysWaitForTheFramesEndOrTheirDelay) {
    const Ref<Probe> soon = Add("soon"), later = Add("later");
    Destroy(soon->Owner());
    Destroy(later->Owner(), 0.5f);
    EXPECT_TRUE(soon);
    Wait(0.4);
    EXPECT_TRUE(!soon && later);
    Wait(0.2);
    EXPECT_FALSE(later);
}

TEST_F(SceneTest, NoFrameRunsWhileTheAppIsAway) {
    Add("a");
    Frames();
    Take();
    const float before = Time::Now();
    Play("pause\nwait 5\nresume");
    EXPECT_THAT(Take(), ElementsAre("a.FocusFalse", "a.PauseTrue", "a.PauseFalse", "a.FocusTrue", "a.Update"));
    // Scaled time moves by less than 0.4 s over the five seconds away, while the unscaled delta
    // reports them in full.
    EXPECT_LT(Time::Now() - before, 0.4f);
    EXPECT_GT(Time::UnscaledDelta(), 5);
}

TEST_F(SceneTest, WorldPosesFollowTheTreeAndSurviveANewParent) {
    const Ref<SceneObject> parent = Build(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    const Ref<SceneObject> child = Build(R"({"position": [0, 0, 1]})", parent);
    // The local (0, 0, 1) is doubled to (0, 0, 2), turned about y to (2, 0, 0) and moved by the
    // parent's (1, 0, 0).
    EXPECT_THAT(child->Position(), IsNear(Vec3(3, 0, 0), 1e-5));
    parent->SetLocalPosition({0, 5, 0});
    EXPECT_THAT(child->Position(), IsNear(Vec3(2, 5, 0), 1e-5));

    EXPECT_THROW(parent->SetParent(child), InvalidOperationError);
    // On its own, the child keeps its world pose by taking the parent's turn and scale of 2 into
    // its local values.
    child->SetParent({});
    EXPECT_THAT(child->Position(), IsNear(Vec3(2, 5, 0), 1e-5));
    EXPECT_THAT(child->Forward(), IsNear(Axis::Right, 1e-5));
    EXPECT_THAT(child->LocalScale(), IsNear(Vec3(2), 1e-5));

    // A quaternion of zeros describes no rotation and counts as the identity.
    child->SetRotation(Quat(0, 0, 0, 0));
    EXPECT_THAT(child->Forward(), IsNear(Axis::Forward, 1e-5));
    child->LookAt(child->Position() + Axis::Up);
    EXPECT_THAT(child->Forward(), IsNear(Axis::Up, 1e-5));
    EXPECT_THAT(EulerAngles(Euler(20, 300, 45)), IsNear(Vec3(20, 300, 45), 1e-3));
}

TEST_F(SceneTest, AQuickTapIsSeenToBeginAndThenToEnd) {
    // All three events arrive before a frame runs. A finger shows one phase per frame, so a tap
    // shorter than a frame is not lost.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began}) {
        Phone().input.Push(TouchEvent{0, phase, {5, 5}});
    }
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Stationary}) {
        Frames();
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
    }
}

}  // namespace
}  // namespace Tests
