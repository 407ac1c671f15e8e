// The native methods of com.orvane.module.OrvaneModule, which sees to it that they are called in order and on the
// right threads.

#include <random>

#include <dlfcn.h>

#include "engine/Runtime.h"
#include "hosts/jvm/native/java/Jni.h"
#include "hosts/jvm/native/java/JniJava.h"
#include "shell/Module.h"
#include "sim/phone/Phone.h"

namespace {

using namespace Engine;
using Jvm::Jni;

/// The module on the simulated phone, with the real Java in place of the phone's.
struct Module {
    // The members are built in the order of their declaration, so the phone exists by the time
    // WithJava runs inside the runtime's initialiser.
    Module(JNIEnv* env, jobject activity, const Sim::PhoneSetup& setup)
        : java(env, activity), phone(setup), runtime(WithJava(phone.platform), std::random_device()()) {
        // This stands in the body because only here are all three members built.
        Main::Scripts::StartModule(Main::Scripts::BootScene);
    }

    const Platform& WithJava(Platform& platform) {
        // The pointer must be set before the runtime gets the platform, which is why this happens
        // on the way into its constructor.
        platform.java = &java;
        return platform;
    }

    // Keep this order. The runtime is built from the phone's platform, which points to `java`, and
    // destruction runs backwards, so the runtime goes while both still exist.
    Jvm::JniJava java;
    Sim::Phone phone;
    Runtime runtime;
};

// The handle must be a nonzero number from nativeStart that has not yet been given to
// nativeShutDown.
Module& ModuleAt(jlong handle) {
    return *reinterpret_cast<Module*>(handle);
}

/// The app archive and the native AR library lie beside this library.
Path LibraryFolder() {
    // The address of this very function tells dladdr which loaded library to look up. A library at
    // /a/b/lib.so gives the folder /a/b.
    Dl_info library{};
    ::dladdr(reinterpret_cast<void*>(&LibraryFolder), &library);
    return Path(library.dli_fname).parent_path();
}

/// Runs `action`. An error becomes a Java exception, and never unwinds into the virtual machine.
template <class Action>
void Enter(JNIEnv* env, Action action) noexcept {
    // ThrowNew only marks the exception as pending; Java sees it once the native method returns.
    // If the class is not found, the exception from FindClass is pending instead.
    const auto raise = [env](const char* message) {
        if (const jclass type = env->FindClass("java/lang/IllegalStateException")) env->ThrowNew(type, message);
    };
    try {
        // The Jni lasts until the action ends, normally or by an error, so its local references
        // are gone before a handler below raises the exception. Opening it can throw too, hence
        // its place inside the try.
        action(Jni(env));
    } catch (const std::exception& error) {
        // The message must be valid in JNI's own encoding, which ASCII always is.
        std::string message = error.what();
        std::ranges::replace_if(
            message, [](unsigned char byte) { return byte > 127; }, '?');
        raise(message.c_str());
    } catch (...) {
        raise("The module failed");
    }
}

}  // namespace

extern "C" {

JNIEXPORT jlong Java_com_orvane_module_OrvaneModule_nativeStart(JNIEnv* env, jclass, jobject activity,
                                                                jstring dataFolder, jstring contentFolder) {
    // Declared outside the action so that it stays null if the start fails. Java then gets 0 along
    // with the pending exception.
    std::unique_ptr<Module> module;
    Enter(env, [&](const Jni& jni) {
        module = std::make_unique<Module>(
            env, activity, Sim::PhoneSetup{jni.ToUtf8(dataFolder), LibraryFolder(), jni.ToUtf8(contentFolder)});
    });
    // From here on Java owns the module, until it hands the handle to nativeShutDown.
    return reinterpret_cast<jlong>(module.release());
}

JNIEXPORT void Java_com_orvane_module_OrvaneModule_nativeShutDown(JNIEnv* env, jclass, jlong handle) {
    // Takes back the ownership that nativeStart gave away. The handle is invalid afterwards.
    Enter(env, [&](const Jni&) { std::default_delete<Module>()(&ModuleAt(handle)); });
}

JNIEXPORT void Java_com_orvane_module_OrvaneModule_nativeRunFrame(JNIEnv* env, jclass, jlong handle,
                                                                  jlong nanoseconds) {
    Enter(env, [&](const Jni&) {
        // The phone advances first, so that the frame runs on the phone's new state.
        ModuleAt(handle).phone.Advance(std::chrono::nanoseconds(nanoseconds));
        ModuleAt(handle).runtime.RunFrame();
    });
}

JNIEXPORT void Java_com_orvane_module_OrvaneModule_nativeSend(JNIEnv* env, jclass, jlong handle, jstring objectName,
                                                              jstring method, jstring message) {
    Enter(env, [&](const Jni& jni) {
        // A null string from Java arrives as an empty text.
        ModuleAt(handle).runtime.SendToObject(jni.ToUtf8(objectName), jni.ToUtf8(method), jni.ToUtf8(message));
    });
}

JNIEXPORT void Java_com_orvane_module_OrvaneModule_nativeTouch(JNIEnv* env, jclass, jlong handle, jint finger,
                                                               jint phase, jfloat x, jfloat y) {
    Enter(env, [&](const Jni&) {
        // The phase is cast as it is, so Java must number the phases as TouchPhase does.
        ModuleAt(handle).phone.input.Push(TouchEvent{finger, static_cast<TouchPhase>(phase), {x, y}});
    });
}

JNIEXPORT void Java_com_orvane_module_OrvaneModule_nativeBack(JNIEnv* env, jclass, jlong handle) {
    // Going back reaches the module as the Escape key.
    Enter(env, [&](const Jni&) { ModuleAt(handle).phone.input.Push(Key::Escape); });
}

JNIEXPORT void Java_com_orvane_module_OrvaneModule_nativeSetPaused(JNIEnv* env, jclass, jlong handle, jboolean paused) {
    Enter(env, [&](const Jni&) { ModuleAt(handle).runtime.SetPaused(paused); });
}

JNIEXPORT void Java_com_orvane_module_OrvaneModule_nativeSetFocused(JNIEnv* env, jclass, jlong handle,
                                                                    jboolean focused) {
    Enter(env, [&](const Jni&) { ModuleAt(handle).runtime.SetFocused(focused); });
}

JNIEXPORT void Java_com_orvane_module_OrvaneModule_nativeSetCameraPermission(JNIEnv* env, jclass, jlong handle,
                                                                             jboolean granted) {
    Enter(env, [&](const Jni&) { ModuleAt(handle).phone.permissions.Set(Permissions::Camera, granted); });
}

}  // extern "C"
