#pragma once

#include <variant>

#include "framework/Prelude.h"

namespace Templates::Shared {

/// The kind of row that a value gets in the tuning panel.
enum class DebugUIType { InputField, Button, Dropdown, Toggle };

/// A gameplay number that the tuning panel can change while the game runs. Content writes it as
/// `{ "defaultValue": 100, "variableName": "Points" }`. A change lasts as long as its settings asset is loaded.
class BaseDebugValue {
public:
    /// Empty while the value has been neither read nor set.
    using Value = std::variant<std::monostate, int, float, bool>;

    virtual ~BaseDebugValue() = default;

    /// Tells the listeners.
    virtual void UpdateValue() = 0;
    virtual void ResetToDefault() = 0;
    virtual Value GetValue() const = 0;
    /// A text that is no value of this type, as while it is half typed, changes nothing.
    virtual void UpdateInputField(std::string_view /*input*/) {}

    /// The row's label.
    std::string variableName;
    DebugUIType debugType = DebugUIType::InputField;
};

template <class T>
class DebugValue : public BaseDebugValue {
public:
    explicit DebugValue(T defaultVal = {}) : defaultValue(defaultVal) {}

    T currentValue() const {
        if (!_currentValue) _currentValue = defaultValue;
        return *_currentValue;
    }

    void UpdateValue() override { onValueChanged(currentValue()); }
    void ResetToDefault() override { Change(defaultValue); }
    Value GetValue() const override { return _currentValue ? Value(*_currentValue) : Value(); }

    void UpdateInputField(std::string_view input) override {
        if (const std::optional<T> typed = Parse(input)) Change(*typed);
    }

    void Describe(Fields& fields) {
        fields("defaultValue", defaultValue);
        fields("variableName", variableName);
        fields("debugType", debugType);
    }

    T defaultValue;
    Event<T> onValueChanged;

protected:
    void Change(T value) {
        _currentValue = value;
        onValueChanged(value);
    }

private:
    static std::optional<T> Parse(std::string_view text) {
        if constexpr (std::same_as<T, int>) return ParseInt(text);
        if constexpr (std::same_as<T, float>) return ParseFloat(text);
        if constexpr (std::same_as<T, bool>) return ParseBool(text);
    }

    mutable std::optional<T> _currentValue;
};

using IntDebugValue = DebugValue<int>;
using FloatDebugValue = DebugValue<float>;

/// As a button it is a trigger, whose listeners hear every press while its value stays.
class BoolDebugValue final : public DebugValue<bool> {
public:
    explicit BoolDebugValue(bool defaultVal = false) : DebugValue(defaultVal) { debugType = DebugUIType::Button; }

    void UpdateValue() override { Change(debugType == DebugUIType::Toggle ? !currentValue() : currentValue()); }
    void UpdateValue(bool value) { Change(value); }

    void ResetToDefault() override {
        if (debugType != DebugUIType::Button) Change(defaultValue);
    }
};

}  // namespace Templates::Shared
