#pragma once

#include <jni.h>

#include "engine/platform/Java.h"

namespace Jvm {

/// The engine's Java interface on a real virtual machine.
class JniJava final : public Engine::JavaVm {
public:
    JniJava(JNIEnv* environment, jobject activity);

    std::shared_ptr<Engine::JavaClass> FindClass(std::string_view name) override;
    std::shared_ptr<Engine::JavaObject> Activity() override { return _activity; }

private:
    JavaVM* _vm = nullptr;
    std::shared_ptr<Engine::JavaObject> _activity;
};

}  // namespace Jvm
