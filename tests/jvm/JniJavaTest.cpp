/*
 * Runs the Java bridge against a real virtual machine that is started inside the test process with
 * JNI checking on. Each test makes a new Probe object, which serves as the activity, and points
 * the phone's platform at the bridge. Calls made through the app's own bridges then travel through
 * JNI into Java, and the tests read back what the Java side noted by calling takeHeard on the
 * probe.
 */
#include "bridges/media/SaveMediaManager.h"
#include "bridges/messages/NativeCommunicationBridge.h"
#include "bridges/settings/NativeAppSettings.h"
#include "hosts/jvm/native/java/Jni.h"
#include "hosts/jvm/native/java/JniJava.h"
#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

using namespace Orvane::Native;

/// A process can make only one virtual machine, so the tests share it.
JNIEnv* Environment() {
    // The lambda runs on the first call and its result is kept. If it throws, the static stays
    // unset and the next call tries again.
    static JNIEnv* const environment = [] {
        const std::string folder = Desktop::ProgramFolder();
        std::string classPath =
            fmt::format("-Djava.class.path={0}/orvane-module.jar:{0}/orvane-services.jar:{0}/orvane-probe.jar", folder);
        // The options hold plain char pointers into these strings, so the strings must live until
        // JNI_CreateJavaVM returns.
        std::string check = "-Xcheck:jni", heap = "-Xmx32m";
        JavaVMOption options[] = {{classPath.data()}, {check.data()}, {heap.data()}};
        JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options};
        JavaVM* vm = nullptr;
        void* made = nullptr;
        if (JNI_CreateJavaVM(&vm, &made, &arguments) != JNI_OK) throw JavaError("No virtual machine");
        // A JNIEnv is valid only on the thread it was given to, here the one that made the
        // machine.
        return static_cast<JNIEnv*>(made);
    }();
    return environment;
}

Jvm::JniJava JavaWithProbe() {
    const Jvm::Jni jni(Environment());
    return {Environment(), jni.Checked(jni->NewObject(jni.FindClass("Probe"), jni.Method("Probe", "<init>", "()V")))};
}

class RealJava : public RuntimeTest {
protected:
    // The body runs after the members are built, so the address stored here is that of a finished
    // object.
    RealJava() { Phone().platform.java = &java; }

    std::string Heard() { return std::get<std::string>(java.Activity()->Call("takeHeard", {})); }

    Jvm::JniJava java = JavaWithProbe();
};

TEST_F(RealJava, TheHostsClassesAreCalledWithTheActivityFirst) {
    const std::string file = options.phone.dataFolder / "clip.mp4";
    WriteFile(file, "x");
    NativeAppSettings::Instance()->OpenSettings();
    SaveMedia::SaveMediaManager media;
    media.RequestPermissions();
    // The chain stops at the first false, and the later calls would then be missing from the text
    // below.
    EXPECT_TRUE(media.HasPhotoPermission() && media.SaveImageToLibrary(file) && media.SaveImageToLibrary(file, "A") &&
                media.SaveVideoToLibrary(file) && media.SaveVideoToLibrary(file, "B"));
    // The boolean tells videos (true) from images (false), and an omitted last argument arrives as
    // null.
    EXPECT_EQ(Heard(), "settings;request;clip.mp4 false null;clip.mp4 false A;clip.mp4 true null;clip.mp4 true B;");
}

TEST_F(RealJava, TextBeyondTheBasicPlaneSurvivesBothWays) {
    // The length is explicit because the text holds a zero byte: 1 + 1 + 4 + 2 = 8 bytes.
    const std::string text("a\0\xF0\x9F\x90\xA6é", 8);
    NativeCommunicationBridge::Instance()->SendMessageToNative(text);
    EXPECT_EQ(Heard(), text + ';');
    // Java counts UTF-16 units: 'a' is 0, the zero character is 1, and the surrogate pair begins
    // at 2.
    EXPECT_EQ(java.FindClass("Probe")->CallStatic("codePointAt", {text, 2}), JavaValue(0x1F426));
}

TEST_F(RealJava, EveryFailureIsAJavaErrorAndLeavesJavaUsable) {
    const auto failsWith = [](const char* text) { return ThrowsMessage<JavaError>(HasSubstr(text)); };
    const auto probe = java.FindClass("Probe");
    EXPECT_THAT([&] { java.FindClass("no.such.Thing"); }, failsWith("NoClassDefFoundError: no/such/Thing"));
    EXPECT_THAT([&] { probe->CallStatic("lost", {}); }, failsWith("NoSuchMethodError: Probe.lost"));
    // The method exists, but not with a boolean as its first parameter.
    EXPECT_THAT([&] { probe->CallStatic("codePointAt", {true, 0}); }, failsWith("NoSuchMethodError"));
    EXPECT_THAT([&] { probe->CallStatic("codePointAt", {"", 5}); }, failsWith("StringIndexOutOfBoundsException"));
    EXPECT_THAT([&] { java.FindClass("java.lang.Integer")->New(); }, failsWith("NoSuchMethodError"));

    // A Java exception left pending by the failures above would disturb this call.
    NativeCommunicationBridge::Instance()->SendMessageToNative("still here");
    EXPECT_EQ(Heard(), "still here;");
}

/// These texts come to several times the heap, so a reference that stayed behind would exhaust it.
TEST_F(RealJava, NoReferenceIsLeftBehind) {
    // One hundred rounds of 1 MiB pass through a heap of 32 MiB.
    const std::string megabyte(1 << 20, 'x');
    for (int i = 0; i < 100; ++i) {
        const JavaValue copy = java.FindClass("java.lang.StringBuilder")->New()->Call("append", {megabyte});
        ASSERT_TRUE(std::get<std::shared_ptr<JavaObject>>(copy)->Call("toString", {}) == JavaValue(megabyte));
    }
}

}  // namespace
}  // namespace Tests
