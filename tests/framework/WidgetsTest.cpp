/*
 * Checks small self-contained widgets, each built from a short JSON tree in which "#" refers to
 * the object itself and "#Name" to one below it. The timed events are tapped at chosen moments,
 * and their callbacks are collected in a list, so a missing result shows as clearly as a repeated
 * one. The spinner, flip book and video loader get no calls at all and must run by themselves once
 * built.
 */
#include "framework/widgets/LoadingSpinnerControl.h"
#include "framework/widgets/OnboardVideoPlayer.h"
#include "framework/widgets/QuickTimeEventSystem.h"
#include "framework/widgets/RhythmButton.h"
#include "framework/widgets/VideoLoader.h"
#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

using namespace Templates::Shared;
using namespace std::string_literals;

class QuickTimeEventTest : public RuntimeTest {
protected:
    void MakeEvent(std::string_view type) {
        // The previous event goes at once, not at the end of the frame, so that a scripted tap on
        // "Hit" can find only the new button.
        DestroyImmediate(root);
        root = Build(R"({ "name": "Event",
            "components": { "Canvas": {}, "CanvasGroup": {}, "QuickTimeEventSystem": {
                "_QTEType": ")" +
                     std::string(type) + R"(", "_hitButton": "#Hit", "_outerCircle": "#Ring",
                "_quickTimeEventCircle": "#Ring", "_enabledImage": "Sprites/Circle", "_disabledImage": "Sprites/Tile",
                "_qteCanvasGroup": "#", "_buttonCanvasGroup": "#Hit", "_pointerArrow": "#Arrow",
                "_backgroundBarMin": "#Early", "_backgroundBarMax": "#Late" } },
            "children": [
                { "name": "Ring", "components": { "Image": {} } }, { "name": "Arrow" },
                { "name": "Early", "components": { "Image": {} } }, { "name": "Late", "components": { "Image": {} } },
                { "name": "Hit", "components": { "Image": {}, "Button": {}, "CanvasGroup": {} } } ] })");
        event = root->GetComponent<QuickTimeEventSystem>();
        event->onHit = [this](bool success) { results.push_back(success); };
        results.clear();
        // A frame passes before a test uses the event, so that its components have been started.
        Frames();
    }

    Image& ImageOf(std::string_view name) { return *root->Find(name)->GetComponent<Image>(); }

    Ref<SceneObject> root;
    Ref<QuickTimeEventSystem> event;
    std::vector<bool> results;
};

TEST_F(QuickTimeEventTest, GivesOneResultByWhenTheTapCame) {
    // Each event lasts 2 seconds. The arrow succeeds only inside its window, with misses on both
    // sides of it, while the circle accepts a tap at any time before the end. At 2.2 seconds the
    // event has already failed, so the tap must not add a second result.
    const std::tuple<const char*, double, bool> cases[] = {
        {"Arrow", 1.2, false},  {"Arrow", 1.35, true},   {"Arrow", 1.85, true},    {"Arrow", 1.93, false},
        {"Arrow", 2.2, false},  {"FillBased", 1, false}, {"FillBased", 1.5, true}, {"Circle", 0, true},
        {"Circle", 1.93, true}, {"Circle", 2.2, false}};
    for (const auto& [type, delay, succeeds] : cases) {
        MakeEvent(type);
        event->StartQuickTimeEvent(2);
        Wait(delay);
        Play("tap Hit");
        // Waiting past the event's end shows that an early tap is not followed by a timeout
        // result.
        Wait(2.5);
        EXPECT_THAT(results, ElementsAre(succeeds)) << type << " tapped after " << delay;
    }
}

TEST_F(QuickTimeEventTest, TheGaugeShowsItsWindowAndItsSweep) {
    MakeEvent("Arrow");
    event->InitializeArrowQTE(0.2f, 0.05f);
    // The window is 0.2 of the sweep wide and ends 0.05 before its end, so the early bar covers 1
    // - 0.2 - 0.05 = 0.75 and the late bar the remaining 0.05.
    EXPECT_NEAR(ImageOf("Early").fillAmount, 0.75, 1e-6);
    EXPECT_NEAR(ImageOf("Late").fillAmount, 0.05, 1e-6);
    EXPECT_THAT(root->Find("Arrow")->Up(), IsNear(-Axis::Right, 0.01));

    event->StartQuickTimeEvent(2);
    Wait(1);
    // The arrow starts pointing left and stands upright halfway through, after 1 of 2 seconds.
    EXPECT_THAT(root->Find("Arrow")->Up(), IsNear(Axis::Up, 0.05));
    EXPECT_EQ(root->GetComponent<CanvasGroup>()->alpha, 1);
    Wait(1.1);
    // Once the event has run out, the whole group fades to half.
    EXPECT_EQ(root->GetComponent<CanvasGroup>()->alpha, 0.5f);
}

TEST_F(QuickTimeEventTest, AnEventOfNoLengthFailsAndReplacesTheOneBefore) {
    MakeEvent("Arrow");
    event->StartQuickTimeEvent(1);
    event->StartQuickTimeEvent(0);
    // With a length of 0 the share of time passed would be a division by zero, which must not
    // reach the arrow's angle.
    EXPECT_TRUE(std::isfinite(event->GetArrowRotation().z));
    // This outlasts the first event's one second. Had it survived being replaced, it would have
    // added a second failure.
    Wait(1.5);
    EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(QuickTimeEventTest, AnIdleTapOnlyDimsTheButtonForASecondOrUntilItIsHidden) {
    MakeEvent("Arrow");
    const auto isDim = [&] { return ImageOf("Ring").sprite == Resources::Load<Texture>("Sprites/Tile"); };
    // At the check 1.4 seconds have passed since the first tap but only 0.7 since the second.
    // Still being dim shows that the second tap restarted the second, which then ends within the
    // next 0.4.
    Play("tap Hit\nwait 0.7\ntap Hit\nwait 0.7");
    EXPECT_TRUE(isDim());
    Wait(0.4);
    EXPECT_FALSE(isDim());

    Play("tap Hit");
    // Hiding the object cuts the dimming short at once, so the button is not still dim when it is
    // shown again.
    root->SetActive(false);
    EXPECT_FALSE(isDim());
    EXPECT_THAT(results, IsEmpty());
}

using WidgetsTest = RuntimeTest;

TEST_F(WidgetsTest, ARhythmButtonReportsItsCoreAtTheTapOrZeroWithoutOne) {
    const Ref<RhythmButton> button = Build(R"({
        "components": { "Canvas": {}, "RhythmButton": { "hitButton": "#Hit", "buttonContainer": "#Hit", "core": "#Core" } },
        "children": [ { "name": "Hit", "components": { "Image": {}, "Button": {} },
                        "children": [ { "name": "Core", "components": { "Image": {} } } ] } ] })")
                                         ->GetComponent<RhythmButton>();
    std::vector<float> results;
    button->onHit = [&](float result) { results.push_back(result); };

    button->StartSequence(1, 3, 2);
    Play("wait 1\ntap Hit\nwait 2");
    // The tap after one second reports the core at 2. The further two seconds add nothing, so a
    // tapped sequence does not also report its end.
    EXPECT_THAT(std::exchange(results, {}), ElementsAre(FloatNear(2, 0.1f)));

    // None of these is tapped, and each must be over within 1.1 seconds with a single 0. The zeros
    // in the second and the first number exceeding the second in the third must not leave the core
    // with an infinite or undefined scale.
    for (const Vec3& sequence : {Vec3(0.1f, 0.7f, 1), Vec3(0, 1, 0), Vec3(2, 1, 5)}) {
        button->StartSequence(sequence.x, sequence.y, sequence.z);
        Wait(1.1);
        EXPECT_THAT(std::exchange(results, {}), ElementsAre(0)) << ToText(sequence);
        EXPECT_TRUE(std::isfinite(button->core->Owner().LocalScale().x));
        EXPECT_FALSE(button->buttonContainer->IsActive());
    }
}

TEST_F(WidgetsTest, ALateSpinnerCatchesUpOneStepAFrame) {
    // The clock runs before the spinner exists, so it is behind from its first frame.
    Wait(1.1);
    const Ref<SceneObject> spinner = Build(R"({ "components": { "LoadingSpinnerControl": {} } })");
    Frames(2);
    // Two frames give two steps of 30 degrees, not one jump over everything overdue.
    EXPECT_NEAR(EulerAngles(spinner->LocalRotation()).z, 60, 0.1);
    Wait(0.5);
    // Twelve steps make a full turn, so the angle shows the number of steps only up to multiples
    // of 12.
    EXPECT_NEAR(EulerAngles(spinner->LocalRotation()).z, 7 * 30, 0.1);
}

TEST_F(WidgetsTest, AFlipBookLoopsFromItsSecondPicture) {
    const Ref<OnboardVideoPlayer> book = Build(R"({ "components": { "Image": {}, "OnboardVideoPlayer": {
        "spriteImage": "#", "videoFrames": ["Sprites/Circle", "Sprites/Tile", "Sprites/Panel"] } } })")
                                             ->GetComponent<OnboardVideoPlayer>();
    // This offset puts the checks at about 0.48, 0.81, 1.14 and 1.47 seconds, away from the
    // moments when the picture changes.
    Wait(0.15);
    for (const int picture : {1, 2, 0, 1}) {
        Wait(0.33);
        EXPECT_EQ(book->spriteImage->sprite, book->videoFrames[picture]);
    }
}

TEST_F(WidgetsTest, AVideoLoaderPlaysItsPackedFile) {
    // The s suffix makes this a std::string of full length. As a plain literal it would end at its
    // first zero byte.
    WriteContent("Packed/Dot.gif", "GIF89a\1\0\1\0\x80\0\0\xff\0\0\0\0\xff\x2c\0\0\0\0\1\0\1\0\0\2\2\x44\1\0;"s);
    const Ref<VideoLoader> loader = Build(R"({ "components": {
        "VideoPlayer": {}, "VideoLoader": { "videoPlayer": "#", "videoFileName": "Dot.gif" } } })")
                                        ->GetComponent<VideoLoader>();
    EXPECT_TRUE(WaitUntil([&] { return loader->videoPlayer->IsPlaying(); }, 1));
}

}  // namespace
}  // namespace Tests
