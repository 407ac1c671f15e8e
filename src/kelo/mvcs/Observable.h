#pragma once

#include "ar/Prelude.h"

namespace Orvane::Kelo::Core::MVCS {

template <class TValue>
class Observable;

/// Hears an observable's previous and current value.
template <class TValue>
class ObservableLudraEvent final : public Event<TValue, TValue> {
public:
    explicit ObservableLudraEvent(Observable<TValue>& observable) : _observable(observable) {}

    /// With a refresh, every listener hears the present pair, not only the new one.
    template <class Owner, class Callback>
    void AddListener(Owner* owner, Callback call, bool willRefreshImmediately = false) {
        this->Add(owner, std::move(call));
        if (willRefreshImmediately) _observable.OnValueChangedRefresh();
    }

private:
    Observable<TValue>& _observable;
};

/// A value that announces each assignment, even of what it held before. Where the value can be null (a pointer, an
/// optional), announcing a null is a `NullReferenceError`, raised after the value is stored.
template <class TValue>
class Observable {
public:
    Observable() = default;
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    const TValue& Value() const { return _currentValue; }

    void SetValue(TValue value) {
        _currentValue = OnValueChanging(_currentValue, std::move(value));
        OnValueChangedRefresh();
    }

    TValue OnValueChanging(TValue previousValue, TValue newValue) {
        _previousValue = std::move(previousValue);
        return newValue;
    }

    void OnValueChangedRefresh() {
        if constexpr (requires { *_currentValue; }) {
            if (!_previousValue) throw NullReferenceError("Previous Value cannot be null.");
            if (!_currentValue) throw NullReferenceError("Current Value cannot be null.");
        }
        OnValueChanged(_previousValue, _currentValue);
    }

    ObservableLudraEvent<TValue> OnValueChanged{*this};

private:
    TValue _currentValue{};
    TValue _previousValue{};
};

}  // namespace Orvane::Kelo::Core::MVCS
