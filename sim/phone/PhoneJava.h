#pragma once

#include <functional>
#include <map>

#include "engine/platform/Java.h"

namespace Sim {

/// A Java side whose classes are tables of C++ functions.
class PhoneJava final : public Engine::JavaVm {
public:
    using Method = std::function<Engine::JavaValue(const Engine::JavaArguments& arguments)>;
    using Methods = std::map<std::string, Method, std::less<>>;

    struct ClassDefinition {
        Methods staticMethods;
        Methods instanceMethods;
    };

    PhoneJava();

    std::shared_ptr<Engine::JavaClass> FindClass(std::string_view name) override;
    std::shared_ptr<Engine::JavaObject> Activity() override { return _activity; }

    /// By full name.
    std::map<std::string, ClassDefinition, std::less<>> classes;

private:
    std::shared_ptr<Engine::JavaObject> _activity;
};

}  // namespace Sim
