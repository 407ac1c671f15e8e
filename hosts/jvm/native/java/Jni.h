#pragma once

#include <string>
#include <string_view>

#include <jni.h>

namespace Jvm {

/// A stretch of JNI calls on one thread. The local references made during it end with it, and a Java exception is
/// cleared and thrown as a `JavaError`.
class Jni {
public:
    explicit Jni(JNIEnv* environment);
    /// On the current thread, which Java must know.
    explicit Jni(JavaVM* vm);
    ~Jni();
    Jni(const Jni&) = delete;

    JNIEnv* operator->() const { return _env; }

    /// `result`, if the call that gave it left no exception.
    template <class Result>
    Result Checked(Result result) const {
        ThrowPending();
        return result;
    }
    void ThrowPending() const;

    /// By its name with slashes.
    jclass FindClass(const char* name) const { return Checked(_env->FindClass(name)); }
    jmethodID Method(const char* className, const char* name, const char* signature) const;

    template <class... Args>
    jobject CallStatic(const char* className, const char* name, const char* signature, Args... args) const {
        const jclass type = FindClass(className);
        return Checked(
            _env->CallStaticObjectMethod(type, Checked(_env->GetStaticMethodID(type, name, signature)), args...));
    }

    // Java does the converting: JNI's own "UTF" functions garble what lies outside the Basic Multilingual Plane.
    jstring ToJava(std::string_view utf8) const;
    /// Null is the empty text.
    std::string ToUtf8(jobject text) const;

private:
    jobject Utf8Charset() const;

    JNIEnv* _env;
};

}  // namespace Jvm
