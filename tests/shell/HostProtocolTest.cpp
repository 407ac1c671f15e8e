/*
 * Plays the host's side of the message protocol against a small template and checks what the app
 * sends back. The fixture writes the prefabs and the scene, boots, registers the template's type
 * and sends a first request, so each test begins with a template that is running but not yet
 * ready. From there requests, key presses and taps go in, and the words sent to the host are
 * compared as a whole list, so that one too many shows up as well. The last test uses the message
 * bridge directly.
 */
#include "bridges/messages/NativeCommunicationBridge.h"
#include "engine/content/SceneLoader.h"
#include "engine/ui/controls/Button.h"
#include "framework/application/AbstractApplication.h"
#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

using Orvane::Native::NativeCommunicationBridge;

/// Ready after half a second, and finishes a moment after it is told to quit, or at once when its button is pressed.
class TinyGame final : public Templates::Shared::AbstractApplication {
public:
    void Describe(Fields& fields) override { fields("leaveButton", leaveButton); }
    void QuitTemplate() override { StartTask(CallLater(0.2f, AppFinished)); }

private:
    void Start() override {
        StartTask(CallLater(0.5f, AppReady));
        leaveButton->onClick.Add(this, [this] {
            AppFinished();
            // The handler writes to its object after finishing it, so the template has to stay
            // alive until its own handler has returned.
            Params += ", and still here";
        });
    }

    // Both parameters are taken by value: a coroutine keeps them in its frame, while the caller's
    // temporaries are gone when the delay is over.
    Task CallLater(float delay, std::function<void()> callback) {
        co_await Seconds(delay);
        callback();
        // As in the click handler, this touches the object after a callback that may have finished
        // it.
        Params += ", and still here";
    }

    Ref<Button> leaveButton;
};

class HostProtocol : public RuntimeTest {
protected:
    HostProtocol() {
        WriteContent("Resources/Prefabs/Tiny.json",
                     R"({"name": "Tiny", "components": {"TinyGame": {"leaveButton": "#Leave"}},
            "children": [{"components": {"Canvas": {}}, "children": [{"name": "Leave", "components": {"Button": {}}}]}]})");
        // Two of the fields lead to the prefab written above. No prefab called Lost is written, so
        // a request that leads to it finds none.
        WriteContent("Scenes/Main.json", R"({"components": {"NativeMessageHandler":
            {"_skoviaPrefabName": "Tiny", "_tandrelPrefabName": "Tiny", "_drizzetPrefabName": "Lost"}}})");
        Boot();
        Global<TypeRegistry>().Add<TinyGame>();
        // The mixed case and the extra field are deliberate input: the request must still be
        // understood, and the object comes out named snapquest.
        Send(R"({"name": "SnapQuest", "title": "hello", "extra": 1})");
        game = FindComponent<TinyGame>();
    }

    void Send(const std::string& message) {
        // The frame after the message lets its effects happen before a test looks at them.
        Host().Send(message);
        Frames();
    }

    Ref<TinyGame> game;
};

TEST_F(HostProtocol, ARequestRunsItsTemplateFromReadyToExit) {
    EXPECT_EQ(game->Owner().Name(), "snapquest");
    EXPECT_EQ(game->Owner().Parent()->Name(), "Templates");
    EXPECT_EQ(game->Params, "hello");
    Play("expect app_ready");
    EXPECT_FALSE(FindObject("LoadSpinner"));
    EXPECT_EQ(Global<SceneLoader>().ActiveScene(), "Main");

    game->QuitTemplate();
    // The exit comes 0.2 seconds after the call. The further second would let a repeated word to
    // the host appear in the output.
    Play("expect app_exit\nwait 1");
    EXPECT_FALSE(game);
    EXPECT_THAT(output, ElementsAre("ludra_ready", "app_ready", "app_exit"));
}

TEST_F(HostProtocol, TheBackKeyFinishesAtOnceEvenBeforeTheTemplateIsReady) {
    // No half second has passed yet, so app_ready is missing from the output below.
    Play("back");
    EXPECT_FALSE(game);
    // With no template left, another back press must send nothing.
    Play("back\nwait 1");
    EXPECT_THAT(output, ElementsAre("ludra_ready", "app_exit"));
}

TEST_F(HostProtocol, AClickHandlerMayFinishTheTemplateThatHoldsItsButton) {
    Play("tap Leave\nexpect app_exit");
    EXPECT_FALSE(game || FindObject("Leave"));
    Send(R"({"name": "snapquest"})");
    // One second outlasts the half second until AppReady, so a finished template whose task lived
    // on would show up as an app_ready.
    Play("tap Leave\nwait 1");
    EXPECT_THAT(output, ElementsAre("ludra_ready", "app_exit", "app_exit"));
}

TEST_F(HostProtocol, ANewRequestReplacesTheTemplateWithoutAWord) {
    Send(R"({"name": "tndrel", "title": 5})");
    EXPECT_FALSE(game);
    // A title that is not a string counts as an empty one.
    EXPECT_EQ(FindComponent<TinyGame>()->Params, "");
    Wait(1);
    // The single app_ready belongs to the second template. The first was replaced before its half
    // second was over, and no app_exit is sent for it.
    EXPECT_THAT(output, ElementsAre("ludra_ready", "app_ready"));
}

TEST_F(HostProtocol, ARequestThatNamesNothingToRunStillEndsTheTemplate) {
    for (const char* request :
         {R"({"name": "chess"})", R"({"title": "x"})", R"({"name": 7})", R"({"name": "drzzt"})"}) {
        // Each round starts a template first, so that there is one for the odd request to end.
        Send(R"({"name": "snapquest"})");
        Send(request);
        EXPECT_FALSE(FindComponent<TinyGame>()) << request;
    }
    EXPECT_THAT(output, ElementsAre("ludra_ready"));
    EXPECT_THAT(Logged(), Contains("[NativeMessageHandler] HandleNativeMessage: Unknown template: chess"));
    // Only the request that leads to the absent prefab is an error; the other three are not
    // reported as problems.
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("NullReferenceError: prefab is null!")));
}

TEST_F(HostProtocol, WhatIsNoRequestLeavesTheTemplateRunning) {
    // Some of these aim at particular mistakes. Braces such as {0} would matter if the text were
    // used as a format, \xff is not valid UTF-8, and the explicit length of 3 keeps the zero byte
    // after a complete object. A million opening brackets would exhaust the stack of a parser that
    // recurses without a limit.
    const std::string messages[] = {"hello",
                                    "",
                                    "12",
                                    "[]",
                                    "{name: \"tndrel\"}",
                                    "{\"name\": \"\xff\"}",
                                    "{}{0}{",
                                    std::string("{}\0", 3),
                                    std::string(1'000'000, '[')};
    for (const std::string& message : messages) Send(message);
    EXPECT_TRUE(game);
    EXPECT_THAT(Logged(), Contains("[NativeMessageHandler] HandleNativeMessage: invalid message json: hello"));
}

TEST_F(HostProtocol, AReplyHandlerHearsExactlyItsTextAfterTheCallback) {
    NativeCommunicationBridge& bridge = *NativeCommunicationBridge::Instance();
    std::vector<std::string> heard;
    const auto listener = [&](std::string name) {
        // The name is copied into the lambda, since the parameter is gone by the time a message
        // arrives.
        return [&heard, name](const std::string& text) { heard.push_back(name + text); };
    };
    bridge.RegisterMessageHandlerCallback(listener("all:"));
    bridge.SendMessageToNative("ping", listener("old:"));
    // A second send with a handler replaces the first one, so old: is not heard below.
    bridge.SendMessageToNative("ping", listener("new:"));
    // Registering directly is stricter than sending: a name that already has a handler is refused.
    EXPECT_THROW(bridge.RegisterMessageHandler("ping", listener("")), ArgumentError);

    Play("send ping\nsend PING\nsend ping");
    // The general callback hears each message before the named handler does, and names are
    // compared with their case, so PING reaches the callback alone.
    EXPECT_THAT(heard, ElementsAre("all:ping", "new:ping", "all:PING", "all:ping", "new:ping"));

    Phone().java.classes.clear();
    EXPECT_THROW(bridge.SendMessageToNative("ping"), JavaError);
}

}  // namespace
}  // namespace Tests
