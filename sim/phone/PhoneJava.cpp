/*
 * Looks up classes and methods by name in tables of C++ functions and turns a missing name into
 * the matching Java error. `FindClass` wraps a definition, whose static calls and new objects both
 * end in `MethodTable`.
 */
#include "sim/phone/PhoneJava.h"

#include <fmt/format.h>

namespace Sim {
namespace {

using namespace Engine;

/// An object, or the static side of a class.
class MethodTable final : public JavaObject {
public:
    MethodTable(std::string_view className, PhoneJava::Methods methods)
        : _className(className), _methods(std::move(methods)) {}

    // A name has one function and so no overloads; checking the arguments is left to that
    // function.
    JavaValue Call(std::string_view method, const JavaArguments& arguments) override {
        const auto found = _methods.find(method);
        if (found == _methods.end())
            throw JavaError(fmt::format("java.lang.NoSuchMethodError: {}.{}", _className, method));
        return found->second(arguments);
    }

private:
    std::string _className;
    PhoneJava::Methods _methods;
};

class TableClass final : public JavaClass {
public:
    TableClass(std::string_view name, const PhoneJava::ClassDefinition& definition)
        : _statics(name, definition.staticMethods), _name(name), _instanceMethods(definition.instanceMethods) {}

    JavaValue CallStatic(std::string_view method, const JavaArguments& arguments) override {
        return _statics.Call(method, arguments);
    }
    // Each object gets its own copy of the table, though state captured by the functions may be
    // shared.
    std::shared_ptr<JavaObject> New() override { return std::make_shared<MethodTable>(_name, _instanceMethods); }

private:
    MethodTable _statics;
    std::string _name;
    PhoneJava::Methods _instanceMethods;
};

}  // namespace

// The activity has no methods, so it serves as an identity to pass and compare.
PhoneJava::PhoneJava() : _activity(std::make_shared<MethodTable>("android.app.Activity", Methods())) {}

std::shared_ptr<JavaClass> PhoneJava::FindClass(std::string_view name) {
    const auto found = classes.find(name);
    if (found == classes.end()) throw JavaError(fmt::format("java.lang.ClassNotFoundException: {}", name));
    // The definition is copied now: methods added to `classes` later are missing from classes
    // already found.
    return std::make_shared<TableClass>(name, found->second);
}

}  // namespace Sim
