#pragma once

#include <string_view>

namespace Engine {

/// The app's run-time permissions, by the system's names for them.
class Permissions {
public:
    static constexpr std::string_view Camera = "android.permission.CAMERA";

    virtual ~Permissions() = default;

    virtual bool IsGranted(std::string_view permission) const = 0;
    /// Asks the user, and does not wait for the answer.
    virtual void Request(std::string_view permission) = 0;
};

}  // namespace Engine
