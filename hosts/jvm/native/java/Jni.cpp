/*
 * Opens a frame of local references for a run of JNI calls, turns pending Java exceptions into C++
 * ones, and converts text between UTF-8 and Java strings. Lookups and conversions end in
 * ThrowPending, which clears the exception before it throws. To describe that exception,
 * ThrowPending uses the same lookups and conversions, so it can be entered again from within
 * itself.
 */
#include "hosts/jvm/native/java/Jni.h"

#include "engine/platform/Java.h"

namespace Jvm {
namespace {

using Engine::JavaError;

// A frame has room for at least this many local references.
constexpr jint MostLocalReferences = 64;

JNIEnv* EnvironmentOfThisThread(JavaVM* vm) {
    void* environment = nullptr;
    // GetEnv only looks the thread up and does not attach it.
    if (vm->GetEnv(&environment, JNI_VERSION_1_6) != JNI_OK) throw JavaError("This thread is not attached to Java");
    return static_cast<JNIEnv*>(environment);
}

}  // namespace

Jni::Jni(JNIEnv* environment) : _env(environment) {
    // If this fails there is no frame to pop, and none is popped, since the destructor does not
    // run after a constructor that throws.
    if (_env->PushLocalFrame(MostLocalReferences) == JNI_OK) return;
    _env->ExceptionClear();
    throw JavaError("java.lang.OutOfMemoryError");
}

Jni::Jni(JavaVM* vm) : Jni(EnvironmentOfThisThread(vm)) {}

Jni::~Jni() {
    // Null means that no reference is carried over to the frame outside.
    _env->PopLocalFrame(nullptr);
}

void Jni::ThrowPending() const {
    if (!_env->ExceptionCheck()) return;
    const jthrowable exception = _env->ExceptionOccurred();
    // Few JNI functions may be called while an exception is pending, so it is cleared before
    // toString is looked up.
    _env->ExceptionClear();

    // Describing it runs Java code too, which may fail in its turn, and so must not come back here without end.
    thread_local bool isDescribing = false;
    std::string description = "A Java exception that cannot be described";
    // If toString throws, the inner call finds the flag set and throws the fixed text. The outer
    // call catches that, keeps its own fixed text and resets the flag.
    if (std::exchange(isDescribing, true)) throw JavaError(description);
    try {
        const jmethodID toString = Method("java/lang/Object", "toString", "()Ljava/lang/String;");
        description = ToUtf8(Checked(_env->CallObjectMethod(exception, toString)));
    } catch (const std::exception&) {
    }
    isDescribing = false;
    throw JavaError(description);
}

jmethodID Jni::Method(const char* className, const char* name, const char* signature) const {
    return Checked(_env->GetMethodID(FindClass(className), name, signature));
}

jstring Jni::ToJava(std::string_view utf8) const {
    // The length is in bytes, not characters: "é" counts as 2.
    const auto length = static_cast<jsize>(utf8.size());
    const jbyteArray bytes = Checked(_env->NewByteArray(length));
    _env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(utf8.data()));
    ThrowPending();

    const jmethodID decode = Method("java/lang/String", "<init>", "([BLjava/nio/charset/Charset;)V");
    return static_cast<jstring>(Checked(_env->NewObject(FindClass("java/lang/String"), decode, bytes, Utf8Charset())));
}

std::string Jni::ToUtf8(jobject text) const {
    if (!text) return {};
    const jmethodID encode = Method("java/lang/String", "getBytes", "(Ljava/nio/charset/Charset;)[B");
    const auto bytes = static_cast<jbyteArray>(Checked(_env->CallObjectMethod(text, encode, Utf8Charset())));

    const jsize length = _env->GetArrayLength(bytes);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    _env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(utf8.data()));
    return Checked(std::move(utf8));
}

jobject Jni::Utf8Charset() const {
    const jclass charsets = FindClass("java/nio/charset/StandardCharsets");
    return _env->GetStaticObjectField(charsets,
                                      Checked(_env->GetStaticFieldID(charsets, "UTF_8", "Ljava/nio/charset/Charset;")));
}

}  // namespace Jvm
