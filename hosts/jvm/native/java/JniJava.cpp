/*
 * Carries the engine's calls to Java objects and classes over JNI. A Handle holds a global
 * reference, which outlives the frame it was made in, and the virtual machine, from which each
 * call gets the environment of its own thread. Invoke boxes the arguments, passes them with the
 * target and the method name to a static method of HostCalls, and unboxes the result, which may
 * become a new Handle. JniJava makes the handles for the activity and for classes found by name.
 */
#include "hosts/jvm/native/java/JniJava.h"

#include "engine/core/Text.h"
#include "hosts/jvm/native/java/Jni.h"

namespace Jvm {
namespace {

using namespace Engine;

/// Keeps a Java object, or a class, from being collected. Methods are chosen on the Java side, by their name and
/// their arguments, so a call can never be made with the wrong signature.
class Handle final : public JavaObject, public JavaClass {
public:
    Handle(const Jni& jni, jobject object) : _object(jni->NewGlobalRef(object)) { jni->GetJavaVM(&_vm); }
    ~Handle() override {
        // Opening a Jni throws on a thread that Java does not know, and a destructor must not let
        // that out.
        Guarded("releasing a Java object", [this] {
            Jni {
                _vm
                } -> DeleteGlobalRef(_object);
        });
    }

    JavaValue Call(std::string_view method, const JavaArguments& arguments) override {
        return Invoke("call", method, arguments);
    }
    JavaValue CallStatic(std::string_view method, const JavaArguments& arguments) override {
        return Invoke("callStatic", method, arguments);
    }

    std::shared_ptr<JavaObject> New() override {
        const Jni jni(_vm);
        // The cast holds because New belongs to the class side of the handle, which FindClass
        // gives out.
        const auto type = static_cast<jclass>(_object);
        // This is the constructor without arguments. A class that has none makes Checked throw.
        const jmethodID constructor = jni.Checked(jni->GetMethodID(type, "<init>", "()V"));
        return std::make_shared<Handle>(jni, jni.Checked(jni->NewObject(type, constructor)));
    }

private:
    JavaValue Invoke(const char* how, std::string_view method, const JavaArguments& arguments) const {
        const Jni jni(_vm);
        const auto count = static_cast<jsize>(arguments.size());
        const jobjectArray boxed = jni.Checked(jni->NewObjectArray(count, jni.FindClass("java/lang/Object"), nullptr));
        for (jsize i = 0; i < count; ++i) {
            // Each argument gets a frame of its own, so the references made in boxing it are
            // released at every turn, however long the list is. The array belongs to the outer
            // frame and keeps the boxed values alive.
            const Jni element(_vm);
            element->SetObjectArrayElement(boxed, i, Box(element, arguments[i]));
            element.ThrowPending();
        }
        return Unbox(jni, jni.CallStatic("com/orvane/module/HostCalls", how,
                                         "(Ljava/lang/Object;Ljava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;",
                                         _object, jni.ToJava(method), boxed));
    }

    static jobject Box(const Jni& jni, const JavaValue& value) {
        if (const auto* flag = std::get_if<bool>(&value)) {
            return jni.CallStatic("java/lang/Boolean", "valueOf", "(Z)Ljava/lang/Boolean;", *flag);
        }
        if (const auto* number = std::get_if<int>(&value)) {
            return jni.CallStatic("java/lang/Integer", "valueOf", "(I)Ljava/lang/Integer;", *number);
        }
        if (const auto* text = std::get_if<std::string>(&value)) return jni.ToJava(*text);
        // What is left is an object or nothing. An empty pointer becomes null, and an object that
        // is not a Handle makes the cast throw std::bad_cast.
        const auto* object = std::get_if<std::shared_ptr<JavaObject>>(&value);
        return object && *object ? dynamic_cast<const Handle&>(**object)._object : nullptr;
    }

    static JavaValue Unbox(const Jni& jni, jobject value) {
        const auto is = [&](const char* type) { return jni->IsInstanceOf(value, jni.FindClass(type)); };
        // This test must come first, because JNI counts null as an instance of every class.
        if (!value) return {};
        if (is("java/lang/Boolean")) {
            // Comparing with 0 makes a true bool of the jboolean, which is an integer type in C++.
            return jni.Checked(jni->CallBooleanMethod(value, jni.Method("java/lang/Boolean", "booleanValue", "()Z"))) !=
                   0;
        }
        if (is("java/lang/Integer")) {
            return jni.Checked(jni->CallIntMethod(value, jni.Method("java/lang/Integer", "intValue", "()I")));
        }
        if (is("java/lang/String")) return jni.ToUtf8(value);
        // Any other type stays a Java object: a java.lang.Long comes back as a Handle, not as a
        // number.
        return std::make_shared<Handle>(jni, value);
    }

    JavaVM* _vm = nullptr;
    jobject _object;
};

}  // namespace

JniJava::JniJava(JNIEnv* environment, jobject activity) {
    const Jni jni(environment);
    // An environment is good for one thread only, so the virtual machine is kept in its place.
    jni->GetJavaVM(&_vm);
    _activity = std::make_shared<Handle>(jni, activity);
}

std::shared_ptr<JavaClass> JniJava::FindClass(std::string_view name) {
    const Jni jni(_vm);
    // JNI wants slashes: "java.lang.String" is looked up as "java/lang/String".
    return std::make_shared<Handle>(jni, jni.FindClass(ReplaceAll(name, ".", "/").c_str()));
}

}  // namespace Jvm
