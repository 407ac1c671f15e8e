#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Errors.h"

/// The host app's Java side. Main thread only.
namespace Engine {

/// A class or method is missing, or Java threw.
struct JavaError : Error {
    using Error::Error;
};

class JavaObject;

/// An argument or a result; `std::monostate` is null, and the result of a void method. Texts are UTF-8.
using JavaValue = std::variant<std::monostate, bool, int, std::string, std::shared_ptr<JavaObject>>;
using JavaArguments = std::vector<JavaValue>;

class JavaObject {
public:
    virtual ~JavaObject() = default;

    virtual JavaValue Call(std::string_view method, const JavaArguments& arguments) = 0;
};

class JavaClass {
public:
    virtual ~JavaClass() = default;

    virtual JavaValue CallStatic(std::string_view method, const JavaArguments& arguments) = 0;
    /// Calls the constructor without arguments.
    virtual std::shared_ptr<JavaObject> New() = 0;
};

class JavaVm {
public:
    virtual ~JavaVm() = default;

    /// By its full name, with dots.
    virtual std::shared_ptr<JavaClass> FindClass(std::string_view name) = 0;
    virtual std::shared_ptr<JavaObject> Activity() = 0;
};

}  // namespace Engine
