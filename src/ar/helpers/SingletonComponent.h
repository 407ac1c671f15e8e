#pragma once

#include "ar/Prelude.h"

namespace Orvane::AR {

/// The base of a component of which the process has one, on an object of its own that is named after it.
template <class T>
class SingletonComponent : public Component {
public:
    /// Made by the first call, and never again: not even after it was destroyed.
    static Ref<T> Instance() {
        Ref<T>& instance = Global<LazyInstance>().value;
        if (instance.IsNull()) instance = CreateObject(TypeName(typeid(T)))->template AddComponent<T>();
        return instance;
    }

private:
    struct LazyInstance {
        Ref<T> value;
    };
};

}  // namespace Orvane::AR
