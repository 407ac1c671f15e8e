#pragma once

#include "framework/tunables/DebugValue.h"

namespace Templates::Shared {

/// The base of the tuning panel's own values, which are apart from the games' tunables.
class DebugBase {
public:
    virtual ~DebugBase() = default;

    virtual void UpdateValue() = 0;
    virtual void UpdateInputField(std::string_view input) = 0;
    virtual void ResetToDefault() = 0;
    virtual BaseDebugValue::Value GetValue() const = 0;

    std::string variableName;
    DebugUIType debugType = DebugUIType::InputField;
};

/// An int, a float or a bool. Its first read gives the default, whatever was stored before.
template <class T>
class NewBaseDebugValue final : public DebugBase {
public:
    explicit NewBaseDebugValue(T defaultVal = {}) : defaultValue(defaultVal) {}

    T currentValue() {
        if (!std::exchange(_initialized, true)) _currentValue = defaultValue;
        return _currentValue;
    }

    void UpdateCurrentValue(T value) {
        _currentValue = value;
        onValueChanged(value);
    }

    void UpdateValue() override {
        if (debugType == DebugUIType::Button) onValueChanged(_currentValue);
        if constexpr (std::same_as<T, bool>) {
            if (debugType == DebugUIType::Toggle) UpdateCurrentValue(!currentValue());
        }
    }

    void UpdateInputField([[maybe_unused]] std::string_view input) override {
        // Read first, or a later first read would put the default over what is typed.
        currentValue();
        std::optional<T> typed;
        if constexpr (std::same_as<T, int>) typed = ParseInt(input);
        if constexpr (std::same_as<T, float>) typed = ParseFloat(input);
        if (typed) UpdateCurrentValue(*typed);
    }

    void ResetToDefault() override {
        if (debugType != DebugUIType::Button) UpdateCurrentValue(defaultValue);
    }

    BaseDebugValue::Value GetValue() const override { return _currentValue; }

    void Describe(Fields& fields) {
        fields("defaultValue", defaultValue);
        fields("variableName", variableName);
        fields("debugType", debugType);
    }

    T defaultValue;
    Event<T> onValueChanged;

private:
    bool _initialized = false;
    T _currentValue{};
};

}  // namespace Templates::Shared
