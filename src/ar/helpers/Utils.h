#pragma once

#include <functional>

#include "ar/Prelude.h"

namespace Orvane::AR::Utils {

/// `SuccessCallbackDelegate<>` for an operation without a result.
template <class... Result>
using SuccessCallbackDelegate = std::function<void(Result...)>;
using FailureCallbackDelegate = std::function<void(const std::string& error)>;
using ProgressCallbackDelegate = std::function<void(float progress)>;

inline constexpr std::string_view CloneName = "(Clone)";

/// Throws `NullReferenceError`: the name and " is null!".
[[noreturn]] void ThrowIsNull(std::string_view name);

/// Fails for a reference, an asset or a pointer that was never set. A destroyed object passes.
template <class T>
void CheckObject(const T& checkObject, std::string_view checkObjectName) {
    if constexpr (requires { checkObject.IsNull(); }) {
        if (checkObject.IsNull()) ThrowIsNull(checkObjectName);
    } else if constexpr (!std::is_arithmetic_v<T> && std::is_constructible_v<bool, const T&>) {
        if (!checkObject) ThrowIsNull(checkObjectName);
    }
}

/// The stricter check, which a destroyed object fails too.
void CheckLiveObject(Ref<Object> checkObject, std::string_view checkObjectName);

void CheckString(std::string_view checkString, std::string_view checkStringName);

/// The first active object whose name contains `name`. `findClones` makes no difference.
Ref<SceneObject> FindSceneObject(std::string_view name, bool findClones = false);
std::vector<Ref<SceneObject>> FindSceneObjects(std::string_view name);

template <class T>
std::vector<Ref<T>> FindComponentsInAllSceneObjects() {
    return Global<Scene>().Root().GetComponentsInChildren<T>();
}

template <class T>
Ref<T> FindFirstInstanceOfComponentInAllSceneObjects() {
    return FindComponent<T>();
}

template <class Array>
auto ArrayToList(const Array& array) {
    return std::vector(std::begin(array), std::end(array));
}

/// 0, 90, 180 or 270 degrees.
int GetScreenRotation();

}  // namespace Orvane::AR::Utils
